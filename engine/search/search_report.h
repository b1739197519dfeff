#ifndef VARNOK_ENGINE_SEARCH_SEARCH_REPORT_H
#define VARNOK_ENGINE_SEARCH_SEARCH_REPORT_H

#include <cstdint>

class UCI_Command;

// Milliseconds since the current search started.
int elapsed_time();

// 0 while no full millisecond has passed.
uint64_t nodes_per_second(uint64_t nodes, int milliseconds);

// Appends " time T nodes N nps P", the progress figures shared by the "info" lines.
void write_time_nodes_nps(UCI_Command& uip);

#endif
