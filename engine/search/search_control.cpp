/*
 * Holds the single definition of the search state all threads share.
 */
#include "engine/search/search_control.h"

SearchControl Control;
