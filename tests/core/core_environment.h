#ifndef VARNOK_TESTS_CORE_CORE_ENVIRONMENT_H
#define VARNOK_TESTS_CORE_CORE_ENVIRONMENT_H

// The engine's start-up, run once per test program before any test.

#include <gtest/gtest.h>

#include "engine/protocol/application.h"

class CoreEnvironment : public ::testing::Environment {
public:
  void SetUp() override { Application::initialize(); }
};

inline ::testing::Environment* const CoreEnvironmentInstance =
    ::testing::AddGlobalTestEnvironment(new CoreEnvironment);

#endif
