#ifndef VARNOK_TOOLS_SOAK_GAME_RECORD_H
#define VARNOK_TOOLS_SOAK_GAME_RECORD_H

// A game replayed from the start position with the engine's own rules; the soak tools
// judge every move an engine plays or a saved game lists by it.

#include <deque>
#include <string>
#include <vector>

#include "engine/core/position.h"

class GameRecord {
public:
  enum Outcome { Ongoing, Checkmate, Stalemate, FiftyMoves, Threefold, InsufficientMaterial };

  GameRecord();
  GameRecord(const GameRecord&) = delete;
  GameRecord& operator=(const GameRecord&) = delete;

  std::vector<Move> legal_moves() const;
  // The legal move the coordinate text names, or MoveNone.
  Move legal_move(const std::string& text) const;
  void play(Move m);

  // How the game stands after the moves played; checkmate and stalemate come first.
  Outcome outcome() const;
  // The moves so far as coordinate text separated by spaces.
  std::string move_text() const;
  int ply() const { return int(moveTexts.size()); }
  const Position& position() const { return pos; }

private:
  Position pos;
  // A deque keeps every record in place while moves are added; the position points into it.
  std::deque<StateInfo> states;
  std::vector<std::string> moveTexts;
};

const char* outcome_name(GameRecord::Outcome outcome);

#endif
