/*
 * Holds the wording of the player's messages in one table and builds a finished message from it. A
 * caller names a saying and passes its details, which replace the @ marks from left to right. The
 * enum value is used directly as the table index, so the table and the enum must keep the same
 * order. That order and the number of details are checked by asserts as a saying is built, the
 * table's length at compile time.
 */
#include "game/sayings.h"

#include <cassert>
#include <iterator>

namespace
{

// Where a detail goes in a saying.
const char Blank = '@';

// Each @ takes one detail, in the order given beside the saying's name in the enum, so moving a
// blank within a text means changing the order its callers pass. As every @ is a blank, a text
// cannot show a literal one. Signs around a blank belong to the text: "@% done" needs just the
// number.
const struct
{
  eSaying saying;
  const char* text;
} Sayings[] = {
  { SayGoOn, "Press any key to go on." },
  { SayCannotStart, "Varnok Chess cannot start: @\n\nPress any key to quit." },
  { SayNotSaved, "This game could not be saved in @: @.\n\nA: quit without saving it\nAny other key: keep playing" },
  { SaySavedGameSetAside, "The saved game @ could not be read (@). It is kept as @; a new game begins." },
  { SaySavedGameLeft, "The saved game @ could not be read (@). It could not be set aside (@), so it is left as it "
                      "is and this game will not be saved." },
  { SayNotRecorded, "The game could not be added to the record of games: @." },
  { SayRecordedAlready, "The annotated game is in the record already." },
  { SayRecordedJudged, "The game is added to the record of games with the engine's judgement." },
  { SayStillAnalysing, "The engine is still going over the game: @% done." },
  { SayRatingNotKept, "Your rating could not be kept: @." },
  { SayNoRecord, "No game has been recorded yet." },
  { SayRecordUnreadable, "The record of games @ cannot be read: @." },
  { SayCannotReplay, "That game cannot be replayed: @" },
  { SayNothingToPlayOn, "The game is over in this position: there is nothing to play on from here." },
  { SayDrawDeclinedAhead, "Quillfern declines the draw: it is ahead in material." },
  { SayDrawDeclinedBetter, "Quillfern declines the draw: it judges its position better." },
  { SayDrawDeclinedEarly, "Quillfern declines the draw: it is too early, before move @." },
  { SayOtherCopy, "Another copy of Varnok Chess is playing with the player's files in @, and only one can save "
                  "its game there.\n\nA: play without saving\nAny other key: quit" },
  { SayPuzzlesSetAside, "The puzzle progress @ could not be read. It is kept as @; puzzles start afresh." },
  { SayPuzzlesLeft, "The puzzle progress @ could not be read or set aside (@); puzzles start afresh and it is "
                    "not written over." },
  { SayPuzzlesNotKept, "Your puzzle progress could not be kept: @." },
  { SayNoPuzzles, "There are no puzzles to play." },
  { SayNoDrillPosition, "No position for this drill could be set up." },
  { SaySettingsSetAside, "The settings @ could not be read in whole (@). They are kept as @; what could not be "
                         "read is as at first." },
  { SaySettingsLeft, "The settings @ could not be read in whole (@). They could not be set aside (@), so they are "
                     "left as they are and changes will not be kept." },
  { SaySettingsLeftInPlace, "The settings @ could not be read in whole (@). They are left as they are and changes "
                            "will not be kept." },
  { SaySettingsNotKept, "Your settings could not be kept: @." },
  { SayBoardColoursUnread, "The board's colours could not be changed: @." },
  { SayMistakesSetAside, "Your mistakes @ could not be read. They are kept as @; the list starts afresh." },
  { SayMistakesLeft, "Your mistakes @ could not be read or set aside (@); they are not written over." },
  { SayMistakesNotKept, "Your mistakes could not be kept: @." },
  { SayNoMistakesKept, "No mistakes of yours are kept yet: each game you review adds yours." },
  { SayNoMistakesHere, "You made no mistake in this game to try again." },
  { SayMistakesRetried, "Mistakes tried again: @ found, @ missed." },
  { SayRetryOffer, "Start: try your mistakes again." },
};
// Catches a saying added to the enum without a line here, or the reverse. It compares counts only;
// two swapped lines pass it and are caught by the assert in Say.
static_assert(std::size(Sayings) == SayingCount, "a line for every saying");

} // namespace

std::string Say(eSaying saying, const std::vector<std::string>& details)
{
  // The saying's own name in each line is there for this check: it shows that the index reached
  // the right text.
  assert(Sayings[saying].saying == saying);
  std::string text;
  size_t next = 0;
  // With the details "3" and "1", SayMistakesRetried becomes "Mistakes tried again: 3 found, 1
  // missed."
  for(const char* c = Sayings[saying].text; *c; ++c)
    if(*c != Blank)
      text += *c;
    else
    {
      // There must be a detail for each blank. Details are copied in without being scanned, so an
      // @ in a folder's name stays as it is.
      assert(next < details.size());
      text += details[next++];
    }
  // A detail left over means that the caller and the text disagree on the number of blanks.
  assert(next == details.size());
  return text;
}
