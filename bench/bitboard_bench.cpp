// Speed of the bitboard primitives on the hot paths: slider lookups, bit scans and
// population counts. Prints nanoseconds per operation; the checksum keeps the work alive.

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/core/bitboard.h"
#include "engine/protocol/application.h"

namespace {

constexpr int Boards = 4096;
constexpr int Rounds = 2000;

// work() does opsPerRound operations and returns a checksum.
template <typename Work>
void measure(const char* name, double opsPerRound, Work work) {
  auto start = std::chrono::steady_clock::now();
  uint64_t checksum = 0;
  for (int round = 0; round < Rounds; ++round)
    checksum += work();
  double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-22s %6.2f ns/op  (checksum %016llx)\n", name, ns / (Rounds * opsPerRound),
              (unsigned long long)checksum);
}

}  // namespace

int main() {
  Application::initialize();

  // Middlegame-like occupancies: about a third of the squares taken.
  std::mt19937_64 rng(5);
  std::vector<Bitboard> boards(Boards);
  std::vector<Square> squares(Boards);
  for (int i = 0; i < Boards; ++i) {
    boards[i] = rng() & (rng() | rng()) & rng();
    squares[i] = Square(rng() % 64);
  }

  measure("rook_attacks_bb", Boards, [&] {
    Bitboard sum = 0;
    for (int i = 0; i < Boards; ++i)
      sum ^= rook_attacks_bb(squares[i], boards[i]);
    return sum;
  });
  measure("bishop_attacks_bb", Boards, [&] {
    Bitboard sum = 0;
    for (int i = 0; i < Boards; ++i)
      sum ^= bishop_attacks_bb(squares[i], boards[i]);
    return sum;
  });
  measure("queen_attacks_bb", Boards, [&] {
    Bitboard sum = 0;
    for (int i = 0; i < Boards; ++i)
      sum ^= queen_attacks_bb(squares[i], boards[i]);
    return sum;
  });
  int bits = 0;
  for (Bitboard b : boards)
    bits += count_1s(b);
  measure("pop_1st_bit", bits, [&] {
    uint64_t sum = 0;
    for (int i = 0; i < Boards; ++i)
      for (Bitboard b = boards[i]; b;)
        sum += pop_1st_bit(&b);
    return sum;
  });
  measure("count_1s", Boards, [&] {
    uint64_t sum = 0;
    for (int i = 0; i < Boards; ++i)
      sum += count_1s(boards[i]);
    return sum;
  });
  measure("count_1s_max_15", Boards, [&] {
    uint64_t sum = 0;
    for (int i = 0; i < Boards; ++i)
      sum += count_1s_max_15(boards[i] & 0x00FF00FF00FF00FFULL);
    return sum;
  });
  return 0;
}
