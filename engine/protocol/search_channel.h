#ifndef VARNOK_ENGINE_PROTOCOL_SEARCH_CHANNEL_H
#define VARNOK_ENGINE_PROTOCOL_SEARCH_CHANNEL_H

#include <string>
#include <vector>

#include "engine/search/search_caller.h"

class UCI_Command;

// The words a running search listens for; any other line is kept for after it.
InputEvent input_event(const std::string& line);

// A search or perft as seen from a channel: its events become the channel's "info" and
// "bestmove" lines, and the program's input becomes its events ("isready" is answered at
// once), and the option table's buttons are its buttons. Lines meant for after the search
// go back to the program's input at the end.
class SearchChannel : public SearchCaller {
public:
  explicit SearchChannel(UCI_Command& uip);
  ~SearchChannel() override;
  SearchChannel(const SearchChannel&) = delete;
  SearchChannel& operator=(const SearchChannel&) = delete;

  void iteration(int depth) override;
  void quick_scores(Value value, Move move) override;
  void pv_line(int multiPv, int depth, Value value, ValueBound bound, const Move pv[]) override;
  void current_move(Move move, int number) override;
  void progress() override;
  void summary() override;
  void no_legal_move(bool mated) override;
  void best_move(Move move, Move ponder) override;

  bool attached() override;
  bool event_pending() override;
  InputEvent next_event() override;

  bool pressed(SearchButton button) override;

private:
  // " time T nodes N nps P", the progress figures shared by the "info" lines.
  void write_time_nodes_nps();
  // " depth D", and for the standalone program " seldepth S".
  void write_depth(int depth);

  UCI_Command& uip;
  std::vector<std::string> deferredLines;
};

#endif
