/*
 * Replays a game move by move, keeping the position and the move texts in step. Text is first
 * matched against the generated legal moves, because play does no such check itself. The outcome
 * is worked out from the current position on each call.
 */
#include "tools/soak/game_record.h"

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/protocol/game_outcome.h"

GameRecord::GameRecord() : pos(StartPosition, 0) {}

std::vector<Move> GameRecord::legal_moves() const {
  MoveStack moves[MaxMovesPerPosition];
  const MoveStack* last = generate_moves(pos, moves);
  std::vector<Move> list;
  for (const MoveStack* m = moves; m != last; ++m)
    list.push_back(m->move);
  return list;
}

Move GameRecord::legal_move(const std::string& text) const {
  const Move named = move_from_string(pos, text);
  if (named == MoveNone)
    return MoveNone;
  // A parsed move counts only when the generator also lists it for this position.
  for (Move m : legal_moves())
    if (m == named)
      return m;
  return MoveNone;
}

void GameRecord::play(Move m) {
  moveTexts.push_back(move_to_string(m));
  // The record must exist first, as do_move is handed a reference to it.
  states.emplace_back();
  pos.do_move(m, states.back());
}

GameRecord::Outcome GameRecord::outcome() const {
  // Indexed by the number of the engine's outcome, so the entries must keep the order of its
  // values.
  static const Outcome byEngineOutcome[] = {Ongoing, Checkmate, Stalemate, FiftyMoves, Threefold, InsufficientMaterial};
  return byEngineOutcome[int(game_outcome(pos))];
}

std::string GameRecord::move_text() const {
  std::string text;
  for (const std::string& m : moveTexts)
    text += (text.empty() ? "" : " ") + m;
  return text;
}

const char* outcome_name(GameRecord::Outcome outcome) {
  switch (outcome) {
    case GameRecord::Checkmate: return "checkmate";
    case GameRecord::Stalemate: return "stalemate";
    case GameRecord::FiftyMoves: return "fifty-move rule";
    case GameRecord::Threefold: return "threefold repetition";
    case GameRecord::InsufficientMaterial: return "insufficient material";
    case GameRecord::Ongoing: break;
  }
  return "ongoing";
}
