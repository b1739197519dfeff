// Finds the slider index multipliers of engine/core/slider_multipliers.cpp.
//
// The index of an occupancy is (lo(occ) * lo(mult) ^ hi(occ) * hi(mult)) >> shift in 32-bit
// arithmetic, so that a 32-bit processor needs no 64-bit product. A multiplier is good when
// no two subsets of the square's mask with different attack sets share an index; the block
// has exactly one entry per subset, so the search has no spare room. Candidates are sparse
// random words (three draws and-ed together), which is what makes such multipliers likely.
//
// Build and run from the project root:
//   g++ -std=c++17 -O2 -o /tmp/find_sliding_multipliers tools/find_sliding_multipliers.cpp
//   /tmp/find_sliding_multipliers > engine/core/slider_multipliers.cpp
// The table goes to standard output, search figures to standard error.

#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

struct Step {
  int file, rank;
};

const Step RookSteps[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
const Step BishopSteps[4] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// Rows that are kept as they are; the search only verifies them.
struct FixedRow {
  int square;
  uint64_t rook, bishop;
};

const FixedRow FixedRows[] = {
  {0, 0xD7445CDEC88002C0ULL, 0x54142844C6A22981ULL},   // a1
  {1, 0xD0A505C1F2001722ULL, 0x710358A6EA25C19EULL},   // b1
  {28, 0x3C9E0037264FFFA6ULL, 0x3602420842208C00ULL},  // e4
  {63, 0x5AC08A4735370479ULL, 0xDC01F6DCA4BEBBDCULL},  // h8
};

bool on_board(int f, int r) { return f >= 0 && f < 8 && r >= 0 && r < 8; }

// The edge square at the end of each ray never changes the attack set.
uint64_t relevant_mask(int s, const Step steps[4]) {
  uint64_t mask = 0;
  for (int d = 0; d < 4; ++d)
    for (int f = s % 8 + steps[d].file, r = s / 8 + steps[d].rank;
         (!steps[d].file || (f > 0 && f < 7)) && (!steps[d].rank || (r > 0 && r < 7));
         f += steps[d].file, r += steps[d].rank)
      mask |= 1ULL << (r * 8 + f);
  return mask;
}

uint64_t attacks(int s, uint64_t occupied, const Step steps[4]) {
  uint64_t result = 0;
  for (int d = 0; d < 4; ++d)
    for (int f = s % 8 + steps[d].file, r = s / 8 + steps[d].rank; on_board(f, r);
         f += steps[d].file, r += steps[d].rank) {
      result |= 1ULL << (r * 8 + f);
      if (occupied >> (r * 8 + f) & 1)
        break;
    }
  return result;
}

unsigned fold_index(uint64_t occupied, uint64_t mult, int shift) {
  uint32_t lo = uint32_t(occupied) * uint32_t(mult);
  uint32_t hi = uint32_t(occupied >> 32) * uint32_t(mult >> 32);
  return (lo ^ hi) >> shift;
}

// One square's subsets and their attack sets, plus a scratch table stamped per try.
class Square {
 public:
  Square(int s, const Step steps[4]) {
    uint64_t mask = relevant_mask(s, steps);
    bits_ = __builtin_popcountll(mask);
    uint64_t subset = 0;
    do {  // every subset of the mask, in carry-rippler order
      occupancies_.push_back(subset);
      attacks_.push_back(attacks(s, subset, steps));
      subset = (subset - mask) & mask;
    } while (subset);
    table_.resize(occupancies_.size());
    stamp_.assign(occupancies_.size(), 0);
  }

  int shift() const { return 32 - bits_; }

  bool works(uint64_t mult) {
    ++tries_;
    for (size_t i = 0; i < occupancies_.size(); ++i) {
      unsigned idx = fold_index(occupancies_[i], mult, shift());
      if (stamp_[idx] != tries_) {
        stamp_[idx] = tries_;
        table_[idx] = attacks_[i];
      } else if (table_[idx] != attacks_[i])
        return false;
    }
    return true;
  }

  uint64_t tries() const { return tries_; }

 private:
  int bits_;
  std::vector<uint64_t> occupancies_, attacks_, table_;
  std::vector<uint64_t> stamp_;
  uint64_t tries_ = 0;
};

struct Result {
  uint64_t mult[64];
  int shift[64];
  uint64_t tries;
};

Result search(const char* name, const Step steps[4], bool rook, std::mt19937_64& rng) {
  Result result{};
  for (int s = 0; s < 64; ++s) {
    Square square(s, steps);
    result.shift[s] = square.shift();
    uint64_t fixed = 0;
    for (const FixedRow& row : FixedRows)
      if (row.square == s)
        fixed = rook ? row.rook : row.bishop;
    if (fixed) {
      if (!square.works(fixed)) {
        std::fprintf(stderr, "%s multiplier of square %d does not work\n", name, s);
        std::exit(1);
      }
      result.mult[s] = fixed;
      continue;
    }
    uint64_t mult;
    do
      mult = rng() & rng() & rng();
    while (!square.works(mult));
    result.mult[s] = mult;
    result.tries += square.tries();
    std::fprintf(stderr, "%s square %2d: %" PRIu64 " tries\n", name, s, square.tries());
  }
  return result;
}

void print_table(const char* type, const char* name, const uint64_t values[64]) {
  std::printf("const %s %s[64] = {\n", type, name);
  for (int s = 0; s < 64; ++s)
    std::printf("%s0x%016" PRIX64 "ULL%s", s % 4 ? " " : "  ", values[s], s == 63 ? "\n" : s % 4 == 3 ? ",\n" : ",");
  std::printf("};\n\n");
}

void print_shifts(const char* name, const int values[64]) {
  std::printf("const int %s[64] = {\n", name);
  for (int s = 0; s < 64; ++s)
    std::printf("%s%d%s", s % 8 ? " " : "  ", values[s], s == 63 ? "\n" : s % 8 == 7 ? ",\n" : ",");
  std::printf("};\n");
}

}  // namespace

int main() {
  std::mt19937_64 rng(20260101);
  auto start = std::chrono::steady_clock::now();
  Result rook = search("rook", RookSteps, true, rng);
  Result bishop = search("bishop", BishopSteps, false, rng);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "rook: %" PRIu64 " tries, bishop: %" PRIu64 " tries, %.1f s\n", rook.tries, bishop.tries,
               seconds);

  std::printf("#include \"engine/core/bitboard.h\"\n\n");
  std::printf("// Generated by tools/find_sliding_multipliers.cpp. With the folded 32-bit index, no two\n");
  std::printf("// occupancies of a square's mask with different attack sets share an index.\n\n");
  print_table("uint64_t", "RMult", rook.mult);
  print_table("uint64_t", "BMult", bishop.mult);
  std::printf("// 32 minus the number of squares in the square's relevant occupancy mask.\n");
  print_shifts("RShift", rook.shift);
  std::printf("\n");
  print_shifts("BShift", bishop.shift);
  return 0;
}
