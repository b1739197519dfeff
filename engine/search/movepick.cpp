/*
 * Hands out a node's moves one at a time and generates each group only when the one before is used
 * up, so an early cutoff saves the later work. pick chooses a phase table and enters its first
 * phase; get_next_move then drains the list from curMove to lastMove and calls go_next_phase when
 * it is empty. Generated lists share the moves buffer, each overwriting the last, so postponed
 * captures are kept in badCaptures. Table moves and killers don't come from a generator and need
 * the full move_is_legal test, while generated moves get the cheaper pl_move_is_legal.
 */
#include "engine/search/movepick.h"

#include <cassert>
#include <utility>

#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "engine/search/history.h"
#include "engine/search/search_stack.h"

namespace {

enum Phase : uint8_t {
  PhaseTTMoves,       // table move, then mate killer
  PhaseGoodCaptures,  // captures and promotions whose exchange is good enough
  PhaseKillers,
  PhaseNoncaptures,   // quiet moves by history
  PhaseBadCaptures,   // captures postponed by the good-captures phase
  PhaseEvasions,
  PhaseQCaptures,
  PhaseQChecks,       // quiet checks, in generation order
  PhaseStop
};

const uint8_t MainSearchPhaseTable[] = {PhaseTTMoves, PhaseGoodCaptures, PhaseKillers,
                                        PhaseNoncaptures, PhaseBadCaptures, PhaseStop};
const uint8_t EvasionsPhaseTable[] = {PhaseTTMoves, PhaseEvasions, PhaseStop};
const uint8_t QsearchWithChecksPhaseTable[] = {PhaseTTMoves, PhaseQCaptures, PhaseQChecks, PhaseStop};
const uint8_t QsearchWithoutChecksPhaseTable[] = {PhaseTTMoves, PhaseQCaptures, PhaseStop};

// When the static value trails beta by more than a pawn at shallow depth, captures
// losing less than a pawn are still tried early: only they can restore the balance.
constexpr Value LosingCaptureMargin = PawnValueMidgame;
// At two units per ply this is 6: a node of depth 5 qualifies, one of depth 6 does not.
constexpr Depth LosingCaptureDepth = Depth(3 * DepthPerPly);

// Quiet moves with a good history come before every move with none.
constexpr int GoodHistoryBonus = 10000;
constexpr int GainWeight = 16;

// Captured value minus the mover's type number: most valuable victim, least valuable attacker.
int mvv_lva(const Position& pos, Move m) {
  return PieceValueMidgame[pos.piece_on(move_to(m))] - type_of_piece(pos.piece_on(move_from(m)));
}

// Stable insertion sort, highest score first.
void sort_moves(MoveStack* first, MoveStack* last) {
  // The strict comparison in the inner loop keeps equal scores in their order; an empty range runs
  // no pass.
  for (MoveStack* p = first + 1; p < last; p++) {
    MoveStack tmp = *p;
    MoveStack* q = p;
    for (; q != first && (q - 1)->score < tmp.score; q--) *q = *(q - 1);
    *q = tmp;
  }
}

}  // namespace

// Keeps the addresses of p and h and computes the pins once, so the position must be back at this
// node whenever get_next_move is called. ss may be null, which leaves out the killers and the
// lowered capture threshold.
void MovePicker::pick(const Position& p, Move ttm, Depth d, const History& h, const SearchStack* ss, Value beta) {
  pos = &p;
  history = &h;
  lastBadCapture = badCaptures;
  ttMoves[0].move = ttm;
  badCaptureThreshold = 0;
  pinned = p.pinned_pieces(p.side_to_move());

  bool inCheck = p.is_check();
  if (ss && !inCheck) {
    ttMoves[1].move = ss->mateKiller == ttm ? MoveNone : ss->mateKiller;
    killers[0].move = ss->killers[0];
    killers[1].move = ss->killers[1];
  } else
    ttMoves[1].move = killers[0].move = killers[1].move = MoveNone;

  if (inCheck)
    phasePtr = EvasionsPhaseTable;
  else if (d > DepthZero) {
    phasePtr = MainSearchPhaseTable;
    if (ss && ss->eval < beta - LosingCaptureMargin && d < LosingCaptureDepth)
      badCaptureThreshold = -LosingCaptureMargin;
  } else if (d == DepthZero)
    phasePtr = QsearchWithChecksPhaseTable;
  else {
    phasePtr = QsearchWithoutChecksPhaseTable;
    // These plies try only captures and promotions, so a quiet table move is dropped as well.
    if (ttm != MoveNone && !p.move_is_capture_or_promotion(ttm)) ttMoves[0].move = MoveNone;
  }

  if (ttMoves[0].move == MoveNone && ttMoves[1].move == MoveNone) phasePtr++;

  go_next_phase();
}

// Zero while a table move is still on offer, because evasions are generated on entering their
// phase. Counts them before the legality test, however many were already handed out.
int MovePicker::number_of_evasions() const { return phase == PhaseEvasions ? int(lastMove - moves) : 0; }

MoveStack* MovePicker::generated(MoveStack* end) const {
  assert(end >= moves && end - moves <= MaxMovesPerPosition);
  return end;
}

void MovePicker::go_next_phase() {
  curMove = moves;
  phase = *phasePtr++;

  switch (phase) {
  case PhaseTTMoves:
    curMove = ttMoves;
    lastMove = ttMoves + 2;
    return;

  case PhaseGoodCaptures:
  case PhaseQCaptures:
    lastMove = generated(generate_captures(*pos, moves));
    score_captures();
    return;

  case PhaseKillers:
    curMove = killers;
    lastMove = killers + 2;
    return;

  case PhaseNoncaptures:
    lastMove = generated(generate_noncaptures(*pos, moves));
    score_noncaptures();
    split_noncaptures();
    sort_moves(moves, lastGoodNonCapture);
    return;

  case PhaseBadCaptures:
    curMove = badCaptures;
    lastMove = lastBadCapture;
    return;

  case PhaseEvasions:
    lastMove = generated(generate_evasions(*pos, moves));
    score_evasions_or_checks();
    return;

  case PhaseQChecks:
    lastMove = generated(generate_non_capture_checks(*pos, moves));
    return;

  default:  // PhaseStop: one dummy slot, so that every further request lands here
    lastMove = curMove + 1;
    return;
  }
}

void MovePicker::score_captures() {
  for (MoveStack* cur = moves; cur != lastMove; cur++)
    cur->score = move_is_promotion(cur->move) ? int(QueenValueMidgame) : mvv_lva(*pos, cur->move);
}

// A history of 50 with a gain of 10 scores 50 + 10000 + 160 = 10210; a history of -50 with the
// same gain scores 110, still positive and so sorted with the good moves.
void MovePicker::score_noncaptures() {
  for (MoveStack* cur = moves; cur != lastMove; cur++) {
    Piece piece = pos->piece_on(move_from(cur->move));
    Square to = move_to(cur->move);
    int h = history->move_ordering_score(piece, to);
    cur->score = (h > 0 ? h + GoodHistoryBonus : h) + GainWeight * history->gain(piece, to);
  }
}

void MovePicker::score_evasions_or_checks() {
  // A lone evasion needs no order, which saves the exchange evaluation.
  if (lastMove - moves < 2) return;

  for (MoveStack* cur = moves; cur != lastMove; cur++) {
    Move m = cur->move;
    int seeValue = pos->see_sign(m);
    if (seeValue < 0)
      cur->score = seeValue - HistoryMax;
    else if (pos->move_is_capture(m))
      cur->score = HistoryMax + mvv_lva(*pos, m);
    else
      cur->score = history->move_ordering_score(pos->piece_on(move_from(m)), move_to(m));
  }
}

// Puts the quiet moves with a positive score in front; only they are sorted at once.
void MovePicker::split_noncaptures() {
  MoveStack* left = moves;
  MoveStack* right = lastMove;
  lastMove->score = -1;  // stops the left scan

  // Scores 5, -2, 7, 0: left stops at -2 and right just behind 7, the swap gives 5, 7, -2, 0, and
  // left ends on -2, the first move of the unsorted rest.
  while (true) {
    while (left->score > 0) left++;
    while (right > left + 1 && (right - 1)->score <= 0) right--;
    if (right <= left + 1) break;
    std::swap(*left, *(right - 1));
  }
  lastGoodNonCapture = left;
}

// Removes the best entry by swapping it out and leaves the others in the list: from 3, 9, 5 it
// returns 9 and leaves 3, 5. The list must not be empty.
MoveStack MovePicker::pick_best() {
  MoveStack best = *curMove++;
  for (MoveStack* cur = curMove; cur != lastMove; cur++)
    if (cur->score > best.score) std::swap(*cur, best);
  return best;
}

Move MovePicker::get_next_move() {
  while (true) {
    while (curMove == lastMove) go_next_phase();

    switch (phase) {
    case PhaseTTMoves: {
      Move m = (curMove++)->move;
      if (m != MoveNone && move_is_legal(*pos, m, pinned)) return m;
      break;
    }

    case PhaseKillers: {
      Move m = (curMove++)->move;
      // A killer that captures in this position was already offered by the good-captures phase.
      if (m != MoveNone && m != ttMoves[0].move && m != ttMoves[1].move && !pos->move_is_capture(m) &&
          move_is_legal(*pos, m, pinned))
        return m;
      break;
    }

    case PhaseGoodCaptures: {
      MoveStack best = pick_best();
      if (best.move == ttMoves[0].move || best.move == ttMoves[1].move ||
          !pos->pl_move_is_legal(best.move, pinned))
        break;
      int seeValue = pos->see_sign(best.move);
      // With badCaptures full, a losing capture is returned now rather than lost.
      if (seeValue >= badCaptureThreshold || lastBadCapture == badCaptures + BadCapturesSize)
        return best.move;
      lastBadCapture->move = best.move;
      lastBadCapture->score = seeValue;
      lastBadCapture++;
      break;
    }

    case PhaseBadCaptures:
      // No tests here: duplicates and illegal moves were dropped before the capture was postponed.
      return pick_best().move;

    case PhaseEvasions:
    case PhaseQCaptures: {
      Move m = pick_best().move;
      if (m != ttMoves[0].move && pos->pl_move_is_legal(m, pinned)) return m;
      break;
    }

    case PhaseNoncaptures: {
      // The rest is sorted only once the good moves have run out without a cutoff.
      if (curMove == lastGoodNonCapture) sort_moves(lastGoodNonCapture, lastMove);
      Move m = (curMove++)->move;
      if (m != ttMoves[0].move && m != ttMoves[1].move && m != killers[0].move && m != killers[1].move &&
          pos->pl_move_is_legal(m, pinned))
        return m;
      break;
    }

    case PhaseQChecks: {
      Move m = (curMove++)->move;
      if (m != ttMoves[0].move && pos->pl_move_is_legal(m, pinned)) return m;
      break;
    }

    default:  // PhaseStop
      // curMove stays put, so the list never looks empty and phasePtr is not read beyond its
      // table.
      return MoveNone;
    }
  }
}
