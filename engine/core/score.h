#pragma once

#include <cstdint>

#include "engine/core/enum_operators.h"
#include "engine/core/value.h"

// A midgame and an endgame value in one word, so that both are summed by a single
// addition. The endgame half is the low 16 bits read as signed; a negative endgame
// half borrows one from the midgame half, which score_mg adds back.
enum Score : int { ScoreZero = 0 };

VARNOK_SUM_OPERATORS(Score)

constexpr Score pack_score(int mg, int eg) { return Score(mg * 65536 + eg); }

constexpr Value score_eg(Score s) { return Value(int16_t(uint16_t(unsigned(s) & 0xFFFF))); }

constexpr Value score_mg(Score s) { return Value((int(s) + 32768) >> 16); }

// Each half divided on its own, truncating toward zero.
constexpr Score operator/(Score s, int d) { return pack_score(score_mg(s) / d, score_eg(s) / d); }

inline Score& operator/=(Score& s, int d) { return s = s / d; }

// Bonus of the side to move, kept inside every position's incremental score.
constexpr Score TempoValue = pack_score(48, 22);
