/*
 * Each function sets up its own position from the FEN, asks the engine's core one question and
 * returns a plain value, so no state carries over between calls. A FEN that fails to read or is
 * not playable gives a fallback instead: empty text, zero, or a finished game.
 */
#include "tools/puzzles/board_facts.h"

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/core/san_reading.h"

namespace {

constexpr int PiecePoints[] = {0, 1, 3, 3, 5, 9, 0};

bool read(Position& pos, const std::string& fen) { return pos.from_fen(fen) && pos.is_playable(); }

}  // namespace

std::string fen_after(const std::string& fen, const std::string& move) {
  Position pos;
  if (!read(pos, fen)) return "";
  const Move m = move_from_string(pos, move);
  if (m == MoveNone || !move_is_legal(pos, m)) return "";
  StateInfo state;
  pos.do_move(m, state);
  return pos.to_fen();
}

std::string move_from_san_text(const std::string& fen, const std::string& san) {
  Position pos;
  if (!read(pos, fen)) return "";
  const Move m = move_from_san(pos, san);
  return m == MoveNone ? "" : move_to_string(m);
}

int material_lead(const std::string& fen) {
  Position pos;
  if (!read(pos, fen)) return 0;
  const Color us = pos.side_to_move(), them = opposite_color(us);
  int lead = 0;
  // A rook against a bishop and a pawn gives 5 - 3 - 1 = 1 to the rook's side.
  for (int pt = Pawn; pt <= Queen; pt++)
    lead += PiecePoints[pt] * (pos.piece_count(us, PieceType(pt)) - pos.piece_count(them, PieceType(pt)));
  return lead;
}

bool game_is_over(const std::string& fen) {
  Position pos;
  if (!read(pos, fen)) return true;
  MoveStack moves[MaxMovesPerPosition];
  // The end of the generated list equal to its start means no legal move.
  return generate_moves(pos, moves) == moves;
}

int piece_count(const std::string& fen) {
  Position pos;
  if (!read(pos, fen)) return 0;
  int count = 0;
  for (Color c : {White, Black})
    for (int pt = Knight; pt <= Queen; pt++) count += pos.piece_count(c, PieceType(pt));
  return count;
}
