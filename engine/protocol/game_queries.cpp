/*
 * Looks a verb up in a table by exact match and runs the function paired with it.
 */
#include "engine/protocol/game_queries.h"

#include "engine/protocol/book_probe.h"
#include "engine/protocol/game_outcome.h"
#include "engine/protocol/legal_moves_command.h"
#include "engine/protocol/pgn_text.h"
#include "engine/protocol/san_command.h"

namespace {

const struct {
  const char* verb;
  void (*handler)(UCI_Command&);
} GameQueries[] = {
    {"outcome", print_outcome},
    {"bookmove", print_book_move},
    {"pgn", print_pgn_movetext},
    {"legalmoves", list_legal_moves},
    {"san", write_san},
    {"fromsan", read_san},
};

}  // namespace

bool handle_game_query(const std::string& verb, UCI_Command& channel) {
  for (const auto& query : GameQueries)
    if (verb == query.verb) {
      // The handler writes its own reply to the channel; true tells the caller that the verb was
      // known, not how the query turned out.
      query.handler(channel);
      return true;
    }
  return false;
}
