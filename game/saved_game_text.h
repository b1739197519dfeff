#ifndef VARNOK_GAME_SAVED_GAME_TEXT_H
#define VARNOK_GAME_SAVED_GAME_TEXT_H

#include <cstdint>
#include <string>
#include <vector>

#include "game/chess_clock.h"

// The saved game's text: three lines "side: ...", "difficulty: ...", "moves: ...", for a game
// set up from a position a line "start: <FEN>" before the moves, then only when they say
// something: for a game between two players two naming them, "white: ..." and "black: ...",
// "unrated: yes" after a takeback or a hint, and for a timed game "time control: 300+5" (as
// the PGN tag), "clocks: 281400 300000" (White's and Black's milliseconds left) and
// "move times: ..." (the milliseconds each move left its mover). A file without them, as
// older versions wrote it, is a rated untimed game against the engine from the start.
// Written in exactly that form; read tolerantly, since people edit and copy the file
// between systems: CR line ends, spaces around keys and values, keys and names in
// any case, runs of spaces between moves, lines of any length, keys in any order.
struct eSavedGame
{
  bool black = false;
  int difficulty = 0; // index into difficulty_names
  std::string start;  // the FEN a game set up from a position starts from; empty for the initial one
  std::string moves;  // single spaces between moves
  // Two players at one device, by their names; a game against the engine names none.
  bool twoPlayers = false;
  std::string whiteName, blackName;
  bool unrated = false;
  eTimeControl control;
  int64_t left[2] = { 0, 0 }; // White's and Black's time, when timed
  std::vector<int64_t> moveTimes;
  // Why some of the text was not understood, empty when all of it was.
  std::string fault;
};

std::string SavedGameText(const eSavedGame& game);
eSavedGame ParseSavedGame(const std::string& text);

#endif
