#include "engine/search/id_loop.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/core/position.h"
#include "engine/search/poll.h"
#include "engine/search/root_moves.h"
#include "engine/search/root_search.h"
#include "engine/search/search_caller.h"
#include "engine/search/search_control.h"
#include "engine/search/search_report.h"
#include "engine/search/search_stack.h"
#include "engine/search/search_thread.h"
#include "engine/search/strength.h"
#include "engine/search/tt.h"

namespace {

// Last iteration: the root depth then reaches the ply limit.
constexpr int MaxIteration = PlyMax;
// A root move this far ahead of the second after the quick scores is an easy move.
constexpr Value EasyMoveMargin = Value(512);
// The aspiration window is used from this iteration up, and not around values this large.
constexpr int AspirationMinIteration = 6;
constexpr Value AspirationValueLimit = ValueKnownWin;
constexpr int AspirationMinDelta = 16;
constexpr int AspirationGranularity = 8;
// Time-manager rules from these iterations on, and the easy-move node shares (percent)
// with the fractions of the planned time after which they stop the search.
constexpr int StopRulesMinIteration = 6;
constexpr int EasyMoveMinIteration = 8;
constexpr int EasyMoveNodeShare = 85;
constexpr int EasyMoveTimeDivisor = 16;
constexpr int VeryEasyMoveNodeShare = 98;
constexpr int VeryEasyMoveTimeDivisor = 32;
// Extra time for changes of the best move, up to this iteration.
constexpr int ExtraTimeMaxIteration = 50;
// No new iteration once this share (of 128) of the planned time has passed: it would not finish.
constexpr int IterationTimeShare = 80;
constexpr int IterationTimeScale = 128;

// Helpers skip iterations so that they spread over the depths ahead of the main thread
// instead of searching the same ones with it: helper i (from 1) searches iteration d only
// when (d + phase) / size is even, with size and phase of row (i - 1) mod the table's length.
// Small sizes come first: with few helpers, every other depth each, one of them a ply ahead.
constexpr int HelperSkipSize[] = {1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
constexpr int HelperSkipPhase[] = {0, 1, 0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7};
constexpr int HelperSkipRows = int(sizeof(HelperSkipSize) / sizeof(HelperSkipSize[0]));
static_assert(sizeof(HelperSkipPhase) == sizeof(HelperSkipSize), "one phase per size");

bool helper_skips(int helper, int iteration) {
  const int row = (helper - 1) % HelperSkipRows;
  return (iteration + HelperSkipPhase[row]) / HelperSkipSize[row] % 2 != 0;
}

bool is_mate_value(int v) { return std::abs(v) >= ValueMateInPlyMax; }

// Aspiration window around the last value, as wide as the last values have been moving.
void set_aspiration_window(SearchThread& th, Value& alpha, Value& beta) {
  const int a = th.ValueByIteration[th.Iteration - 1];
  const int b = th.ValueByIteration[th.Iteration - 2];
  const int c = th.ValueByIteration[th.Iteration - 3];
  th.AspirationDelta = std::max(std::abs(a - b) + std::abs(b - c) / 2, AspirationMinDelta);
  th.AspirationDelta = (th.AspirationDelta + AspirationGranularity - 1) / AspirationGranularity * AspirationGranularity;
  alpha = std::max(Value(a - th.AspirationDelta), -ValueInfinite);
  beta = std::min(Value(a + th.AspirationDelta), ValueInfinite);
}

// Whether the time manager ends the search after a completed iteration; also grants
// extra time while the best move keeps changing.
bool time_to_stop(const SearchThread& th, const RootMoveList& rml, Move bestMove, Move easyMove) {
  bool stop = false;
  if (th.Iteration >= StopRulesMinIteration)
    stop = rml.size() == 1 ||
           (is_mate_value(th.ValueByIteration[th.Iteration]) && is_mate_value(th.ValueByIteration[th.Iteration - 1]));

  const int elapsed = elapsed_time(*th.caller);
  if (th.Iteration >= EasyMoveMinIteration && bestMove == easyMove) {
    // The root moves' node counts are this thread's own: so must the whole be, not all threads' sum.
    const uint64_t nodes = th.nodes;
    if (rml[0].cumulativeNodes > nodes * EasyMoveNodeShare / 100 &&
        elapsed > Control.MaxSearchTime / EasyMoveTimeDivisor)
      stop = true;
    else if (rml[0].cumulativeNodes > nodes * VeryEasyMoveNodeShare / 100 &&
             elapsed > Control.MaxSearchTime / VeryEasyMoveTimeDivisor)
      stop = true;
  }

  // Wide arithmetic, kept within what MaxSearchTime + ExtraSearchTime can hold: absurd clocks must not overflow.
  if (th.Iteration >= StopRulesMinIteration && th.Iteration <= ExtraTimeMaxIteration) {
    const long long extra = th.BestMoveChangesByIteration[th.Iteration - 1] * (long long)(Control.MaxSearchTime / 3) +
                            th.BestMoveChangesByIteration[th.Iteration] * (long long)(Control.MaxSearchTime / 2);
    Control.ExtraSearchTime = int(std::min(extra, (long long)INT_MAX - Control.MaxSearchTime));
  }

  const long long budget = (long long)Control.ExtraSearchTime + Control.MaxSearchTime;
  return stop || elapsed > budget * IterationTimeShare / IterationTimeScale;
}

// A helper that completed a deeper iteration than the main thread saw further: its line
// becomes the one reported last and played.
void play_deeper_helper_result(SearchThread& th, int completedIteration) {
  const HelperResult deepest = deepest_helper_result();
  if (deepest.iteration <= completedIteration || deepest.pv[0] == MoveNone)
    return;
  copy_pv(th.pv, deepest.pv);
  th.caller->pv_line(0, deepest.iteration, deepest.value, ValueBound::Exact, th.pv);
}

}  // namespace

Value id_loop(SearchThread& th, const Position& pos, const Move searchMoves[], StrengthModel* strength) {
  // 1. Work copy of the position and the root move list with quick scores.
  Position& rootPos = th.rootPosition;
  Move* const pv = th.pv;
  rootPos.Create(pos, pos.thread());
  Value alpha = -ValueInfinite, beta = ValueInfinite, value = ValueNone;
  Move easyMove = MoveNone;
  th.SelDepth = 0;
  // The quick scores are iteration 1, which the clock or a node limit may cut short for a
  // caller that asks for it; only the hard time limit counts there, not the planned time.
  th.Iteration = 1;
  th.FirstRootMove = false;
  RootMoveList rml(th, rootPos, searchMoves);
  const Move quickBest = rml.size() ? rml[0].move : MoveNone;

  // 2. Mate, stalemate or no legal search move: nothing to play. A caller that waits for an
  //    answer all the same is told so and given the null move.
  if (rml.size() == 0) {
    if (Control.AnswerWithoutMove)
      th.caller->no_legal_move(rootPos.is_mate());
    if (Control.PonderSearch || Control.InfiniteSearch)
      wait_for_stop_or_ponderhit(*th.caller);
    if (Control.AnswerWithoutMove)
      th.caller->best_move(MoveNone, MoveNone);
    return rootPos.is_check() ? -ValueMate : ValueDraw;
  }

  // 3. Iteration 1 is the quick scores; once stopped, only a move is left to say.
  const bool stoppedEarly = Control.AbortSearch;
  if (!stoppedEarly) {
    th.caller->iteration(1);
    th.caller->quick_scores(rml[0].score, rml[0].move);
  }
  if (strength)
    strength->take_quick_scores(rml);

  // 4. A new table generation and fresh move statistics; then the helpers start.
  TT.new_search();
  th.H.clear();
  prepare_search_stack(th.ss);
  // The helpers stop at the last iteration too; with one line wanted and no strength model
  // choosing from the main thread's list, a helper's deeper result may be played.
  const int lastIteration = strength ? std::min(Control.MaxDepth, strength->depth_after_quick_scores(rml[0].score))
                                     : std::max(Control.MaxDepth, Control.MinimumDepth);
  Control.LastIteration = Control.MaxDepth ? lastIteration : 0;
  const bool helpers = thread_count() > 1 && !stoppedEarly;
  Control.PlayHelperResults = helpers && Control.MultiPV == 1 && !strength;
  if (helpers)
    start_helpers(pos, searchMoves);

  // 5. A move far ahead after the quick scores may be played early.
  th.ValueByIteration[1] = rml[0].score;
  pv[0] = pv[1] = MoveNone;
  if (rml.size() == 1 || rml[0].score - rml[1].score > EasyMoveMargin)
    easyMove = rml[0].move;

  // 6. Deepen one ply per iteration, at least to the caller's minimum depth. A strength
  //    model's depth depends on the quick scores.
  int completedIteration = 1;
  while (!stoppedEarly && th.Iteration < MaxIteration && !(Control.MaxDepth && th.Iteration >= lastIteration)) {
    th.BestMoveChangesByIteration[th.Iteration + 1] = 0;
    th.Iteration++;
    th.SelDepth = 0;
    th.caller->iteration(th.Iteration);

    if (Control.MultiPV == 1 && th.Iteration >= AspirationMinIteration &&
        std::abs(th.ValueByIteration[th.Iteration - 1]) < AspirationValueLimit)
      set_aspiration_window(th, alpha, beta);

    // The PV buffer holds the line reported best last.
    value = root_search(th, rml, alpha, beta);
    TT.insert_pv(rootPos, pv);

    if (Control.AbortSearch)
      break;

    th.ValueByIteration[th.Iteration] = value;
    completedIteration = th.Iteration;
    if (pv[0] != easyMove)
      easyMove = MoveNone;

    if (Control.UseTimeManagement && time_to_stop(th, rml, pv[0], easyMove)) {
      if (!Control.PonderSearch)
        break;
      Control.StopOnPonderhit = true;
    }

    if (Control.MaxMate && value >= mate_in(2 * Control.MaxMate - 1))
      break;
  }

  if (Control.PlayHelperResults)
    play_deeper_helper_result(th, completedIteration);

  // 7-8. A finished infinite or ponder search waits for its "stop", the helpers idle by then;
  //      otherwise the summary.
  if (!Control.AbortSearch && (Control.PonderSearch || Control.InfiniteSearch)) {
    if (helpers)
      stop_helpers();
    wait_for_stop_or_ponderhit(*th.caller);
  } else
    th.caller->summary();

  // 9. The move to play, and the expected reply to ponder on; with no line searched to
  //    its end, the move the quick scores reported.
  if (pv[0] == MoveNone) {
    pv[0] = quickBest;
    pv[1] = MoveNone;
  }
  if (strength) {
    const Move chosen = strength->choose(th, rootPos, rml);
    if (chosen != pv[0]) {
      pv[0] = chosen;
      pv[1] = MoveNone;
    }
  }
  th.caller->best_move(pv[0], pv[1]);
  // Only now wait for the helpers, which may not even have been given a processor yet: the
  // answer is out. They must be asleep before the root position they copy from goes away.
  if (helpers)
    stop_helpers();
  return rml[0].score;
}

void helper_loop(SearchThread& th, const Position& pos, const Move searchMoves[]) {
  th.SelDepth = 0;
  th.rootPosition.Create(pos, th.index);
  RootMoveList rml(th, th.rootPosition, searchMoves);
  if (rml.size() == 0)
    return;
  th.H.clear();
  prepare_search_stack(th.ss);
  th.ValueByIteration[1] = rml[0].score;
  th.Iteration = 1;
  Value alpha = -ValueInfinite, beta = ValueInfinite;
  while (th.Iteration < MaxIteration && !(Control.LastIteration && th.Iteration >= Control.LastIteration) &&
         !Control.AbortSearch) {
    th.BestMoveChangesByIteration[th.Iteration + 1] = 0;
    th.Iteration++;
    // The last iteration of a search to a depth is never skipped: any thread may finish it.
    if (th.Iteration != Control.LastIteration && helper_skips(th.index, th.Iteration)) {
      th.ValueByIteration[th.Iteration] = th.ValueByIteration[th.Iteration - 1];
      continue;
    }
    if (Control.MultiPV == 1 && th.Iteration >= AspirationMinIteration + 1 &&
        std::abs(th.ValueByIteration[th.Iteration - 1]) < AspirationValueLimit)
      set_aspiration_window(th, alpha, beta);
    else
      alpha = -ValueInfinite, beta = ValueInfinite;
    const Value value = root_search(th, rml, alpha, beta);
    if (Control.AbortSearch)
      break;
    th.ValueByIteration[th.Iteration] = value;
    publish_helper_result(th, value);
  }
}
