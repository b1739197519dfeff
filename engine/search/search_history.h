#ifndef VARNOK_ENGINE_SEARCH_SEARCH_HISTORY_H
#define VARNOK_ENGINE_SEARCH_SEARCH_HISTORY_H

#include "engine/search/history.h"

// The search's memory of quiet moves; cleared at the start of every search.
extern History H;

#endif
