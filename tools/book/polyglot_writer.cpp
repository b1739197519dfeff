#include "tools/book/polyglot_writer.h"

#include <algorithm>
#include <fstream>
#include <tuple>

namespace {

// Origin and target squares: the engine's lowest twelve bits are the format's move.
constexpr int SquaresMask = 0xFFF;

void put_big_endian(std::ofstream& out, uint64_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out.put(char((value >> shift) & 0xFF));
}

}  // namespace

bool write_polyglot_book(const std::string& path, std::vector<PolyglotEntry> entries, std::string& error) {
  // Ties of key and weight are broken by the move so that equal input gives equal files.
  std::sort(entries.begin(), entries.end(), [](const PolyglotEntry& a, const PolyglotEntry& b) {
    return std::make_tuple(a.key, -int(a.weight), a.move & SquaresMask) <
           std::make_tuple(b.key, -int(b.weight), b.move & SquaresMask);
  });

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const PolyglotEntry& entry : entries) {
    put_big_endian(out, entry.key, 8);
    put_big_endian(out, uint64_t(entry.move & SquaresMask), 2);
    put_big_endian(out, entry.weight, 2);
    put_big_endian(out, 0, 4);
  }
  out.close();
  if (!out) {
    error = path + ": cannot be written";
    return false;
  }
  return true;
}
