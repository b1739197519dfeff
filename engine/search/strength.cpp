#include "engine/search/strength.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>

#include "engine/core/position.h"
#include "engine/eval/evaluate.h"
#include "engine/search/root_moves.h"
#include "engine/search/search_control.h"
#include "engine/search/search_thread.h"

namespace {

// Rows by rising rating, named by the ladder's fitted scale (see the README's tables).
// The weakest rows glance more, overlook more and misjudge more; from the "easy" row up the
// search is the plain one, limited in depth only, but for "solid": depth 3 with a light error
// model, which measures between the plain depths 2 and 3 and fills that step.
constexpr StrengthProfile Profiles[] = {
    // elo,  depth (level, behind), book, glances (move only, exchanges), noticed (natural, other), noise,
    // errors kept behind, blunders checked behind
    {150,  1,  2,  false, 70, 25, 65,  10,  55,  90, 60},  // beginner
    {400,  1,  2,  false, 40, 40, 85,  40,  70,  65, 100},  // novice
    {625,  1,  2,  false, 20, 45, 92,  60,  45,  50, 100},  // learner
    {750,  1,  3,  false, 12, 38, 95,  72,  35,  25, 100},  // amateur
    {900,  1,  5,  false, 5,  30, 97,  85,  25,  25, 100},  // casual
    {1075, 2,  4,  false, 4,  18, 99,  90,  20,   0, 100},  // keen: the plain depth-2 search, still erring
    {1325, 2,  2,  true,  0,  0,  100, 100, 0,  100, 100},  // easy
    {1450, 3,  7,  true,  0,  3,  100, 98,  12,   0, 100},  // solid: depth 3, now and then only the exchanges
    {1575, 3,  3,  true,  0,  0,  100, 100, 0,  100, 100},  // steady
    {1850, 4,  4,  true,  0,  0,  100, 100, 0,  100, 100},  // skilled
    {2025, 5,  5,  true,  0,  0,  100, 100, 0,  100, 100},  // normal
    {2225, 6,  6,  true,  0,  0,  100, 100, 0,  100, 100},  // strong
    {2475, 7,  7,  true,  0,  0,  100, 100, 0,  100, 100},  // expert
    {2625, 8,  8,  true,  0,  0,  100, 100, 0,  100, 100},  // master
    {2825, 9,  9,  true,  0,  0,  100, 100, 0,  100, 100},  // elite
    {2950, 10, 10, true,  0,  0,  100, 100, 0,  100, 100},  // hard
};

static_assert(std::begin(Profiles)->elo == StrengthEloMin && (std::end(Profiles) - 1)->elo == StrengthEloMax,
              "the option's range is the table's");

std::mt19937_64 Generator{std::random_device{}()};

// A side this far behind takes more care, so that it keeps fighting instead of throwing more
// material: by its quick scores it searches to its row's depth when behind; by its search it
// keeps only its row's share of its glances, overlooks and misjudgement (a misjudged move the
// search only proved no better than the best can pass for it, and when behind nearly every move
// looks as good as the best by its exchanges), and (as often as its row checks)
// passes over the moves its search scores as losing a blunder's worth more than the best.
constexpr int BehindCentipawns = 300;
constexpr int BlunderCentipawns = 200;

StrengthProfile careful(const StrengthProfile& p) {
  const auto kept = [&p](int errorPercent) { return (errorPercent * p.errorsKeptWhenBehind + 50) / 100; };
  StrengthProfile c = p;
  c.movePeekShare = kept(p.movePeekShare);
  c.exchangePeekShare = kept(p.exchangePeekShare);
  c.noticeNatural = 100 - kept(100 - p.noticeNatural);
  c.noticeOther = 100 - kept(100 - p.noticeOther);
  c.noiseCentipawns = kept(p.noiseCentipawns);
  return c;
}

int percent() { return int(std::uniform_int_distribution<int>(0, 99)(Generator)); }

// Rounded to the nearer whole either way, so a falling column reaches the next row's value too.
int blend(int low, int high, int at, int span) { return low + int(std::lround(double(high - low) * at / span)); }

// Centipawns in the search's units.
Value from_centipawns(int cp) { return Value(cp * int(PawnValueMidgame) / 100); }

// A move a player of any strength looks at first.
bool is_natural(const Position& pos, Move m, const CheckInfo& ci) {
  const Color us = pos.side_to_move();
  const Square from = move_from(m);
  const PieceType moving = pos.type_of_piece_on(from);
  if (move_is_promotion(m) || move_is_castle(m) || pos.move_is_check(m, ci))
    return true;
  if (pos.move_is_capture(m))
    return pos.see_sign(m) >= 0;
  if ((moving == Knight || moving == Bishop) && relative_rank(us, from) == Rank1)
    return true;
  return moving != Pawn && (pos.attackers_to(from) & pos.pieces_of_color(opposite_color(us)));
}

// The value seen by looking only at the position right after the move: its own capture
// counts, the reply is not seen. A move giving check is judged by its exchanges instead.
Value peek_after(SearchThread& th, Position& pos, Move m, bool givesCheck, Value exchanges) {
  if (givesCheck)
    return exchanges;
  StateInfo st;
  pos.do_move(m, st);
  EvalInfo ei;
  const Value v = -evaluate(pos, ei, th.evalTables, Control.Weights);
  pos.undo_move(m);
  return v;
}

enum class Look { MoveOnly, Exchanges, Search };

}  // namespace

StrengthProfile strength_profile(int elo) {
  const auto first = std::begin(Profiles);
  const auto last = std::end(Profiles) - 1;
  if (elo <= first->elo)
    return *first;
  if (elo >= last->elo)
    return *last;
  const auto high = std::find_if(first, last, [elo](const StrengthProfile& p) { return p.elo >= elo; });
  if (high->elo == elo)
    return *high;
  const StrengthProfile& low = *(high - 1);
  const int at = elo - low.elo, span = high->elo - low.elo;
  return {elo,
          blend(low.depth, high->depth, at, span),
          blend(low.depthWhenBehind, high->depthWhenBehind, at, span),
          low.book && high->book,
          blend(low.movePeekShare, high->movePeekShare, at, span),
          blend(low.exchangePeekShare, high->exchangePeekShare, at, span),
          blend(low.noticeNatural, high->noticeNatural, at, span),
          blend(low.noticeOther, high->noticeOther, at, span),
          blend(low.noiseCentipawns, high->noiseCentipawns, at, span),
          blend(low.errorsKeptWhenBehind, high->errorsKeptWhenBehind, at, span),
          blend(low.blunderCheckWhenBehind, high->blunderCheckWhenBehind, at, span)};
}

int strength_rung_count() { return int(std::size(Profiles)); }

const StrengthProfile& strength_rung(int i) { return Profiles[i]; }

void seed_strength(uint64_t seed) { Generator.seed(seed); }

StrengthModel::StrengthModel(int elo) : level(strength_profile(std::clamp(elo, StrengthEloMin, StrengthEloMax))) {}

void StrengthModel::take_quick_scores(const RootMoveList& rml) {
  quickCount = std::min(rml.size(), Capacity);
  for (int i = 0; i < quickCount; ++i) {
    quickMoves[i] = rml[i].move;
    quickScores[i] = rml[i].score;
  }
}

int StrengthModel::depth_after_quick_scores(Value quickBest) const {
  return quickBest <= -from_centipawns(BehindCentipawns) ? level.depthWhenBehind : level.depth;
}

Value StrengthModel::quick_score(Move m) const {
  for (int i = 0; i < quickCount; ++i)
    if (quickMoves[i] == m)
      return quickScores[i];
  return -ValueInfinite;
}

Move StrengthModel::choose(SearchThread& th, Position& pos, const RootMoveList& rml) {
  // 1. How this move is looked at: the same glance for every candidate, as a player would;
  //    with more care when the search says the side is already well behind.
  const Value best = rml[0].score;
  const bool behind = best <= -from_centipawns(BehindCentipawns);
  const StrengthProfile p = behind ? careful(level) : level;
  // Drawn only for a row that does not always check, so the others' choices stay as they were.
  const bool checksBlunders =
      behind && (level.blunderCheckWhenBehind >= 100 || percent() < level.blunderCheckWhenBehind);
  const int draw = percent();
  const Look look = draw < p.movePeekShare           ? Look::MoveOnly
      : draw < p.movePeekShare + p.exchangePeekShare ? Look::Exchanges
                                                     : Look::Search;
  CheckInfo ci;
  ci.check(pos);
  std::normal_distribution<double> misjudgement(0.0, double(from_centipawns(p.noiseCentipawns)));

  // 2. The best-looking move among those noticed; when none is, among all of them.
  for (int pass = 0; pass < 2; ++pass) {
    Move chosen = MoveNone;
    double chosenValue = 0;
    for (int i = 0; i < rml.size(); ++i) {
      const Move m = rml[i].move;
      const bool natural = is_natural(pos, m, ci);
      if (pass == 0 && percent() >= (natural ? p.noticeNatural : p.noticeOther))
        continue;
      // Moves after the first were only proved no better than it by the search.
      const Value exchanges = quick_score(m);
      const Value searched = i == 0 ? best : std::min(exchanges, best);
      if (checksBlunders && searched <= best - from_centipawns(BlunderCentipawns))
        continue;
      const Value seen = look == Look::Search ? searched
          : look == Look::Exchanges           ? exchanges
                                              : peek_after(th, pos, m, pos.move_is_check(m, ci), exchanges);
      const double value = double(seen) + (p.noiseCentipawns ? misjudgement(Generator) : 0.0);
      if (chosen == MoveNone || value > chosenValue) {
        chosen = m;
        chosenValue = value;
      }
    }
    if (chosen != MoveNone)
      return chosen;
  }
  return rml[0].move;
}
