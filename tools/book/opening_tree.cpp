#include "tools/book/opening_tree.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/position.h"
#include "engine/search/book.h"
#include "engine/core/san_reading.h"

namespace {

// One move of a line as it will be counted.
struct Step {
  Key key;
  Move move;
  std::string fen;
  int ply;

  bool operator<(const Step& other) const { return std::tie(key, move) < std::tie(other.key, other.move); }
  bool operator==(const Step& other) const { return key == other.key && move == other.move; }
};

}  // namespace

bool OpeningTree::add_line(const OpeningLine& line, int maxPlies, std::string& error) {
  Position pos(StartPosition, 0);
  // Every made move keeps its own record alive until the walk ends.
  std::vector<StateInfo> states(line.moves.size());
  std::vector<Step> steps;

  for (size_t ply = 0; ply < line.moves.size(); ply++) {
    const Move m = move_from_san(pos, line.moves[ply]);
    if (m == MoveNone) {
      error = line.origin + ": \"" + line.moves[ply] + "\" (move " + std::to_string(ply / 2 + 1) + " of " +
              line.name + ") is no legal move in " + pos.to_fen();
      return false;
    }
    // The book format has no room for the engine's promotion codes, and readers play none.
    if (int(ply) < maxPlies && !move_is_promotion(m)) steps.push_back({Book::book_key(pos), m, pos.to_fen(), int(ply)});
    pos.do_move(m, states[ply]);
  }

  // A line counts once through each of its moves, even if it passes a position twice.
  std::stable_sort(steps.begin(), steps.end());
  steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
  for (const Step& step : steps) {
    TreePosition& node = tree[step.key];
    if (node.fen.empty() || step.ply < node.ply) {
      node.fen = step.fen;
      node.ply = step.ply;
    }
    node.lines[step.move]++;
  }
  return true;
}
