#pragma once

// The start-up steps the chess core needs, run once per test program in the engine's
// order: random generator, bitboards, options, then keys and piece-square tables.

#include <gtest/gtest.h>

#include "engine/core/bitboard.h"
#include "engine/core/mersenne.h"
#include "engine/core/position.h"
#include "engine/protocol/ucioption.h"

class CoreEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    init_mersenne();
    init_direction_table();
    init_bitboards();
    init_uci_options();
    Position::init_zobrist();
    Position::init_piece_square_tables();
  }
};

inline ::testing::Environment* const CoreEnvironmentInstance =
    ::testing::AddGlobalTestEnvironment(new CoreEnvironment);
