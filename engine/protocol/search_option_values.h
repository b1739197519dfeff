#ifndef VARNOK_ENGINE_PROTOCOL_SEARCH_OPTION_VALUES_H
#define VARNOK_ENGINE_PROTOCOL_SEARCH_OPTION_VALUES_H

#include "engine/search/search_options.h"

// The option table's current values that a search reads when it starts.
SearchOptions search_option_values();

#endif
