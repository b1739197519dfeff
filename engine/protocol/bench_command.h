#ifndef VARNOK_ENGINE_PROTOCOL_BENCH_COMMAND_H
#define VARNOK_ENGINE_PROTOCOL_BENCH_COMMAND_H

class UCI_Command;

// Runs the bench at BenchDepth and writes "Nodes searched", "Time (ms)" and "Nodes/second" lines.
void bench(UCI_Command& uip);

#endif
