#include "engine/search/root_search.h"

#include <algorithm>

#include "engine/core/position.h"
#include "engine/eval/evaluate.h"
#include "engine/search/alpha_beta.h"
#include "engine/search/root_moves.h"
#include "engine/search/search_caller.h"
#include "engine/search/search_control.h"
#include "engine/search/search_report.h"
#include "engine/search/search_stack.h"
#include "engine/search/search_thread.h"
#include "engine/search/tt.h"

namespace {

// "info currmove" lines only once the search has run this long, so short searches stay quiet.
constexpr int CurrMoveReportDelay = 999;
// Root moves are reduced from this depth up (iteration 4).
constexpr Depth RootLMRMinDepth = Depth(3 * DepthPerPly);
// Longest line taken from the table.
constexpr int MaxPvLength = PlyMax;

// Takes the line of a root move from the table into pv and into the move's own line.
void record_pv(Position& pos, RootMove& rm, Move pv[]) {
  TT.extract_pv(pos, rm.move, pv, MaxPvLength);
  copy_pv(rm.pv, pv);
}

// The best lines so far; those not yet searched in this iteration are from the last one.
void print_multipv_lines(SearchSink& sink, const RootMoveList& rml, int iteration, int lastSearched) {
  const int lines = std::min(Control.MultiPV, rml.size());
  for (int j = 0; j < lines; ++j)
    sink.pv_line(j + 1, lastSearched < j ? iteration - 1 : iteration, rml[j].score, ValueBound::Exact, rml[j].pv);
}

}  // namespace

void print_pv_info(SearchSink& sink, int iteration, const Move pv[], Value alpha, Value beta, Value value) {
  const ValueBound bound = value >= beta ? ValueBound::Lower : value <= alpha ? ValueBound::Upper : ValueBound::Exact;
  sink.pv_line(0, iteration, value, bound, pv);
}

Value root_search(SearchThread& th, RootMoveList& rml, Value& oldAlpha, Value& beta) {
  Position& pos = th.rootPosition;
  SearchStack* const ss = th.ss;
  Move* const pv = th.pv;
  // 1. Check information and the root's static value, for the children's gain statistics.
  const Color us = pos.side_to_move(), them = opposite_color(us);
  CheckInfo ci;
  ci.check(pos);
  if (!pos.is_check()) {
    EvalInfo ei;
    ss[0].eval = evaluate(pos, ei, th.evalTables, Control.Weights);
  }
  StateInfo st;
  Value alpha = oldAlpha;
  int researchCountFH = 0, researchCountFL = 0;

  while (true) {
    // 2. One pass over the moves, best of the previous pass first.
    rml.sort();
    for (int i = 0; i < rml.size() && !Control.AbortSearch; ++i) {
      // 2.1 Start the move's statistics.
      RootMove& rm = rml[i];
      th.FirstRootMove = i == 0;
      const uint64_t nodesBefore = th.nodes;
      th.betaCutOffs[White] = th.betaCutOffs[Black] = 0;
      const Move move = ss[0].currentMove = rm.move;

      // 2.2 Progress report for long searches; helpers report nothing and leave the clock alone.
      if (th.index == 0 && elapsed_time(*th.caller) > CurrMoveReportDelay)
        th.caller->current_move(move, i + 1);

      // 2.3 Depth of this iteration plus the move's extension.
      const bool moveIsCheck = pos.move_is_check(move, ci);
      const bool captureOrPromotion = pos.move_is_capture_or_promotion(move);
      const Depth depth = Depth((th.Iteration - 1) * DepthPerPly);
      bool dangerous;
      const Depth newDepth = depth + extension<PV>(Control.Extensions, pos, move, captureOrPromotion, moveIsCheck, false, false, &dangerous);

      // 2.4 Search the move, again with a raised beta for as long as it fails high.
      Value value;
      bool failedHigh = false;
      while (true) {
        pos.do_move(move, st, ci, moveIsCheck);
        if (i < Control.MultiPV || failedHigh) {
          // The first moves (each of the MultiPV lines) need exact values.
          Value upper = -alpha;
          if (Control.MultiPV > 1) {
            alpha = -ValueInfinite;
            upper = ValueInfinite;
          }
          value = -search<PV>(th, pos, &ss[1], -beta, upper, newDepth, 1);
        } else {
          // Later moves only have to be proved worse, with a null window, reduced when quiet.
          const bool reducible =
              depth >= RootLMRMinDepth && !dangerous && !captureOrPromotion && !move_is_castle(move);
          // Counted as if the MultiPV moves before it were one: the second move is move 2.
          const Depth r = reducible ? reduction(PV, depth, i + 2 - Control.MultiPV) : DepthZero;
          value = search_null_window(th, pos, &ss[0], alpha, newDepth, r, 0);
          if (value > alpha)
            value = -search<PV>(th, pos, &ss[1], -beta, -alpha, newDepth, 1);
        }
        pos.undo_move(move);

        if (Control.AbortSearch) {
          rml.sort();
          return alpha;
        }
        if (value < beta)
          break;

        // Fail high: report the line and widen beta, further each time.
        rm.score = value;
        ss[0].bestMove = move;
        record_pv(pos, rm, pv);
        print_pv_info(*th.caller, th.Iteration, pv, alpha, beta, value);
        beta = std::min(beta + (th.AspirationDelta << researchCountFH), ValueInfinite);
        researchCountFH++;
        failedHigh = true;
      }

      // 2.5 Node statistics: the time manager and the move order of the next pass read them.
      rm.nodes = th.nodes - nodesBefore;
      rm.cumulativeNodes += rm.nodes;
      rm.ourBeta = int64_t(th.betaCutOffs[us]);
      rm.theirBeta = int64_t(th.betaCutOffs[them]);

      // 2.6 A new best move (or one of the MultiPV lines): record and report it.
      if (value > alpha || i < Control.MultiPV) {
        rm.score = value;
        ss[0].bestMove = move;
        record_pv(pos, rm, pv);
        if (Control.MultiPV == 1) {
          if (i > 0)
            th.BestMoveChangesByIteration[th.Iteration]++;
          print_pv_info(*th.caller, th.Iteration, pv, alpha, beta, value);
          alpha = std::max(alpha, value);
        } else {
          rml.sort_multipv(i);
          print_multipv_lines(*th.caller, rml, th.Iteration, i);
          // The move to play is that of the line just reported first, whatever later
          // sorts (of equal scores, or after a stop) make of the list.
          copy_pv(pv, rml[0].pv);
          alpha = rml[std::min(i, Control.MultiPV - 1)].score;
        }
      } else
        rm.score = -ValueInfinite;

      // 2.7 Until alpha rises, the time manager must not stop after the first move.
      th.AspirationFailLow = alpha == oldAlpha;
      if (th.index == 0 && th.AspirationFailLow && Control.StopOnPonderhit)
        Control.StopOnPonderhit = false;
    }

    // 3. Done, unless no move reached alpha.
    if (Control.AbortSearch || alpha > oldAlpha)
      break;

    // 4. Fail low: lower alpha, further each time, and search all moves again.
    alpha = oldAlpha = std::max(alpha - (th.AspirationDelta << researchCountFL), -ValueInfinite);
    researchCountFL++;
  }

  rml.sort();
  return alpha;
}
