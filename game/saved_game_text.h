#ifndef VARNOK_GAME_SAVED_GAME_TEXT_H
#define VARNOK_GAME_SAVED_GAME_TEXT_H

#include <string>

// The saved game's text: three lines "side: ...", "difficulty: ...", "moves: ...", for a game
// set up from a position a line "start: <FEN>" before the moves, and for a game between two
// players two more after them naming the players, "white: ..." and "black: ...".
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
  // Why some of the text was not understood, empty when all of it was.
  std::string fault;
};

std::string SavedGameText(const eSavedGame& game);
eSavedGame ParseSavedGame(const std::string& text);

#endif
