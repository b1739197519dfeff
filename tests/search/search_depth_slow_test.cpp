/*
 * Drives a search to depth 12 through the UCI text interface and checks that the reply reports
 * that depth, does not reach 13, and names a move.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"

namespace {

TEST(DeepSearch, DepthTwelveFromTheStartCompletes) {
  Application::initialize();
  UCI_Command().Execute("ucinewgame");
  const std::string reply = UCI_Command().Execute("go depth 12");
  EXPECT_NE(reply.find("\ninfo depth 12 score "), std::string::npos) << reply;
  EXPECT_EQ(reply.find("info depth 13"), std::string::npos);
  EXPECT_NE(reply.find("bestmove "), std::string::npos);
}

}  // namespace
