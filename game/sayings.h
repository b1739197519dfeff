#ifndef VARNOK_GAME_SAYINGS_H
#define VARNOK_GAME_SAYINGS_H

#include <string>
#include <vector>

// Everything the game tells the player in a message or asks in a question, one line of
// one table each (game/sayings.cpp): a new message is a new line there and its name here.
enum eSaying
{
  SayGoOn,              // the last line of every message
  SayCannotStart,       // why
  SayNotSaved,          // the file, why; asks whether to quit without saving
  SaySavedGameSetAside, // the file, why, the copy
  SaySavedGameLeft,     // the file, why, why it could not be set aside
  SayNotRecorded,       // why
  SayRecordedAlready,
  SayRecordedJudged,
  SayStillAnalysing, // percent done
  SayRatingNotKept, // why
  SayNoRecord,
  SayRecordUnreadable, // the file, why
  SayCannotReplay,     // why
  SayNothingToPlayOn,
  SayDrawDeclinedAhead,
  SayDrawDeclinedBetter,
  SayDrawDeclinedEarly, // the move before which no draw is agreed
  SayOtherCopy, // the player's folder; asks whether to play without saving
  SayPuzzlesSetAside, // the file, the copy
  SayPuzzlesLeft,      // the file, why it could not be set aside
  SayPuzzlesNotKept,   // why
  SayNoPuzzles,
  SayNoDrillPosition,
  SaySettingsSetAside,   // the file, why, the copy
  SaySettingsLeft,       // the file, why, why it could not be set aside
  SaySettingsLeftInPlace, // the file, why: another copy's files are not moved
  SaySettingsNotKept,    // why
  SayBoardColoursUnread, // why
  SayMistakesSetAside, // the file, the copy
  SayMistakesLeft,     // the file, why it could not be set aside
  SayMistakesNotKept,  // why
  SayNoMistakesKept,
  SayNoMistakesHere,
  SayMistakesRetried, // found, missed
  SayRetryOffer,
  SayingCount
};

// The saying with its blanks filled, in order, by the details.
std::string Say(eSaying saying, const std::vector<std::string>& details = {});

#endif
