/*
 * Drives the engine through its text commands and picks the answers out of the replies. Both
 * questions reset the engine and set the position, then set MultiPV themselves, so neither depends
 * on what the other left there. One reads the info lines of the reply, the other only its
 * bestmove.
 */
#include "tools/puzzles/engine_probe.h"

#include <map>
#include <sstream>

#include "engine/protocol/uci_command.h"
#include "engine/search/strength.h"

namespace {

void new_search(const std::string& position) {
  UCI_Command().Execute("ucinewgame");
  UCI_Command().Execute("setoption name Clear Hash");
  UCI_Command().Execute("position " + position);
}

// An "info ... multipv K score cp X|mate N ... pv M ..." line; false for other lines.
bool read_line(const std::string& line, int& index, ScoredMove& scored) {
  std::istringstream in(line);
  std::string word;
  if (!(in >> word) || word != "info") return false;
  bool hasScore = false, hasMove = false;
  // A line without multipv counts as the first.
  index = 1;
  while (in >> word) {
    if (word == "multipv")
      in >> index;
    else if (word == "score") {
      std::string kind;
      int amount = 0;
      in >> kind >> amount;
      // "cp 23" becomes {23, 0} and "mate -3" becomes {0, -3}; another kind leaves hasScore false,
      // so the line is rejected.
      scored.score = kind == "mate" ? EngineScore{0, amount} : EngineScore{amount, 0};
      hasScore = kind == "cp" || kind == "mate";
    } else if (word == "pv")
      hasMove = bool(in >> scored.move);
  }
  return hasScore && hasMove;
}

}  // namespace

std::vector<ScoredMove> best_moves(const std::string& position, int depth, int lines) {
  new_search(position);
  UCI_Command().Execute("setoption name MultiPV value " + std::to_string(lines));
  const std::string reply = UCI_Command().Execute("go depth " + std::to_string(depth));
  // The last line of each index is that of the deepest iteration.
  std::map<int, ScoredMove> byIndex;
  std::istringstream in(reply);
  for (std::string line; std::getline(in, line);) {
    int index;
    ScoredMove scored;
    if (read_line(line, index, scored)) byIndex[index] = scored;
  }
  std::vector<ScoredMove> result;
  // The map runs by index, which puts the best line first.
  for (const auto& entry : byIndex) result.push_back(entry.second);
  return result;
}

std::string level_move(const std::string& position, int elo, uint64_t seed) {
  new_search(position);
  UCI_Command().Execute("setoption name MultiPV value 1");
  // Must come before the go command, whose choice draws on the seed.
  seed_strength(seed);
  std::istringstream in(UCI_Command().Execute("go elo " + std::to_string(elo)));
  for (std::string word; in >> word;)
    if (word == "bestmove" && in >> word) return word;
  return "";
}
