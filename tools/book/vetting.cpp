#include "tools/book/vetting.h"

#include <algorithm>
#include <sstream>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/uci_command.h"

namespace {

// How much deeper a move found clearly worse is searched again, together with the best
// one, before it is dropped: shallow values of sound moves scatter by about the margin.
constexpr int ConfirmationPlies = 2;

struct SearchResult {
  std::optional<int> value;  // centipawns for the side to move
  std::string move;          // the engine's choice as coordinate text
};

// Reads the last score ("score cp 23", "score mate -3") and the "bestmove" of a reply.
SearchResult read_reply(const std::string& reply) {
  SearchResult result;
  std::istringstream in(reply);
  for (std::string word; in >> word;) {
    if (word == "bestmove") {
      in >> result.move;
      continue;
    }
    if (word != "score") continue;
    std::string kind;
    int amount;
    if (!(in >> kind >> amount)) break;
    if (kind == "cp")
      result.value = amount;
    else if (kind == "mate")
      result.value = amount > 0 ? MateCentipawns - amount : -MateCentipawns - amount;
  }
  return result;
}

// Every search starts from a new game and an empty table, so that its result does not
// depend on what was searched before.
SearchResult search_position(const std::string& fen, int depth) {
  UCI_Command().Execute("ucinewgame");
  UCI_Command().Execute("setoption name Clear Hash");
  UCI_Command().Execute("position fen " + fen);
  return read_reply(UCI_Command().Execute("go depth " + std::to_string(depth)));
}

}  // namespace

std::optional<int> MoveVetter::value_after(const std::string& fen, Move m, int searchDepth) const {
  Position pos(fen, 0);
  StateInfo state;
  pos.do_move(m, state);

  MoveStack replies[MaxMovesPerPosition];
  if (generate_moves(pos, replies) == replies) return pos.is_check() ? MateCentipawns : 0;

  const std::optional<int> reply = search_position(pos.to_fen(), searchDepth).value;
  if (!reply) return std::nullopt;
  return -*reply;
}

std::optional<std::vector<MoveVerdict>> MoveVetter::vet(const std::string& fen, const std::vector<Move>& moves) const {
  const Position pos(fen, 0);
  const Move choice = move_from_string(pos, search_position(fen, depth).move);
  if (!move_is_legal(pos, choice)) return std::nullopt;

  // The engine's choice is measured like the book moves, from the position after it: its
  // root score reaches one ply less far and is not comparable.
  std::vector<Move> measured = moves;
  if (std::find(moves.begin(), moves.end(), choice) == moves.end()) measured.push_back(choice);

  std::vector<MoveVerdict> verdicts;
  for (Move m : measured) {
    const std::optional<int> value = value_after(fen, m, depth);
    if (!value) return std::nullopt;
    verdicts.push_back({m, *value, true});
  }
  const MoveVerdict best = *std::max_element(
      verdicts.begin(), verdicts.end(), [](const MoveVerdict& a, const MoveVerdict& b) { return a.value < b.value; });
  verdicts.resize(moves.size());

  std::optional<int> deepBest;
  for (MoveVerdict& verdict : verdicts) {
    if (verdict.value >= best.value - margin) continue;
    if (!deepBest) deepBest = value_after(fen, best.move, depth + ConfirmationPlies);
    const std::optional<int> deepValue = value_after(fen, verdict.move, depth + ConfirmationPlies);
    if (!deepBest || !deepValue) return std::nullopt;
    verdict.value = *deepValue;
    verdict.kept = *deepValue >= *deepBest - margin;
  }
  return verdicts;
}
