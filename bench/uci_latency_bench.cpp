// How promptly and exactly a UCI engine keeps its limits, measured through pipes as a GUI
// sees it: "stop" to "bestmove", "go movetime", "go nodes", "go depth 1" and the first
// search after a large "Hash".
// Usage: uci_latency_bench [ENGINE] [ROUNDS]; the engine program of this build by default.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/soak/uci_process.h"

namespace {

constexpr int ReplyTimeoutMs = 30000;
// A node limit not kept by then is taken as ignored, and the search is stopped.
constexpr int NodeLimitTimeoutMs = 10000;
// Searches run this long before "stop", so that they are deep in the tree.
constexpr int SearchBeforeStopMs = 300;
constexpr int MoveTime = 100;
const int NodeLimits[] = {5000, 50000, 500000};
// The first search after a new table size: with "isready" between, and without.
constexpr int LargeHashMegabytes = 1024;
constexpr int OtherLargeHashMegabytes = 512;
constexpr int FirstMoveTime = 500;
const char* const Middlegame = "position fen r1bqk2r/pp2bppp/2n1pn2/2pp4/3P4/2PBPN2/PP1N1PPP/R1BQK2R w KQkq - 0 7";

double now_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool starts_with(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The number after key in a line; -1 when key is not there.
long long number_after(const std::string& line, const std::string& key) {
  const std::size_t at = (line + " ").find(" " + key + " ");
  return at == std::string::npos ? -1 : std::atoll(line.c_str() + at + key.size() + 2);
}

struct Reply {
  std::vector<std::string> lines;  // up to and including "bestmove"
  double arrivedMs = 0;
};

// False when no "bestmove" came within timeoutMs.
bool read_reply(UciProcess& engine, Reply& reply, int timeoutMs) {
  const double deadline = now_ms() + timeoutMs;
  std::string line;
  for (double left; (left = deadline - now_ms()) > 0 && engine.read_line(line, int(left) + 1) == UciProcess::Line;) {
    reply.lines.push_back(line);
    if (starts_with(line, "bestmove")) {
      reply.arrivedMs = now_ms();
      return true;
    }
  }
  return false;
}

Reply read_reply(UciProcess& engine) {
  Reply reply;
  if (!read_reply(engine, reply, ReplyTimeoutMs)) {
    std::fprintf(stderr, "uci_latency_bench: no bestmove\n");
    std::exit(1);
  }
  return reply;
}

// Drains what the engine writes for a while, so that its pipe never fills.
void read_for(UciProcess& engine, int ms) {
  const double end = now_ms() + ms;
  std::string line;
  for (double left; (left = end - now_ms()) > 0;)
    engine.read_line(line, int(left) + 1);
}

struct Spread {
  double min, median, max;
};

Spread spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

void print(const char* what, const Spread& s) {
  std::printf("%-28s median %7.1f ms   min %7.1f   max %7.1f\n", what, s.median, s.min, s.max);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : QUILLFERN_PATH;
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  UciProcess engine(path);
  engine.send("uci");
  std::string line;
  if (engine.wait_for("uciok", line, ReplyTimeoutMs) != UciProcess::Line) {
    std::fprintf(stderr, "uci_latency_bench: %s did not answer uci\n", path.c_str());
    return 1;
  }
  std::printf("engine %s, %d rounds\n", path.c_str(), rounds);

  std::vector<double> stops, moveTimes;
  for (int i = 0; i < rounds; ++i) {
    engine.send(Middlegame);
    engine.send("go infinite");
    read_for(engine, SearchBeforeStopMs);
    const double sent = now_ms();
    engine.send("stop");
    stops.push_back(read_reply(engine).arrivedMs - sent);

    engine.send(Middlegame);
    const double started = now_ms();
    engine.send("go movetime " + std::to_string(MoveTime));
    moveTimes.push_back(read_reply(engine).arrivedMs - started);
  }
  print("stop -> bestmove", spread(stops));
  print("go movetime 100 answered", spread(moveTimes));

  for (const int limit : NodeLimits) {
    engine.send(Middlegame);
    engine.send("go nodes " + std::to_string(limit));
    Reply reply;
    if (!read_reply(engine, reply, NodeLimitTimeoutMs)) {
      engine.send("stop");
      read_reply(engine);
      std::printf("go nodes %-19d not kept: no answer within %d ms\n", limit, NodeLimitTimeoutMs);
      continue;
    }
    long long nodes = -1;
    for (const std::string& l : reply.lines)
      if (starts_with(l, "info") && number_after(l, "nodes") >= 0)
        nodes = number_after(l, "nodes");
    std::printf("go nodes %-19d searched %lld (%+.2f %%)\n", limit, nodes, 100.0 * (nodes - limit) / limit);
  }

  engine.send(Middlegame);
  engine.send("go depth 1");
  long long deepest = 0;
  for (const std::string& l : read_reply(engine).lines)
    if (starts_with(l, "info"))
      deepest = std::max(deepest, number_after(l, "depth"));
  std::printf("go depth 1                   deepest reported depth %lld\n", deepest);

  engine.send("setoption name Hash value " + std::to_string(LargeHashMegabytes));
  const double askedReady = now_ms();
  engine.send("isready");
  if (engine.wait_for("readyok", line, ReplyTimeoutMs) != UciProcess::Line) {
    std::fprintf(stderr, "uci_latency_bench: no readyok\n");
    return 1;
  }
  std::printf("Hash %d: isready answered    %7.1f ms\n", LargeHashMegabytes, now_ms() - askedReady);
  const auto first_search = [&](const char* what) {
    engine.send("ucinewgame");
    engine.send(Middlegame);
    const double started = now_ms();
    engine.send("go movetime " + std::to_string(FirstMoveTime));
    std::printf("%-28s %7.1f ms\n", what, read_reply(engine).arrivedMs - started);
  };
  first_search("then go movetime 500");
  engine.send("setoption name Hash value " + std::to_string(OtherLargeHashMegabytes));
  first_search("Hash 512, go without isready");
  return 0;
}
