// The engine as a standalone UCI program: commands on standard input, replies on standard output.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "engine/protocol/application.h"
#include "engine/protocol/bench_command.h"
#include "engine/protocol/search_channel.h"
#include "engine/protocol/uci_command.h"
#include "engine/protocol/ucioption.h"

namespace {

// Words of a GUI's line may be separated by any run of blanks and tabs; the interpreter
// splits on single spaces, so each line is handed on with its words joined by one space.
std::string normalized(const std::string& line) {
  std::string words;
  std::size_t start = 0;
  while ((start = line.find_first_not_of(" \t\r\v\f", start)) != std::string::npos) {
    const std::size_t end = std::min(line.find_first_of(" \t\r\v\f", start), line.size());
    if (!words.empty())
      words += ' ';
    words.append(line, start, end - start);
    start = end;
  }
  return words;
}

// Standard input is read on a thread of its own so that "stop" reaches a running search;
// the interpreter and the search stay on the main thread.
class StdinLines : public InputSource {
public:
  void start() {
    std::thread([this] { read_all(); }).detach();
  }

  // The search asks about every millisecond: a flag, no lock.
  bool line_pending() override { return pending.load(std::memory_order_acquire); }

  bool next_line(std::string& line) override {
    std::unique_lock<std::mutex> lock(mutex);
    arrived.wait(lock, [this] { return !lines.empty() || finished; });
    if (lines.empty())
      return false;
    line = std::move(lines.front());
    lines.pop_front();
    update_pending();
    return true;
  }

  void unread_line(const std::string& line) override {
    std::lock_guard<std::mutex> lock(mutex);
    lines.push_front(line);
    update_pending();
  }

private:
  void read_all() {
    std::string line;
    while (std::getline(std::cin, line)) {
      line = normalized(line);
      // An empty line is no command at all.
      if (line.empty())
        continue;
      std::lock_guard<std::mutex> lock(mutex);
      lines.push_back(line);
      update_pending();
      arrived.notify_one();
    }
    std::lock_guard<std::mutex> lock(mutex);
    finished = true;
    update_pending();
    arrived.notify_one();
  }

  // Called with the mutex held.
  void update_pending() { pending.store(!lines.empty() || finished, std::memory_order_release); }

  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<std::string> lines;
  bool finished = false;
  std::atomic<bool> pending{false};
};

class StdoutSink : public LineSink {
public:
  void write(const std::string& text) override {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
};

const char* const Usage = "usage: quillfern [--help | --version]\n";

const char* const Help =
    "Quillfern, the chess engine of Varnok Chess. Started without arguments it speaks the\n"
    "Universal Chess Interface on standard input and output, as chess GUIs and match tools\n"
    "expect: send \"uci\", then \"isready\", \"position\", \"go\", ... and \"quit\".\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the name and version and exit\n"
    "\n"
    "The manual page quillfern(6) lists the commands and options.\n";

// The answer to a command line with arguments: help or version on standard output (status 0),
// or, for any other word, an error and the usage on standard error (status 2). Help wins over
// the version when both are asked for.
int answer_arguments(int argc, char** argv) {
  bool help = false;
  for (int i = 1; i < argc; i++) {
    const std::string word = argv[i];
    if (word == "-h" || word == "--help")
      help = true;
    else if (word != "-v" && word != "--version") {
      std::fprintf(stderr, "quillfern: unknown argument \"%s\"\n%s", word.c_str(), Usage);
      return 2;
    }
  }
  if (help)
    std::printf("%s\n%s", Usage, Help);
  else
    std::printf("%s\n", engine_name().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1)
    return answer_arguments(argc, argv);

  static StdinLines input;
  StdoutSink output;

  Application::initialize();
  use_desktop_options();
  set_input_source(&input);
  input.start();

  std::string line;
  while (read_input_line(line)) {
    UCI_Command channel;
    channel.attach_sink(&output);
    channel.uciConventions = true;
    // A "stop" or "ponderhit" that crossed the search's "bestmove" has nothing left to do.
    const InputEvent event = input_event(line);
    if (event == InputEvent::Stop || event == InputEvent::PonderHit)
      continue;
    // "bench" belongs to this program only; the game's protocol stays as it is.
    if (line == "bench") {
      bench(channel);
      output.write(channel.output);
      continue;
    }
    const bool goOn = channel.Run(line);
    output.write(channel.output);
    if (!goOn)
      break;
  }

  Application::free_resources();
  std::fflush(stdout);
  // The reader thread may still be blocked on standard input; end without waiting for it.
  std::_Exit(0);
}
