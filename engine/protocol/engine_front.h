#ifndef VARNOK_ENGINE_PROTOCOL_ENGINE_FRONT_H
#define VARNOK_ENGINE_PROTOCOL_ENGINE_FRONT_H

#include <string>

// All the game sees of the engine: it is started once, stopped once, and driven only
// by text, one command line in and the whole reply out.

// Builds the engine's tables; later calls do nothing.
void start_engine();
// Gives back what the engine holds beyond its tables.
void stop_engine();
// Runs one command line on a fresh channel and returns the engine's whole reply.
std::string engine_reply(const std::string& line);

#endif
