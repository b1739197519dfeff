#ifndef VARNOK_GAME_DRILL_H
#define VARNOK_GAME_DRILL_H

#include <random>
#include <string>
#include <vector>

#include "game/chess_game.h"

// An endgame drill: a kind of position set up at random, played out against the engine at
// full strength, with a mark that passes it. White always has the move at the start.
struct eDrill
{
  enum eGoal
  {
    Mate,   // checkmate within `moves` of the player's moves
    NoPawn, // mate, or no pawn left on the board with the win kept: a promotion or the pawn taken
    Hold    // the draw kept for `moves` of the player's moves, or a draw by the rules
  };
  const char* key;     // its word in the progress file
  const char* caption; // its menu line, "K+Q v K: mate": the pieces, then the goal
  // The pieces in FEN letters, each with its cell or the two corners of a rectangle of cells
  // it is placed in at random: "Kb8 Pb7 Rc1c4".
  const char* pieces;
  int shift; // the whole set moves up to this many files right, at random
  bool playerBlack;
  eGoal goal;
  int moves;
};

const std::vector<eDrill>& Drills();
// The drill of the key; null for none.
const eDrill* DrillOf(const std::string& key);

// The engine's score of its own side the search reports, in centipawns; a side up this much
// has a won game (every drill's win is a known win to the engine, or a rook ending's clear edge).
const int DrillWonScore = 300;
// The win is kept while the engine's search scores its side at least this far down: a
// margin below the won score, for the search's ups and downs on the way.
const int DrillKeptScore = 150;
// A draw to hold starts no further than this from level.
const int DrillDrawnScore = 120;

// A position of the drill drawn at random, as a FEN, checked by a quick search of the engine:
// won for the player, or drawn for a drill that holds the draw. Leaves the engine at it.
// Empty when no such position came up in many tries.
std::string DrillPosition(const eDrill& drill, std::mt19937& random);

// One go at a drill: the player's moves counted and judged, until it is passed or failed.
class eDrillRun
{
public:
  enum eState { Going, Passed, Failed };

  explicit eDrillRun(const eDrill& drill_) : drill(&drill_) {}

  // The player has moved: counted, and a draw held long enough passes.
  void PlayerMoved();
  // A move ended the game: a mate, a stalemate or a draw by the rules.
  void Ended(eResult result, bool byPlayer);
  // The engine's search after the player's move: its score for its own side, and whether a
  // pawn is left on the board. A win let go, or a draw lost, fails; so does the win not
  // made within the moves.
  void Judged(int engineScore, bool pawnsLeft);

  const eDrill& Drill() const { return *drill; }
  eState State() const { return state; }
  int Played() const { return played; }
  // Why it was passed or failed, in a few words for the side panel; empty while it goes on.
  const char* Why() const { return why; }

private:
  void End(eState how, const char* reason);

  const eDrill* drill;
  eState state = Going;
  int played = 0;
  const char* why = "";
};

#endif
