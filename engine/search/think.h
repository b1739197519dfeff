#ifndef VARNOK_ENGINE_SEARCH_THINK_H
#define VARNOK_ENGINE_SEARCH_THINK_H

class Position;
struct SearchLimits;
struct SearchOptions;
class SearchCaller;

// Start-up: the search tables. Called once before any search.
void init_search();

// Pays for what the options' table size and thread count need before the next search (the
// table's pages, the threads), which a search would otherwise pay within its time.
void prepare_search(const SearchOptions& options);

// Runs one search of pos within limits with the options' values, telling the caller its
// progress and its move and taking "stop", "ponderhit" and "quit" from it. False when
// "quit" arrived during the search.
bool think(const Position& pos, const SearchLimits& limits, const SearchOptions& options, SearchCaller& caller);

#endif
