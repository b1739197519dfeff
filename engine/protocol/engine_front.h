#ifndef VARNOK_ENGINE_PROTOCOL_ENGINE_FRONT_H
#define VARNOK_ENGINE_PROTOCOL_ENGINE_FRONT_H

#include <string>

// All the game sees of the engine: it is started once, stopped once, and driven only
// by text, one command line in and the whole reply out.

// Builds the engine's tables; later calls do nothing.
void start_engine();
// Stops a line begun in the background, then gives back what the engine holds beyond its tables.
void stop_engine();
// Runs one command line on a fresh channel and returns the engine's whole reply. A line
// begun in the background is stopped first and its reply dropped: the engine is never
// entered twice, and a game that asks anything else no longer wants that answer.
std::string engine_reply(const std::string& line);

// A line answered on a thread of its own while the game's frame loop goes on: begun once,
// polled each frame, stopped when its answer is no longer wanted. One at a time: beginning
// another stops the one running. A depth- or node-limited search answers exactly as
// engine_reply would: its result depends on no clock.
void begin_engine_reply(const std::string& line);

enum class EngineWork { Idle, Running, Answered };
// Running while the line begun is being answered; Answered once, with its whole reply;
// Idle when none is begun (never, already taken, or stopped).
EngineWork poll_engine_reply(std::string& reply);

// Stops the line begun, if any, at the search's next node, and drops its reply.
void stop_engine_reply();

#endif
