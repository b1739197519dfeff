#ifndef VARNOK_ENGINE_PROTOCOL_UCI_COMMAND_H
#define VARNOK_ENGINE_PROTOCOL_UCI_COMMAND_H

#include <cstdint>
#include <string>

#include "engine/core/types.h"

// Where a channel can hand finished reply lines at once instead of keeping them
// (the standalone program streams "info" lines while a search runs).
class LineSink {
public:
  virtual ~LineSink() = default;
  virtual void write(const std::string& text) = 0;
};

// One command line in, the engine's whole reply out: the only way the engine is driven.
class UCI_Command {
public:
  const std::string& Execute(const std::string& line);
  // As Execute, but tells whether the engine goes on (false after "quit").
  bool Run(const std::string& line);
  void Clear();

  // Words are separated by single spaces; false once the line is used up. A number past
  // the range of its type reads as the nearest end of it, a word that is none as 0.
  bool operator>>(std::string& word);
  bool operator>>(int& value);
  bool operator>>(int64_t& value);

  UCI_Command& operator<<(const std::string& text);
  UCI_Command& operator<<(const char* text);
  UCI_Command& operator<<(char c);
  UCI_Command& operator<<(int value);
  UCI_Command& operator<<(long long value);
  UCI_Command& operator<<(unsigned long long value);
  UCI_Command& operator<<(UCI_Command& (*manipulator)(UCI_Command&));

  // Ends a reply line; with a sink attached the collected text is handed over here.
  void end_line();
  void attach_sink(LineSink* lineSink) { sink = lineSink; }

  // Set by the standalone program: desktop GUIs expect strict UCI conventions there,
  // while the game's channel keeps its own plain replies.
  bool uciConventions = false;

  int readPos = 0;
  std::string input;
  std::string output;

private:
  LineSink* sink = nullptr;
};

UCI_Command& operator<<(UCI_Command& channel, Move move);
UCI_Command& endl(UCI_Command& channel);
// Starts a remark outside the protocol's replies (errors, status words); GUIs of the
// standalone program read only protocol lines, so there it goes out as "info string".
UCI_Command& note(UCI_Command& channel);

std::string ToString(int value);
std::string ToString(float value);
// As reading a number from a channel.
int FromString(const std::string& text);

#endif
