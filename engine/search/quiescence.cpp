#include "engine/search/quiescence.h"

#include <algorithm>
#include <cassert>

#include "engine/core/position.h"
#include "engine/eval/evaluate.h"
#include "engine/search/history.h"
#include "engine/search/node_frames.h"
#include "engine/search/poll.h"
#include "engine/search/search_control.h"
#include "engine/search/search_stack.h"
#include "engine/search/search_thread.h"
#include "engine/search/table_prefetch.h"
#include "engine/search/tt.h"

namespace {

// Quiet checks are searched again on the second ply when the stand-pat value is this close to beta.
constexpr Value DeepChecksMargin = Value(24);
// Added to the static value and its margin before a capture counts as futile.
constexpr Value FutilityBaseMargin = Value(128);
// Below a rook's worth of pieces, futility pruning could miss a decisive capture.
constexpr Value FutilityMaterialMinimum = RookValueMidgame;
// Table depths of quiescence results: first ply (with checks) and deeper plies.
constexpr Depth QSearchDepthWithChecks = DepthZero;
constexpr Depth QSearchDepthNoChecks = Depth(-1);

}  // namespace

template <NodeType Type>
Value qsearch(SearchThread& th, Position& pos, SearchStack* ss, Value alpha, Value beta, Depth depth, int ply) {
  constexpr bool PvNode = Type == PV;
  assert(ply >= 0 && ply < PlyMax);

  // 1. Take a frame. The chain gains a ply per frame and the pool holds one per ply,
  //    so it is only ever missing when the pools were never allocated.
  FrameLease<eQSearchData> frame(th.QSearchFrames);
  if (!frame)
    return ValueDraw;
  EvalInfo& ei = frame->ei;
  ei.kingDanger[White] = ei.kingDanger[Black] = ValueDraw;
  const Value oldAlpha = alpha;
  const Color us = pos.side_to_move();
  th.count_node();
  th.SelDepth = std::max(th.SelDepth, ply);
  poll_now_and_then(th);
  // An aborted search may unwind here too, so that a node limit holds closely.
  if (Control.UnwindAtOnce && Control.AbortSearch)
    return ValueDraw;
  ss->eval = ValueNone;
  ss->currentMove = ss->bestMove = MoveNone;

  // 2. Draws and the ply limit end the line.
  if (pos.is_draw() || ply >= PlyLimit)
    return ValueDraw;

  // 3. A table entry that decides this null window saves the search.
  const TTEntry* tte = TT.retrieve(pos.get_key());
  const Move ttMove = tte ? tte->move() : MoveNone;
  if (!PvNode && tte && can_use_tt_value(tte, depth, beta, ply)) {
    ss->currentMove = ttMove;
    return value_from_tt(tte->value(), ply);
  }

  // 4-5. Stand pat on the static value unless in check, where every evasion must be tried.
  const bool isCheck = pos.is_check();
  Value bestValue, futilityBase;
  bool enoughMaterial;
  Depth pickerDepth = depth;
  if (isCheck) {
    bestValue = futilityBase = -ValueInfinite;
    enoughMaterial = false;
  } else {
    if (tte && tte->static_value() != ValueNone) {
      ss->eval = tte->static_value();
      ei.kingDanger[us] = tte->static_value_margin();
    } else
      ss->eval = evaluate(pos, ei, th.evalTables, Control.Weights);
    bestValue = ss->eval;
    update_gains(th.H, pos, (ss - 1)->currentMove, (ss - 1)->eval, ss->eval);

    if (bestValue >= beta) {
      if (!tte)
        TT.store(pos.get_key(), value_to_tt(bestValue, ply), ValueTypeLower, DepthNone, MoveNone, ss->eval,
                 ei.kingDanger[us]);
      return bestValue;
    }
    if (PvNode && bestValue > alpha)
      alpha = bestValue;

    const bool deepChecks = depth == -DepthPerPly && bestValue >= beta - DeepChecksMargin;
    futilityBase = bestValue + ei.kingDanger[us] + FutilityBaseMargin;
    enoughMaterial = pos.non_pawn_material(us) > FutilityMaterialMinimum;
    if (deepChecks)
      pickerDepth = DepthZero;
  }

  // 6. Captures and promotions, quiet checks at picker depth 0, evasions in check.
  MovePicker& mp = frame->mp;
  mp.pick(pos, ttMove, pickerDepth, th.H, nullptr, -ValueInfinite);
  CheckInfo& ci = frame->ci;
  ci.check(pos);

  // 7. Search the moves until one refutes the window.
  Move move;
  while (alpha < beta && (move = mp.get_next_move()) != MoveNone) {
    prefetch_table_line_after(pos, move);
    const bool moveIsCheck = pos.move_is_check(move, ci);

    if (!PvNode) {
      // Futility: a capture that cannot lift the static value to alpha is skipped,
      // unless it is a pawn becoming passed, which the static value underrates.
      if (!isCheck && !moveIsCheck && move != ttMove && enoughMaterial && !move_is_promotion(move) &&
          !(pos.type_of_piece_on(move_from(move)) == Pawn && pos.pawn_is_passed(us, move_to(move)))) {
        Value futilityValue = futilityBase + PieceValueEndgame[pos.piece_on(move_to(move))];
        if (move_is_ep(move))
          futilityValue += PawnValueEndgame;
        if (futilityValue < alpha) {
          if (futilityValue > bestValue)
            bestValue = futilityValue;
          continue;
        }
      }

      // Losing captures are skipped; so are quiet evasions once one evasion held,
      // as long as the king neither moves nor could still castle.
      const bool evasionPrunable = isCheck && bestValue > ValueMatedInPlyMax && !pos.move_is_capture(move) &&
                                   pos.type_of_piece_on(move_from(move)) != King && !pos.can_castle(us);
      if ((!isCheck || evasionPrunable) && move != ttMove && !move_is_promotion(move) && pos.see_sign(move) < 0)
        continue;
    }

    ss->currentMove = move;
    StateInfo& st = frame->st;
    pos.do_move(move, st, ci, moveIsCheck);
    const Value value = -qsearch<Type>(th, pos, ss + 1, -beta, -alpha, depth - DepthPerPly, ply + 1);
    pos.undo_move(move);

    if (value > bestValue) {
      bestValue = value;
      if (value > alpha) {
        alpha = value;
        ss->bestMove = move;
      }
    }
  }

  // 8. In check without a legal evasion: mated.
  if (isCheck && bestValue == -ValueInfinite)
    return mated_in(ply);

  // 9. Remember the result.
  const ValueType type = bestValue <= oldAlpha ? ValueTypeUpper : bestValue < beta ? ValueTypeExact : ValueTypeLower;
  TT.store(pos.get_key(), value_to_tt(bestValue, ply), type,
           depth == DepthZero ? QSearchDepthWithChecks : QSearchDepthNoChecks, ss->bestMove, ss->eval,
           ei.kingDanger[us]);

  // 10. A quiet move that refuted the window is a killer of this ply.
  if (bestValue >= beta && !pos.move_is_capture_or_promotion(ss->bestMove))
    record_killer(ss, ss->bestMove);

  return bestValue;
}

template Value qsearch<PV>(SearchThread&, Position&, SearchStack*, Value, Value, Depth, int);
template Value qsearch<NonPV>(SearchThread&, Position&, SearchStack*, Value, Value, Depth, int);
