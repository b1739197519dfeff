#include "engine/protocol/engine_front.h"

#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"

void start_engine() { Application::initialize(); }

void stop_engine() { Application::free_resources(); }

std::string engine_reply(const std::string& line) {
  UCI_Command channel;
  channel.Clear();
  return channel.Execute(line);
}
