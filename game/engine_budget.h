#ifndef VARNOK_GAME_ENGINE_BUDGET_H
#define VARNOK_GAME_ENGINE_BUDGET_H

#include <cstdint>
#include <string>

// The engine on a clock plays its level: the level's own limit decides, and the time it
// may spend on a move only caps it, so with time to spare it plays as fast as untimed and
// when short it answers sooner; it never spends its last reserve, so it never loses on time.

// Milliseconds for the engine's next move with `left` on its clock and `increment` after it.
int64_t EngineMoveBudget(int64_t left, int64_t increment);

// The level's search command capped by that budget.
std::string TimedGoCommand(int difficulty, int64_t left, int64_t increment);

#endif
