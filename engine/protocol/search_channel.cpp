/*
 * Stands between a running search and the command channel. Search events are written to the
 * channel as "info" and "bestmove" lines, whose form depends on uciConventions. In the other
 * direction, input lines become events for the search, and those it cannot use wait in
 * deferredLines. The destructor hands these back to the input, so the object must be gone before
 * the next command is read.
 */
#include "engine/protocol/search_channel.h"

#include <algorithm>

#include "engine/core/notation.h"
#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"
#include "engine/protocol/ucioption.h"
#include "engine/search/search_report.h"
#include "engine/search/search_thread.h"
#include "engine/search/tt.h"

namespace {

// Longest line reported.
constexpr int MaxPvLength = PlyMax;

}  // namespace

// Only an exact match counts: "stop" with anything after it is None and gets deferred.
InputEvent input_event(const std::string& line) {
  if (line == "quit")
    return InputEvent::QuitProgram;
  if (line == "stop")
    return InputEvent::Stop;
  if (line == "ponderhit")
    return InputEvent::PonderHit;
  return InputEvent::None;
}

SearchChannel::SearchChannel(UCI_Command& channel) : uip(channel) {}

SearchChannel::~SearchChannel() {
  // Goes from last to first because an unread line is put at the front of the input: with A and B
  // deferred, B goes back first, then A, and A is read first again.
  for (auto line = deferredLines.rbegin(); line != deferredLines.rend(); ++line)
    unread_input_line(*line);
}

void SearchChannel::write_time_nodes_nps() {
  // Time and nodes are taken once, so the rate agrees with the two figures printed beside it.
  const int t = elapsed_time(*this);
  const uint64_t n = nodes_searched();
  uip << " time " << t << " nodes " << (unsigned long long)n << " nps "
      << (unsigned long long)nodes_per_second(n, t);
}

void SearchChannel::write_depth(int depth) {
  uip << " depth " << depth;
  // The selective depth is never shown below the nominal one: with SelDepth 5 at depth 8 it prints
  // 8.
  if (uip.uciConventions)
    uip << " seldepth " << std::max(main_thread().SelDepth, depth);
}

// The game has its own line per iteration; GUIs count the iterations from the other lines.
void SearchChannel::iteration(int depth) {
  if (!uip.uciConventions)
    uip << "info depth " << depth << endl;
}

void SearchChannel::quick_scores(Value value, Move move) {
  uip << "info";
  write_depth(1);
  uip << " score " << value_to_string(value);
  write_time_nodes_nps();
  uip << " pv " << move << endl;
}

void SearchChannel::pv_line(int multiPv, int depth, Value value, ValueBound bound, const Move pv[]) {
  uip << "info";
  // A numbered line puts the score before the depth and leaves out the bound; with multiPv 0 the
  // depth comes first and a bound may follow the score.
  if (multiPv > 0) {
    uip << " multipv " << multiPv << " score " << value_to_string(value);
    write_depth(depth);
  } else {
    write_depth(depth);
    uip << " score " << value_to_string(value)
        << (bound == ValueBound::Lower ? " lowerbound" : bound == ValueBound::Upper ? " upperbound" : "");
  }
  write_time_nodes_nps();
  uip << " pv";
  // The line ends at MoveNone or after MaxPvLength moves, so a full array needs no terminator.
  for (int i = 0; i < MaxPvLength && pv[i] != MoveNone; ++i)
    uip << " " << pv[i];
  // The game's line ends in a blank.
  if (!uip.uciConventions)
    uip << " ";
  uip << endl;
}

void SearchChannel::current_move(Move move, int number) {
  uip << "info currmove " << move << " currmovenumber " << number << endl;
}

void SearchChannel::progress() {
  uip << "info";
  write_time_nodes_nps();
  uip << " hashfull " << TT.full() << endl;
}

void SearchChannel::summary() {
  const int t = elapsed_time(*this);
  const uint64_t n = nodes_searched();
  uip << "info nodes " << (unsigned long long)n << " nps " << (unsigned long long)nodes_per_second(n, t)
      << " time " << t << " hashfull " << TT.full() << endl;
}

void SearchChannel::no_legal_move(bool mated) {
  uip << "info depth 0 score " << (mated ? "mate 0" : "cp 0") << endl;
}

void SearchChannel::best_move(Move move, Move ponder) {
  // Without a move a reply is still sent, as the interface is waiting for "bestmove".
  if (move == MoveNone) {
    uip << "bestmove 0000" << endl;
    return;
  }
  uip << "bestmove " << move;
  if (ponder != MoveNone)
    uip << " ponder " << ponder;
  uip << endl;
}

bool SearchChannel::attached() { return input_source_attached(); }

bool SearchChannel::event_pending() { return input_line_pending(); }

InputEvent SearchChannel::next_event() {
  std::string line;
  // Reading may block until a line arrives, so a search that must keep running asks event_pending
  // first.
  if (!read_input_line(line))
    return InputEvent::EndOfInput;
  const InputEvent event = input_event(line);
  if (event != InputEvent::None)
    return event;
  if (line == "isready")
    uip << "readyok" << endl;
  else
    deferredLines.push_back(line);
  return InputEvent::None;
}

bool SearchChannel::pressed(SearchButton button) {
  // Every button other than NewGame is looked up as "Clear Hash"; a new SearchButton value needs
  // its own case here.
  return button_was_pressed(button == SearchButton::NewGame ? "New Game" : "Clear Hash");
}
