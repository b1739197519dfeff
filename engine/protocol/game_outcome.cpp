/*
 * Classifies a position by testing the possible endings in a fixed order and prints the matching
 * words for RootPosition. The first test that holds decides, so a stalemate with bare kings is
 * reported as stalemate, not as insufficient material.
 */
#include "engine/protocol/game_outcome.h"

#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "engine/protocol/interpreter.h"
#include "engine/protocol/uci_command.h"

namespace {

// Neither side can ever mate: bare kings, a single minor piece, or bishops that all
// stand on squares of one colour.
bool insufficient_material(const Position& pos) {
  if (pos.pieces(Pawn) | pos.pieces(Rook) | pos.pieces(Queen))
    return false;
  const Bitboard minors = pos.pieces(Knight) | pos.pieces(Bishop);
  if (count_1s(minors) <= 1)
    return true;
  // A knight beside another minor piece leaves a mate possible, even where it cannot be forced, so
  // only bishops reach the count below.
  if (pos.pieces(Knight))
    return false;
  int onDark = 0, onLight = 0;
  for (Square s = SquareA1; s <= SquareH8; ++s)
    if (pos.type_of_piece_on(s) == Bishop)
      (square_color(s) == Dark ? onDark : onLight)++;
  return onDark == 0 || onLight == 0;
}

// Indexed by the value of GameOutcome, so the order must follow the enum.
const char* const OutcomeWords[] = {
    "none", "checkmate", "stalemate", "draw by fifty moves", "draw by repetition", "draw by insufficient material",
};

}  // namespace

GameOutcome game_outcome(const Position& pos) {
  MoveStack moves[MaxMovesPerPosition];
  // An end pointer equal to the start of the list means no move was generated.
  if (generate_moves(pos, moves) == moves)
    return pos.is_check() ? GameOutcome::Checkmate : GameOutcome::Stalemate;
  if (pos.rule_50_counter() >= 100)
    return GameOutcome::FiftyMoves;
  if (pos.repetitions() >= 2)
    return GameOutcome::Repetition;
  if (insufficient_material(pos))
    return GameOutcome::InsufficientMaterial;
  return GameOutcome::Ongoing;
}

void print_outcome(UCI_Command& channel) {
  channel << "outcome " << OutcomeWords[int(game_outcome(RootPosition))] << endl;
}
