#include "engine/protocol/engine_front.h"

#include <atomic>
#include <thread>

#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"
#include "engine/search/search_control.h"

namespace {

std::string answer(const std::string& line) {
  UCI_Command channel;
  channel.Clear();
  return channel.Execute(line);
}

// The game's input while a line runs in the background: nothing but the game's "stop".
class StopRequest : public InputSource {
public:
  void request(bool stop) { requested = stop; }
  bool line_pending() override { return requested; }
  bool next_line(std::string& line) override {
    line = "stop";
    return true;
  }
  void unread_line(const std::string&) override {}

private:
  std::atomic<bool> requested{false};
};

// The line running on the worker. Only the game's thread begins, polls, stops and joins;
// the worker writes the reply before it sets answered, which the game reads after it.
class BackgroundLine {
public:
  ~BackgroundLine() { stop(); }

  void begin(const std::string& line) {
    stop();
    stopRequest.request(false);
    set_input_source(&stopRequest);
    answered = false;
    worker = std::thread([this, line] {
      reply = answer(line);
      answered.store(true, std::memory_order_release);
    });
  }

  EngineWork poll(std::string& answer) {
    if (!worker.joinable())
      return EngineWork::Idle;
    if (!answered.load(std::memory_order_acquire))
      return EngineWork::Running;
    finish();
    answer.swap(reply);
    return EngineWork::Answered;
  }

  void stop() {
    if (!worker.joinable())
      return;
    // The search aborts at its next node; if it has not started yet, it resets the flag and
    // hears the request at its first poll instead.
    stopRequest.request(true);
    Control.AbortSearch = true;
    finish();
    reply.clear();
  }

private:
  void finish() {
    worker.join();
    set_input_source(nullptr);
  }

  std::thread worker;
  StopRequest stopRequest;
  std::atomic<bool> answered{false};
  std::string reply;
};

// Built on first use, after the engine's own statics, so it is stopped before they go.
BackgroundLine& background() {
  static BackgroundLine line;
  return line;
}

}  // namespace

void start_engine() { Application::initialize(); }

void stop_engine() {
  stop_engine_reply();
  Application::free_resources();
}

std::string engine_reply(const std::string& line) {
  stop_engine_reply();
  return answer(line);
}

void begin_engine_reply(const std::string& line) { background().begin(line); }

EngineWork poll_engine_reply(std::string& reply) { return background().poll(reply); }

void stop_engine_reply() { background().stop(); }
