#ifndef VARNOK_ENGINE_SEARCH_SEARCH_REPORT_H
#define VARNOK_ENGINE_SEARCH_SEARCH_REPORT_H

#include <cstdint>

#include "engine/core/types.h"

class UCI_Command;

// Milliseconds since the current search started.
int elapsed_time();

// 0 while no full millisecond has passed.
uint64_t nodes_per_second(uint64_t nodes, int milliseconds);

// Appends " time T nodes N nps P", the progress figures shared by the "info" lines.
void write_time_nodes_nps(UCI_Command& uip);

// Appends " depth D", and for the standalone program " seldepth S".
void write_depth(UCI_Command& uip, int depth);

// Appends " pv" and the line's moves (at most maxLength), each after a blank; the game's
// line also ends in a blank.
void write_pv(UCI_Command& uip, const Move pv[], int maxLength);

#endif
