#include "engine/search/alpha_beta.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine/core/position.h"
#include "engine/eval/evaluate.h"
#include "engine/search/node_frames.h"
#include "engine/search/poll.h"
#include "engine/search/search_control.h"
#include "engine/search/search_stack.h"
#include "engine/search/search_thread.h"
#include "engine/search/table_prefetch.h"
#include "engine/search/tt.h"

namespace {

// Razoring: a position this far below beta is only checked by a quiescence search.
constexpr Value RazorMarginBase = Value(512);
constexpr int RazorMarginPerDepth = 16;

// Null move: from this depth up the static value may even fall short of beta by a margin.
constexpr Depth NullMoveWideDepth = Depth(4 * DepthPerPly);
constexpr Value NullMoveWideMargin = Value(512);
// Depth reduction of the null-move search, in plies: the base, growing from this depth
// by one ply per this many depth units, and one ply more when the static value exceeds
// beta by more than a pawn.
constexpr int NullReduction = 3;
constexpr Depth NullReductionGrowthDepth = Depth(5 * DepthPerPly);
constexpr int NullReductionGrowthUnits = 8;
constexpr Value NullReductionBonusMargin = PawnValueMidgame;
// From this depth up a null-move cut-off is verified by a reduced normal search.
constexpr Depth NullVerificationDepth = Depth(6 * DepthPerPly);
constexpr Depth NullVerificationReduction = Depth(5 * DepthPerPly);

// Internal iterative deepening at non-PV nodes only when the static value is near beta;
// at PV nodes it searches this much shallower.
constexpr Value IIDMargin = Value(256);
constexpr Depth IIDReductionPV = Depth(2 * DepthPerPly);

// Singular extension: the table move must come from a search at most this much shallower,
// and every other move must fail this far below its value.
constexpr Depth SingularEntryDepthMargin = Depth(3 * DepthPerPly);
constexpr Value SingularMargin = Value(32);

// Late-move reductions from this depth up; a reduction this large that fails high is
// retried with one ply before the full-depth search.
constexpr Depth LMRMinDepth = Depth(3 * DepthPerPly);
constexpr Depth LMRLargeReduction = Depth(5);
constexpr Depth LMRRetryReduction = DepthPerPly;

Value razor_margin(Depth d) { return RazorMarginBase + RazorMarginPerDepth * int(d); }

bool is_mate_bound(Value beta) { return std::abs(int(beta)) >= ValueMateInPlyMax; }

}  // namespace

Value search_null_window(SearchThread& th, Position& pos, SearchStack* ss, Value alpha, Depth newDepth, Depth r,
                         int ply) {
  Value value = alpha + 1;
  ss->reduction = r;
  if (r) {
    value = -search_or_qsearch<NonPV>(th, pos, ss + 1, -(alpha + 1), -alpha, newDepth - r, ply + 1);
    if (value > alpha && r >= LMRLargeReduction) {
      ss->reduction = LMRRetryReduction;
      value = -search_or_qsearch<NonPV>(th, pos, ss + 1, -(alpha + 1), -alpha, newDepth - LMRRetryReduction, ply + 1);
    }
  }
  ss->reduction = DepthZero;
  if (value > alpha)
    value = -search_or_qsearch<NonPV>(th, pos, ss + 1, -(alpha + 1), -alpha, newDepth, ply + 1);
  return value;
}

template <NodeType Type>
Value search(SearchThread& th, Position& pos, SearchStack* ss, Value alpha, Value beta, Depth depth, int ply) {
  constexpr bool PvNode = Type == PV;
  assert(ply >= 0 && ply < PlyMax);

  // 1. Take a frame; when the pool is used up, the node is resolved by a quiescence search.
  FrameLease<eSearchData> frame(th.SearchFrames);
  if (!frame)
    return qsearch<Type>(th, pos, ss, alpha, beta, DepthZero, ply);
  EvalInfo& ei = frame->ei;
  ei.kingDanger[White] = ei.kingDanger[Black] = ValueDraw;
  const Color us = pos.side_to_move();
  const Value oldAlpha = alpha;
  bool mateThreat = false;
  int moveCount = 0;
  Value bestValue = -ValueInfinite, value = -ValueInfinite, refinedValue = -ValueInfinite;
  th.count_node();
  th.SelDepth = std::max(th.SelDepth, ply);
  ss->init();
  (ss + 2)->initKillers();

  // 2. Look at the clock and the input now and then.
  poll_now_and_then(th);

  // 3. An aborted search unwinds at once; its values are not used.
  if (Control.AbortSearch)
    return ValueDraw;

  // 4. Draws and the ply limit end the line.
  if (pos.is_draw() || ply >= PlyLimit)
    return ValueDraw;

  // 5. Mate-distance pruning: no line from here can beat a mate found nearer the root.
  alpha = std::max(mated_in(ply), alpha);
  beta = std::min(mate_in(ply + 1), beta);
  if (alpha >= beta)
    return alpha;

  // 6. Look the position up; a search without one move keeps its results apart.
  const Move excludedMove = ss->excludedMove;
  const Key posKey = excludedMove ? pos.get_exclusion_key() : pos.get_key();
  const TTEntry* tte = TT.retrieve(posKey);
  Move ttMove = tte ? tte->move() : MoveNone;

  // 7. At non-PV nodes a deep enough bound decides the node; storing it again renews its age.
  if (!PvNode && tte && can_use_tt_value(tte, depth, beta, ply)) {
    TT.store(posKey, tte->value(), tte->type(), tte->depth(), ttMove, tte->static_value(),
             tte->static_value_margin());
    ss->currentMove = ttMove;
    return value_from_tt(tte->value(), ply);
  }

  // 8. Static value, from the table when it has one, sharpened by the entry's bound.
  const bool isCheck = pos.is_check();
  if (!isCheck) {
    if (tte && tte->static_value() != ValueNone) {
      ss->eval = tte->static_value();
      ei.kingDanger[us] = tte->static_value_margin();
    } else
      ss->eval = evaluate(pos, ei, th.evalTables, Control.Weights);
    if (!PvNode)
      refinedValue = refine_eval(tte, ss->eval, ply);
    update_gains(th.H, pos, (ss - 1)->currentMove, (ss - 1)->eval, ss->eval);
  }

  if (!PvNode) {
    // 9. Razoring: far below beta at low depth, only a quiescence search can save the node.
    //    Not after a null move, nor with a pawn one step from promotion.
    if (depth < RazorDepth && !isCheck && refinedValue < beta - razor_margin(depth) && !ttMove &&
        (ss - 1)->currentMove != MoveNull && !is_mate_bound(beta) && !pos.has_pawn_on_7th(us)) {
      if (!tte || tte->static_value() == ValueNone)
        TT.store(posKey, ss->eval, ValueTypeExact, DepthNone, MoveNone, ss->eval, ei.kingDanger[us]);
      const Value rbeta = beta - razor_margin(depth);
      const Value v = qsearch<NonPV>(th, pos, ss, rbeta - 1, rbeta, DepthZero, ply);
      if (v < rbeta)
        return v;
    }

    if (!ss->skipNullMove) {
      // 10a. Static null-move pruning: so far above beta at low depth that no move is needed.
      if (depth < RazorDepth && refinedValue >= beta + futility_margin(depth, 0) && !isCheck &&
          !is_mate_bound(beta) && pos.non_pawn_material(us))
        return refinedValue - futility_margin(depth, 0);

      // 10b. Null move: if passing still beats beta, a real move will too. Not with only
      //      pawns left, where passing may be the best move (zugzwang).
      const Value nullMargin = depth >= NullMoveWideDepth ? NullMoveWideMargin : ValueDraw;
      if (depth > DepthPerPly && refinedValue >= beta - nullMargin && !isCheck && !is_mate_bound(beta) &&
          pos.non_pawn_material(us)) {
        ss->currentMove = MoveNull;
        int R = NullReduction;
        if (depth >= NullReductionGrowthDepth)
          R += depth / NullReductionGrowthUnits;
        if (refinedValue - beta > NullReductionBonusMargin)
          R++;
        const Depth nullDepth = depth - R * DepthPerPly;

        StateInfo& st = frame->st;
        pos.do_null_move(st);
        (ss + 1)->skipNullMove = true;
        Value nullValue = -search_or_qsearch<NonPV>(th, pos, ss + 1, -beta, -alpha, nullDepth, ply + 1);
        (ss + 1)->skipNullMove = false;
        pos.undo_null_move();

        if (nullValue >= beta) {
          // A mate found after passing is not proven: report a plain fail high.
          if (nullValue >= ValueMateInPlyMax)
            nullValue = beta;
          if (depth < NullVerificationDepth)
            return nullValue;
          ss->skipNullMove = true;
          const Value v = search<NonPV>(th, pos, ss, alpha, beta, depth - NullVerificationReduction, ply);
          ss->skipNullMove = false;
          if (v >= beta)
            return nullValue;
        } else {
          // Passing gets us mated at once: moves must answer that threat.
          if (nullValue == mated_in(ply + 2))
            mateThreat = true;
          // The refutation of the null move is the opponent's threat. If it follows from
          // the opponent's reduced previous move, that move deserves a full-depth search.
          ss->threatMove = (ss + 1)->currentMove;
          if (depth < ThreatDepth && (ss - 1)->reduction && ss->threatMove &&
              null_threat_connected(pos, (ss - 1)->currentMove, ss->threatMove))
            return beta - 1;
        }
      }
    }
  }

  // 11. Internal iterative deepening: without a table move, a shallower search finds one.
  if (PvNode ? depth >= IIDDepth[PV] && !ttMove
             : depth >= IIDDepth[NonPV] && !ttMove && !isCheck && ss->eval >= beta - IIDMargin) {
    ss->skipNullMove = true;
    if (PvNode)
      search<PV>(th, pos, ss, alpha, beta, depth - IIDReductionPV, ply);
    else
      search<NonPV>(th, pos, ss, alpha, beta, depth / 2, ply);
    ss->skipNullMove = false;
    ttMove = ss->bestMove;
    tte = TT.retrieve(posKey);
  }

  // 12. Order the moves; at PV nodes a mate threat of the opponent extends every move.
  if (PvNode)
    mateThreat = pos.has_mate_threat(opposite_color(us));
  MovePicker& mp = frame->mp;
  mp.pick(pos, ttMove, depth, th.H, ss, PvNode ? -ValueInfinite : beta);
  CheckInfo& ci = frame->ci;
  ci.check(pos);
  const bool singleEvasion = isCheck && mp.number_of_evasions() == 1;
  const bool singularExtensionNode = depth >= SingularExtensionDepth[Type] && tte && tte->move() &&
                                     !excludedMove && (tte->type() & ValueTypeLower) &&
                                     tte->depth() >= depth - SingularEntryDepthMargin;

  // 13. Search the moves until one fails high.
  Move* movesSearched = frame->movesSearched;
  Move move;
  // An aborted search may leave the loop at once, so that a node limit holds closely; else the
  // remaining moves run through, each returning at once.
  while (bestValue < beta && !(Control.UnwindAtOnce && Control.AbortSearch) && (move = mp.get_next_move()) != MoveNone) {
    // 13.1 The move left out by a singular-extension test.
    if (move == excludedMove)
      continue;
    prefetch_table_line_after(pos, move);

    // 13.2 Extensions.
    const bool moveIsCheck = pos.move_is_check(move, ci);
    const bool captureOrPromotion = pos.move_is_capture_or_promotion(move);
    bool dangerous;
    Depth ext = extension<Type>(Control.Extensions, pos, move, captureOrPromotion, moveIsCheck, singleEvasion, mateThreat, &dangerous);

    // 13.3 Singular extension: the table move is extended when every other move fails
    //      clearly below its value.
    if (singularExtensionNode && move == tte->move() && ext < DepthPerPly) {
      const Value ttValue = value_from_tt(tte->value(), ply);
      if (std::abs(int(ttValue)) < ValueKnownWin) {
        const Value b = ttValue - SingularMargin;
        ss->excludedMove = move;
        ss->skipNullMove = true;
        const Value v = search<NonPV>(th, pos, ss, b - 1, b, depth / 2, ply);
        ss->excludedMove = MoveNone;
        ss->skipNullMove = false;
        if (v < b)
          ext = DepthPerPly;
      }
    }

    // 13.4 Pruned moves stay in the list: they still get a history failure on a later cut-off.
    const Depth newDepth = depth - DepthPerPly + ext;
    ss->currentMove = move;
    movesSearched[moveCount++] = move;

    // 13.5 Move-count and futility pruning of quiet moves at non-PV nodes.
    if (!PvNode && !captureOrPromotion && !isCheck && !dangerous && move != ttMove && !move_is_castle(move)) {
      if (moveCount >= futility_move_count(depth) &&
          (!ss->threatMove || !move_meets_threat(pos, move, ss->threatMove)) && bestValue > ValueMatedInPlyMax)
        continue;

      const Depth predictedDepth = newDepth - reduction(NonPV, depth, moveCount);
      const Value futilityValue = ss->eval + futility_margin(predictedDepth, moveCount) +
                                  th.H.gain(pos.piece_on(move_from(move)), move_to(move));
      if (futilityValue < beta) {
        bestValue = std::max(bestValue, futilityValue);
        continue;
      }
    }

    // 13.6 Make the move.
    StateInfo& st = frame->st;
    pos.do_move(move, st, ci, moveIsCheck);

    // 13.7-8 The first move of a PV node gets the full window; later moves a null window,
    //        reduced when quiet and late, and at PV nodes a full window again if they
    //        land inside it.
    if (PvNode && moveCount == 1)
      value = -search_or_qsearch<PV>(th, pos, ss + 1, -beta, -alpha, newDepth, ply + 1);
    else {
      const bool reducible = depth >= LMRMinDepth && !captureOrPromotion && !dangerous && !move_is_castle(move) &&
                             move != ss->killers[0] && move != ss->killers[1];
      const Depth r = reducible ? reduction(Type, depth, moveCount) : DepthZero;
      value = search_null_window(th, pos, ss, alpha, newDepth, r, ply);
      if (PvNode && value > alpha && value < beta)
        value = -search_or_qsearch<PV>(th, pos, ss + 1, -beta, -alpha, newDepth, ply + 1);
    }

    // 13.9 Undo and keep the best.
    pos.undo_move(move);
    if (value > bestValue) {
      bestValue = value;
      if (value > alpha) {
        if (PvNode && value < beta)
          alpha = value;
        if (value == mate_in(ply + 1))
          ss->mateKiller = move;
        ss->bestMove = move;
      }
    }
  }

  // 14. No move searched: mate, stalemate, or only the excluded move.
  if (!moveCount)
    return excludedMove ? oldAlpha : isCheck ? mated_in(ply) : ValueDraw;

  if (Control.AbortSearch)
    return bestValue;

  if (bestValue <= oldAlpha)
    TT.store(posKey, value_to_tt(bestValue, ply), ValueTypeUpper, depth, MoveNone, ss->eval, ei.kingDanger[us]);
  else
    TT.store(posKey, value_to_tt(bestValue, ply), bestValue >= beta ? ValueTypeLower : ValueTypeExact, depth,
             ss->bestMove, ss->eval, ei.kingDanger[us]);

  if (bestValue >= beta) {
    th.betaCutOffs[us] += depth;
    if (!pos.move_is_capture_or_promotion(ss->bestMove)) {
      update_history(th.H, pos, ss->bestMove, depth, movesSearched, moveCount);
      record_killer(ss, ss->bestMove);
    }
  }
  return bestValue;
}

template Value search<PV>(SearchThread&, Position&, SearchStack*, Value, Value, Depth, int);
template Value search<NonPV>(SearchThread&, Position&, SearchStack*, Value, Value, Depth, int);
