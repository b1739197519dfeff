#ifndef VARNOK_ENGINE_SEARCH_SEARCH_OPTIONS_H
#define VARNOK_ENGINE_SEARCH_SEARCH_OPTIONS_H

#include <string>

#include "engine/eval/weights.h"
#include "engine/search/max_search_threads.h"

// The option values a search reads when it starts, taken from the option table by the caller.
struct SearchOptions {
  bool ownBook = false;
  std::string bookFile;
  bool bestBookMove = false;
  int hashMegabytes = 0;
  // Extension amounts in depth units, (non-PV, PV) nodes.
  int checkExtension[2] = {0, 0};
  int singleEvasionExtension[2] = {0, 0};
  int pawnPushTo7thExtension[2] = {0, 0};
  int passedPawnExtension[2] = {0, 0};
  int pawnEndgameExtension[2] = {0, 0};
  int mateThreatExtension[2] = {0, 0};
  int minimumSplitDepth = 0;  // plies
  int maxThreadsPerSplitPoint = 0;
  int multiPV = 1;
  bool chess960 = false;
  int threads = 1;  // 1..MaxSearchThreads
  bool ponder = false;
  int moveOverhead = 0;
  WeightOptions weights;
};

// The option table's buttons a search notices; a press is used up when it is noticed.
enum class SearchButton { NewGame, ClearHash };

class SearchButtons {
public:
  virtual ~SearchButtons() = default;
  virtual bool pressed(SearchButton button) = 0;
};

#endif
