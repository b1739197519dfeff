#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/bitboard.h"
#include "engine/eval/bitbase.h"
#include "engine/protocol/application.h"

namespace {

class KPKBitbaseTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }
};

Square sq(const char* name) { return make_square(File(name[0] - 'a'), Rank(name[1] - '1')); }

struct ProbeCase {
  const char *wk, *bk, *p;
  Color stm;
  bool win;
};

TEST_F(KPKBitbaseTest, KnownPositions) {
  const ProbeCase cases[] = {
    // White's king in the corner walls in its own pawn.
    {"a8", "c7", "a7", White, false},
    {"a8", "c8", "a7", White, false},
    // The same with a knight's pawn promotes.
    {"a8", "c7", "b7", White, true},
    // Pawn on the seventh, promotion square out of the defender's reach.
    {"e1", "h1", "c7", White, true},
    {"b6", "e8", "c7", White, true},
    // Black to move next to an undefended pawn takes it.
    {"h1", "d5", "d4", Black, false},
    {"a1", "c3", "b3", Black, false},
    // The defender in front of a rook pawn holds it for either side to move.
    {"a5", "a8", "a4", White, false},
    {"a5", "a8", "a4", Black, false},
    {"b6", "a8", "a6", White, false},
    {"c6", "a8", "a5", Black, false},
    // Opposition in front of the pawn; from the sixth rank it wins either way.
    {"d5", "d7", "d4", Black, true},
    {"d5", "d7", "d4", White, false},
    {"d6", "d8", "d5", White, true},
    {"d6", "d8", "d5", Black, true},
    // Invalid: overlapping pieces, adjacent kings, the defender in check on White's move.
    {"d4", "d4", "c2", White, false},
    {"c2", "h8", "c2", Black, false},
    {"e4", "e5", "a2", Black, false},
    {"e4", "e5", "a2", White, false},
    {"h1", "d5", "c4", White, false},
  };
  for (const ProbeCase& c : cases)
    EXPECT_EQ(probe_kpk(sq(c.wk), sq(c.bk), sq(c.p), c.stm), c.win)
        << c.wk << " " << c.bk << " " << c.p << (c.stm == White ? " w" : " b");
}

// A slow solver over real king and pawn moves, independent of the retrograde
// passes: win_within(d) asks whether White promotes safely (or mates) within d
// plies. Results are memoised as the largest refuted and smallest proven depth.
class KPKSolver {
public:
  static constexpr int MaxPlies = 64;

  bool white_wins(Square wk, Square bk, Square p, Color stm) { return win_within(wk, bk, p, stm, MaxPlies); }

private:
  std::vector<int8_t> provenAt = std::vector<int8_t>(2 * 64 * 64 * 64, MaxPlies + 1);
  std::vector<int8_t> refutedAt = std::vector<int8_t>(2 * 64 * 64 * 64, -1);

  static bool adjacent(Square a, Square b) { return square_distance(a, b) == 1; }

  static bool pawn_attacks(Square p, Square s) {
    return square_rank(s) == square_rank(p) + 1 && file_distance(p, s) == 1;
  }

  static bool on_board(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

  template<typename F>
  static void for_each_king_step(Square k, F visit) {
    for (int df = -1; df <= 1; ++df)
      for (int dr = -1; dr <= 1; ++dr)
        if ((df || dr) && on_board(square_file(k) + df, square_rank(k) + dr))
          visit(make_square(File(square_file(k) + df), Rank(square_rank(k) + dr)));
  }

  // A promoted queen or rook on q stalemates the defender unless he has a free square.
  static bool promotion_wins(Square wk, Square bk, Square q) {
    if (adjacent(bk, q) && !adjacent(wk, q))
      return false;
    for (int slides : {0, 1}) {  // queen, then rook
      bool checks = square_file(q) == square_file(bk) || square_rank(q) == square_rank(bk)
                    || (!slides && file_distance(q, bk) == rank_distance(q, bk));
      bool escape = false;
      for_each_king_step(bk, [&](Square s) {
        bool sameLine = square_file(q) == square_file(s) || square_rank(q) == square_rank(s)
                        || (!slides && file_distance(q, s) == rank_distance(q, s));
        // Lines from q through the defender's square are blocked only by the white king.
        bool covered = s == q ? adjacent(wk, q) : sameLine && !blocked(q, s, wk);
        if (!covered && !adjacent(wk, s))
          escape = true;
      });
      if (checks || escape)
        return true;
    }
    return false;
  }

  static bool blocked(Square from, Square to, Square blocker) {
    int df = (square_file(to) > square_file(from)) - (square_file(to) < square_file(from));
    int dr = (square_rank(to) > square_rank(from)) - (square_rank(to) < square_rank(from));
    for (int f = square_file(from) + df, r = square_rank(from) + dr; make_square(File(f), Rank(r)) != to; f += df, r += dr)
      if (make_square(File(f), Rank(r)) == blocker)
        return true;
    return false;
  }

  bool win_within(Square wk, Square bk, Square p, Color stm, int plies) {
    int key = ((stm * 64 + wk) * 64 + bk) * 64 + p;
    if (provenAt[key] <= plies)
      return true;
    if (refutedAt[key] >= plies || plies == 0)
      return false;

    bool win = stm == White ? white_move_wins(wk, bk, p, plies) : black_move_loses(wk, bk, p, plies);
    if (win)
      provenAt[key] = int8_t(plies);
    else
      refutedAt[key] = int8_t(plies);
    return win;
  }

  bool white_move_wins(Square wk, Square bk, Square p, int plies) {
    Square push = p + 8;
    if (push != wk && push != bk) {
      if (square_rank(push) == Rank8) {
        if (promotion_wins(wk, bk, push))
          return true;
      } else if (win_within(wk, bk, push, Black, plies - 1))
        return true;
      Square jump = push + 8;
      if (square_rank(p) == Rank2 && jump != wk && jump != bk && win_within(wk, bk, jump, Black, plies - 1))
        return true;
    }
    bool win = false;
    for_each_king_step(wk, [&](Square s) {
      if (!win && s != p && !adjacent(s, bk))
        win = win_within(s, bk, p, Black, plies - 1);
    });
    return win;
  }

  bool black_move_loses(Square wk, Square bk, Square p, int plies) {
    bool anyMove = false, escapes = false;
    for_each_king_step(bk, [&](Square s) {
      if (escapes || adjacent(s, wk) || pawn_attacks(p, s))
        return;
      anyMove = true;
      escapes = s == p || !win_within(wk, s, p, White, plies - 1);
    });
    // No move at all: mate when the pawn gives check, stalemate otherwise.
    return anyMove ? !escapes : pawn_attacks(p, bk);
  }
};

TEST_F(KPKBitbaseTest, AgreesWithIndependentSolver) {
  KPKSolver solver;
  std::srand(12345);
  int compared = 0;
  while (compared < 4000) {
    Square wk = Square(std::rand() % 64), bk = Square(std::rand() % 64);
    Square p = make_square(File(std::rand() % 4), Rank(1 + std::rand() % 6));
    Color stm = Color(std::rand() % 2);
    bool invalid = wk == bk || wk == p || bk == p || square_distance(wk, bk) == 1
                   || (stm == White && square_rank(bk) == square_rank(p) + 1 && file_distance(bk, p) == 1);
    if (invalid) {
      EXPECT_FALSE(probe_kpk(wk, bk, p, stm));
      continue;
    }
    ++compared;
    EXPECT_EQ(probe_kpk(wk, bk, p, stm), solver.white_wins(wk, bk, p, stm))
        << "wk " << wk << " bk " << bk << " p " << p << " stm " << stm;
  }
}

// Guards the whole table against silent changes of the generator.
TEST_F(KPKBitbaseTest, SetBitCount) {
  int bits = 0;
  for (uint8_t byte : KPKBitbase)
    bits += BitCount8Bit[byte];
  EXPECT_EQ(bits, 111282);
}

}  // namespace
