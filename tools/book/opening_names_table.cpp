/*
 * Replays each line's moves on a board from the start position and files the line in a map under
 * the key of its final position. The map's order then gives the sorted rows. The text is built
 * only once every line has been read, so a bad move leaves the table untouched.
 */
#include "tools/book/opening_names_table.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/core/position.h"
#include "engine/core/san_reading.h"
#include "game/opening_names.h"

namespace {

struct Named {
  size_t plies;
  const OpeningLine* line;
};

}  // namespace

bool opening_names_table(const std::vector<OpeningLine>& lines, std::string& table, std::string& error) {
  std::map<uint64_t, Named> byPosition;
  size_t deepest = 0;
  for (const OpeningLine& line : lines) {
    Position pos(StartPosition, 0);
    std::vector<StateInfo> states(line.moves.size());
    for (size_t ply = 0; ply < line.moves.size(); ply++) {
      const Move m = move_from_san(pos, line.moves[ply]);
      if (m == MoveNone) {
        error = line.origin + ": \"" + line.moves[ply] + "\" is no legal move in " + pos.to_fen();
        return false;
      }
      pos.do_move(m, states[ply]);
    }
    deepest = std::max(deepest, line.moves.size());
    const auto [named, added] = byPosition.try_emplace(OpeningKey(pos.to_fen()), Named{line.moves.size(), &line});
    // A 5-ply line replaces a 7-ply one, but a second 5-ply line does not.
    if (!added && line.moves.size() < named->second.plies) named->second = Named{line.moves.size(), &line};
  }
  table = "deepest " + std::to_string(deepest) + "\n";
  for (const auto& [key, named] : byPosition) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", (unsigned long long)key);
    table += std::string(hex) + "\t" + named.line->eco + "\t" + named.line->name + "\n";
  }
  return true;
}
