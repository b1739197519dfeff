// Writes one of the engine's constant tables as a C++ source file, computed by the code that
// built it at start-up, so the program need not build it each time it starts.
//
//   gen_engine_tables slider_attacks <file.cpp>   rook and bishop attack blocks
//   gen_engine_tables kpk_bitbase <file.cpp>      king and pawn against king bitbase
//
// The build runs it (engine/core/CMakeLists.txt) unless VARNOK_TABLES_AT_STARTUP leaves the
// tables to the engine's start-up; tests compare the tables the engine reads with what the
// same code computes at run time.

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/core/bitboard.h"
#include "engine/eval/bitbase.h"

namespace {

constexpr int ValuesPerLine = 8;

void write_array(std::FILE* out, const char* declaration, const uint64_t* values, int count, bool hex) {
  std::fprintf(out, "%s = {", declaration);
  for (int i = 0; i < count; ++i)
    std::fprintf(out, hex ? "%s0x%" PRIx64 "," : "%s%" PRIu64 ",", i % ValuesPerLine ? " " : "\n  ", values[i]);
  std::fprintf(out, "\n};\n");
}

Bitboard RookAttacks[RookAttackCount];
Bitboard BishopAttacks[BishopAttackCount];
uint8_t Bitbase[KPKBitbaseSize];
uint64_t BitbaseValues[KPKBitbaseSize];

void write_slider_attacks(std::FILE* out) {
  build_slider_attacks(RookAttacks, BishopAttacks);
  std::fprintf(out, "#include \"engine/core/bitboard.h\"\n\n");
  write_array(out, "const Bitboard RAttacks[RookAttackCount]", RookAttacks, RookAttackCount, true);
  write_array(out, "const Bitboard BAttacks[BishopAttackCount]", BishopAttacks, BishopAttackCount, true);
}

void write_kpk_bitbase(std::FILE* out) {
  generate_kpk_bitbase(Bitbase);
  for (int i = 0; i < KPKBitbaseSize; ++i)
    BitbaseValues[i] = Bitbase[i];
  std::fprintf(out, "#include \"engine/eval/bitbase.h\"\n\n");
  write_array(out, "const uint8_t KPKBitbase[KPKBitbaseSize]", BitbaseValues, KPKBitbaseSize, false);
}

struct Table {
  const char* name;
  void (*write)(std::FILE* out);
};

constexpr Table Tables[] = {
    {"slider_attacks", write_slider_attacks},
    {"kpk_bitbase", write_kpk_bitbase},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <table> <output.cpp>\n", argv[0]);
    return 2;
  }
  for (const Table& table : Tables) {
    if (std::strcmp(argv[1], table.name) != 0)
      continue;
    init_direction_table();
    init_bitboards();
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
      std::perror(argv[2]);
      return 1;
    }
    std::fprintf(out, "// Written by tools/gen_engine_tables.cpp when the engine is built.\n");
    table.write(out);
    return std::fclose(out) == 0 ? 0 : 1;
  }
  std::fprintf(stderr, "%s: no table named %s\n", argv[0], argv[1]);
  return 2;
}
