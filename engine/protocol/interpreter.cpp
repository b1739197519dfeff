#include "engine/protocol/interpreter.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/eval/eval_info.h"
#include "engine/eval/evaluate.h"
#include "engine/platform/platform.h"
#include "engine/protocol/application.h"
#include "engine/protocol/book_location.h"
#include "engine/protocol/game_queries.h"
#include "engine/protocol/go_command.h"
#include "engine/protocol/search_channel.h"
#include "engine/protocol/search_option_values.h"
#include "engine/protocol/uci_command.h"
#include "engine/protocol/ucioption.h"
#include "engine/search/perft.h"
#include "engine/search/search_control.h"
#include "engine/search/search_thread.h"
#include "engine/search/think.h"

Position RootPosition(0);

namespace {

void set_position(UCI_Command& channel) {
  std::string token;
  if (!(channel >> token))
    return;

  if (token == "startpos")
    RootPosition.from_fen(StartPosition);
  else if (token == "fen") {
    std::string fen;
    while (channel >> token && token != "moves")
      fen += token + " ";
    // A position that cannot be played would break the search: keep the old one.
    Position candidate(0);
    if (!candidate.from_fen(fen, get_option_value_bool("UCI_Chess960"))) {
      channel << note << "Illegal FEN: " << fen.substr(0, fen.find_last_not_of(' ') + 1) << endl;
      return;
    }
    RootPosition.Create(candidate, 0);
  }

  if (channel.readPos < 0)
    return;
  if (token != "moves")
    channel >> token;
  if (token != "moves")
    return;

  // One record serves every move of the command; detach() frees the position from it.
  StateInfo state;
  std::string word;
  while (channel >> word) {
    const Move move = move_from_string(RootPosition, word);
    if (move_is_legal(RootPosition, move)) {
      RootPosition.do_move(move, state);
      if (RootPosition.get_state().halfmoveClock == 0)
        RootPosition.reset_game_ply();
    } else
      channel << note << word << ": illegal move" << endl;
  }

  if (RootPosition.is_mate())
    channel << note << "mate" << endl;
  else if (RootPosition.is_check())
    channel << note << "check" << endl;
  else if (RootPosition.is_draw())
    channel << note << "draw" << endl;
  RootPosition.detach();
}

void flip_root(UCI_Command&) {
  Position copy;
  copy.Create(RootPosition, 0);
  RootPosition.flipped_copy(copy);
}

void print_evaluation(UCI_Command& channel) {
  EvalInfo ei;
  const Score incremental = RootPosition.value();
  channel << "Incremental mg: " << int(score_mg(incremental)) << "\nIncremental eg: " << int(score_eg(incremental))
          << "\nFull eval: "
          << int(evaluate(RootPosition, ei, main_thread().evalTables,
                          make_weights(RootPosition.side_to_move(), search_option_values().weights)))
          << endl;
}

void run_perft(UCI_Command& channel) {
  int plies;
  if (!(channel >> plies))
    return;
  // Any count beyond the search's own horizon is cut to it; a huge one must not overflow on the way.
  plies = std::clamp(plies, 0, PlyMax);
  Position pos;
  pos.Create(RootPosition, 0);
  const int t0 = get_system_time();
  uint64_t nodes;
  {
    SearchChannel searchChannel(channel);
    nodes = perft(pos, Depth(plies * DepthPerPly), searchChannel);
  }
  const int elapsed = time_between(t0, get_system_time());
  if (Control.AbortSearch) {
    channel << "perft stopped after " << static_cast<unsigned long long>(nodes) << " nodes" << endl;
    return;
  }
  // A run faster than the clock's resolution reports its node count as the rate.
  const uint64_t rate = elapsed > 0 ? uint64_t(nodes / (elapsed / 1000.0)) : nodes;
  channel << "\nNodes " << static_cast<unsigned long long>(nodes) << "\nTime (ms) " << elapsed << "\nNodes/second "
          << static_cast<unsigned long long>(rate) << endl;
}

void print_uci(UCI_Command& channel) {
  channel << "id name " << engine_name() << "\nid author Ostrand\n";
  print_uci_options(channel);
  channel << "uciok" << endl;
}

void new_game(UCI_Command& channel) {
  push_button(channel, "New Game");
  Position::init_piece_square_tables(get_option_value_int("Randomness"));
  RootPosition.from_fen(StartPosition);
}

// Ready means the next search starts at once: the table and threads it needs are made now.
void answer_ready(UCI_Command& channel) {
  prepare_search(search_option_values());
  channel << "readyok" << endl;
}

void print_diagram(UCI_Command& channel) {
  std::string diagram;
  RootPosition.print(diagram, MoveNone);
  channel << diagram;
}

void print_keys(UCI_Command& channel) {
  const StateInfo& st = RootPosition.get_state();
  channel << "key: " << static_cast<unsigned long long>(st.positionKey)
          << "\nmaterial key: " << static_cast<unsigned long long>(st.materialHashKey)
          << "\npawn key: " << static_cast<unsigned long long>(st.pawnHashKey) << endl;
}

}  // namespace

void set_option(UCI_Command& channel) {
  std::string token;
  if (!(channel >> token) || token != "name")
    return;
  std::string name;
  if (!(channel >> name))
    return;
  while (channel >> token && token != "value")
    name += " " + token;

  std::string value;
  if (token == "value" && channel >> value) {
    while (channel >> token)
      value += " " + token;
    set_option_value(channel, name, value);
  } else
    push_button(channel, name);
}

namespace {

// A command after which the program goes on, whatever it did.
template <void (*command)(UCI_Command&)>
bool goes_on(UCI_Command& channel) {
  command(channel);
  return true;
}

// The commands by their verb; a handler answers false when the program is to end ("quit",
// or "quit" heard during a search).
const struct {
  const char* verb;
  bool (*handler)(UCI_Command&);
} Commands[] = {
    {"quit", [](UCI_Command&) { return false; }},
    {"go",
     [](UCI_Command& channel) {
       locate_book(channel);
       return go(channel, RootPosition);
     }},
    {"perft",
     [](UCI_Command& channel) {
       run_perft(channel);
       return !Control.Quit;
     }},
    {"uci", goes_on<print_uci>},
    {"ucinewgame", goes_on<new_game>},
    {"isready", goes_on<answer_ready>},
    {"position", goes_on<set_position>},
    {"setoption", goes_on<set_option>},
    {"d", goes_on<print_diagram>},
    {"flip", goes_on<flip_root>},
    {"eval", goes_on<print_evaluation>},
    {"key", goes_on<print_keys>},
};

}  // namespace

bool handle_command(UCI_Command& channel) {
  // Before any "ucinewgame" or "position" the kept position is empty; a GUI may still
  // send "go" first, so it starts from the initial position rather than an empty board.
  if (!RootPosition.is_playable())
    RootPosition.from_fen(StartPosition);

  std::string verb;
  if (!(channel >> verb))
    return true;

  for (const auto& command : Commands)
    if (verb == command.verb)
      return command.handler(channel);
  // Desktop GUIs may send "debug" and "register"; there is nothing to switch or register.
  if (!handle_game_query(verb, channel) && !(channel.uciConventions && (verb == "debug" || verb == "register")))
    channel << note << "Unknown command: " << verb << endl;
  return true;
}
