#ifndef VARNOK_ENGINE_SEARCH_SEARCH_H
#define VARNOK_ENGINE_SEARCH_SEARCH_H

#include <atomic>
#include <cstdint>

#include "engine/core/types.h"

class Position;
struct SearchLimits;
struct SearchOptions;
class SearchCaller;
class SearchInput;
struct SearchThread;

// One entry per ply of the current line. A node at ply p uses entry p and reads
// p - 1 (the move that led here) and p + 1 (the refutation of a null move).
struct SearchStack {
  Move currentMove;   // MoveNull during a null-move search; the table move after a table cut-off
  Move mateKiller;    // last move at this ply that mated at once
  Move threatMove;    // the opponent's best reply to a null move at this node
  Move excludedMove;  // left out during a singular-extension search
  Move bestMove;      // last move that raised alpha at this node
  Move killers[2];    // quiet cut-off moves of this ply, most recent first
  Depth reduction;    // late-move reduction of the move being searched
  Value eval;         // static evaluation; ValueNone when not computed (in check)
  bool skipNullMove;  // set by the parent to forbid (static) null-move pruning here

  void init();
  void initKillers();
};

// Entries of the driver's stack: plies 0..PlyMax plus the two read ahead of the deepest node.
constexpr int SearchStackSize = PlyMax + 2;

// Nodes this deep are scored as draws, so that mate scores stay within PlyMax plies.
constexpr int PlyLimit = PlyMax - 1;

// Readies a stack of SearchStackSize entries for a search from its entry 0: nothing
// excluded, null moves allowed; the first entries cleared (every node clears the
// entries it reads ahead of itself).
void prepare_search_stack(SearchStack ss[]);

// What every thread of a search shares besides the transposition table: the limits,
// the time budget and the stop flag. Reset or set by `think` for every search. Only the
// main thread writes here. Helpers read AbortSearch, which it sets while they search, and
// NodesBetweenPolls, MultiPV and UciConventions, which it sets before waking them (the wake
// under the pool's lock orders those writes before the helpers' reads); the rest, the
// clock fields and the ponder flags changed on "ponderhit" among them, only it reads.
struct SearchControl {
  std::atomic<bool> AbortSearch{false};
  bool Quit = false;
  bool StopOnPonderhit = false;
  int SearchStartTime = 0;
  int MaxSearchTime = 0;
  int AbsoluteMaxSearchTime = 0;
  int ExtraSearchTime = 0;
  int ExactMaxTime = 0;
  int MaxDepth = 0;
  int MaxNodes = 0;
  int MaxMate = 0;
  bool InfiniteSearch = false;
  bool PonderSearch = false;
  bool UseTimeManagement = false;
  int NodesBetweenPolls = 30000;
  int MultiPV = 1;
  // The standalone program's searches (SearchLimits::uciConventions): prompt polling,
  // clock limits from iteration 2 on, an answer even without a legal move, and GUI-style info lines.
  bool UciConventions = false;
  // The first iteration the clock or a node limit may stop.
  int FirstStoppableIteration = 3;
};

extern SearchControl Control;

// Runs one search of pos within limits with the options' values, telling the caller its
// progress and its move and taking "stop", "ponderhit" and "quit" from it. False when
// "quit" arrived during the search.
bool think(const Position& pos, const SearchLimits& limits, const SearchOptions& options, SearchCaller& caller);

// Periodic check of the clock, the limits and pending input during th's search.
void poll(SearchThread& th);
// Handles an event that arrived from the caller's input during a search or perft: "stop" and
// "quit" set AbortSearch ("quit" also Quit), others wait for the search's end.
void poll_input(SearchInput& input);
// Holds a finished "infinite" or ponder search until "stop", "ponderhit" or "quit";
// returns at once when nothing can arrive (the game).
void wait_for_stop_or_ponderhit(SearchInput& input);

// Start-up: the search tables. Called once before any search.
void init_search();
// Frees the search threads with their node frame pools; the next search makes them again.
void exit_threads();
uint64_t nodes_searched();

// Number of leaves of the legal move tree of the given depth (two units per ply).
// "stop" or "quit" arriving from the caller meanwhile ends the count early and sets AbortSearch.
uint64_t perft(Position& pos, Depth depth, SearchCaller& caller);

#endif
