#ifndef VARNOK_ENGINE_SEARCH_SEARCH_OPTIONS_H
#define VARNOK_ENGINE_SEARCH_SEARCH_OPTIONS_H

#include <string>

#include "engine/eval/weights.h"
#include "engine/search/extension_amounts.h"
#include "engine/search/max_search_threads.h"

// The option values a search reads when it starts, taken from the option table by the caller.
struct SearchOptions {
  bool ownBook = false;
  std::string bookFile;
  bool bestBookMove = false;
  int hashMegabytes = 0;
  ExtensionAmounts extensions;
  int multiPV = 1;
  bool chess960 = false;
  int threads = 1;  // 1..MaxSearchThreads
  bool ponder = false;
  int moveOverhead = 0;
  WeightOptions weights;
};

#endif
