#ifndef VARNOK_TOOLS_SOAK_UCI_PROCESS_H
#define VARNOK_TOOLS_SOAK_UCI_PROCESS_H

// A UCI engine run as a child process behind two pipes (POSIX), with reads that give up
// after a deadline, so that a referee notices a dead or stuck engine instead of waiting.

#include <sys/types.h>

#include <string>

class UciProcess {
public:
  enum Read { Line, Timeout, Closed };

  // launcher, when given, runs the program (an emulator for a foreign-architecture build).
  explicit UciProcess(const std::string& path, const std::string& launcher = "");
  // Asks the engine to quit and kills it if it does not.
  ~UciProcess();
  UciProcess(const UciProcess&) = delete;
  UciProcess& operator=(const UciProcess&) = delete;

  // False when the engine no longer reads its input.
  bool send(const std::string& line);
  Read read_line(std::string& line, int timeoutMs);
  // Reads until a line starting with the word; other lines are skipped.
  Read wait_for(const std::string& word, std::string& line, int timeoutMs);

  // Sends "quit" and waits for the exit; empty when the engine ended normally,
  // otherwise how it ended.
  std::string quit(int timeoutMs);
  // How the process ended ("exit status N", "killed by signal ..."), once its output
  // closed; waits for it briefly.
  std::string death();
  void kill();
  pid_t pid() const { return child; }

private:
  // Collects the exit status if the child ended, waiting up to timeoutMs.
  bool reap(int timeoutMs);

  pid_t child = -1;
  int toEngine = -1;
  int fromEngine = -1;
  std::string pending;
  bool reaped = false;
  int status = 0;
};

#endif
