#include "engine/search/search.h"

#include "engine/search/search_history.h"
#include "engine/search/search_params.h"

bool AbortSearch;
bool Quit;
bool StopOnPonderhit;
bool AspirationFailLow;
bool FirstRootMove;
int SearchStartTime;
int MaxSearchTime;
int AbsoluteMaxSearchTime;
int ExtraSearchTime;
int ExactMaxTime;
int MaxDepth;
int MaxNodes;
bool InfiniteSearch;
bool PonderSearch;
bool UseTimeManagement;
int NodesSincePoll;
int NodesBetweenPolls = 30000;
int Iteration;
int ValueByIteration[SearchStackSize];
int BestMoveChangesByIteration[SearchStackSize];
int AspirationDelta;
int MultiPV = 1;

History H;

void SearchStack::init() {
  currentMove = threatMove = bestMove = MoveNone;
  reduction = DepthZero;
  eval = ValueNone;
}

void SearchStack::initKillers() {
  mateKiller = killers[0] = killers[1] = MoveNone;
}

void init_search() { init_search_tables(); }
