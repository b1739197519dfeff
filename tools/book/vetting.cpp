#include "tools/book/vetting.h"

#include <algorithm>
#include <sstream>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/uci_command.h"

namespace {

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

SearchResult search_position(const std::string& fen, int depth) {
  UCI_Command().Execute("position fen " + fen);
  return read_reply(UCI_Command().Execute("go depth " + std::to_string(depth)));
}

}  // namespace

std::optional<int> MoveVetter::value_after(const std::string& fen, Move m) const {
  Position pos(fen, 0);
  StateInfo state;
  pos.do_move(m, state);

  MoveStack replies[MaxMovesPerPosition];
  if (generate_moves(pos, replies) == replies) return pos.is_check() ? MateCentipawns : 0;

  const std::optional<int> reply = search_position(pos.to_fen(), depth).value;
  if (!reply) return std::nullopt;
  return -*reply;
}

std::optional<std::vector<MoveVerdict>> MoveVetter::vet(const std::string& fen, const std::vector<Move>& moves) const {
  // The searches after the moves reuse what the first one put into the table.
  UCI_Command().Execute("ucinewgame");
  UCI_Command().Execute("setoption name Clear Hash");
  const SearchResult engine = search_position(fen, depth + 1);
  if (!engine.value) return std::nullopt;
  int best = *engine.value;

  std::vector<MoveVerdict> verdicts;
  for (Move m : moves) {
    // The engine's own choice is worth what its search said.
    const std::optional<int> value = move_to_string(m) == engine.move ? engine.value : value_after(fen, m);
    if (!value) return std::nullopt;
    verdicts.push_back({m, *value, false});
    best = std::max(best, *value);
  }
  for (MoveVerdict& verdict : verdicts) verdict.kept = verdict.value >= best - margin;
  return verdicts;
}
