/*
 * Carries one command line into the engine and gathers the reply. Run stores the line and passes
 * the channel to handle_command, which can take words with >> and add text with <<. Numbers are
 * formatted as text first, so replies of every kind collect in output, until end_line hands them
 * to a sink, if one is attached, and empties it.
 */
#include "engine/protocol/uci_command.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "engine/core/notation.h"
#include "engine/protocol/interpreter.h"

namespace {

constexpr std::size_t NumberBufferSize = 128;

template <typename T>
std::string format_number(const char* format, T value) {
  char buffer[NumberBufferSize];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

// The returned reference is the channel's own buffer, so the next command overwrites it. With a
// sink attached it holds only what followed the last end_line.
const std::string& UCI_Command::Execute(const std::string& line) {
  Run(line);
  return output;
}

bool UCI_Command::Run(const std::string& line) {
  Clear();
  input = line;
  return handle_command(*this);
}

void UCI_Command::Clear() {
  readPos = 0;
  input.clear();
  output.clear();
}

// readPos is where the next word starts, or -1 once the last one is taken. Two spaces in a row
// give an empty word between them, and an empty line gives one empty word before the first false.
bool UCI_Command::operator>>(std::string& word) {
  if (readPos < 0)
    return false;
  const std::size_t start = static_cast<std::size_t>(readPos);
  const std::size_t space = input.find(' ', start);
  if (space == std::string::npos) {
    word = start < input.size() ? input.substr(start) : std::string();
    readPos = -1;
  } else {
    word = input.substr(start, space - start);
    readPos = static_cast<int>(space + 1);
  }
  return true;
}

bool UCI_Command::operator>>(int& value) {
  std::string word;
  if (!(*this >> word))
    return false;
  value = FromString(word);
  return true;
}

bool UCI_Command::operator>>(int64_t& value) {
  std::string word;
  if (!(*this >> word))
    return false;
  value = std::strtoll(word.c_str(), nullptr, 10);
  return true;
}

UCI_Command& UCI_Command::operator<<(const std::string& text) {
  output += text;
  return *this;
}

UCI_Command& UCI_Command::operator<<(const char* text) {
  output += text;
  return *this;
}

UCI_Command& UCI_Command::operator<<(char c) {
  output += c;
  return *this;
}

UCI_Command& UCI_Command::operator<<(int value) { return *this << format_number("%d", value); }

UCI_Command& UCI_Command::operator<<(long long value) { return *this << format_number("%lld", value); }

UCI_Command& UCI_Command::operator<<(unsigned long long value) {
  return *this << format_number("%llu", value);
}

// Lets endl and note stand in a chain like values: the function is called on the channel at that
// point.
UCI_Command& UCI_Command::operator<<(UCI_Command& (*manipulator)(UCI_Command&)) {
  return manipulator(*this);
}

void UCI_Command::end_line() {
  output += '\n';
  if (sink) {
    sink->write(output);
    output.clear();
  }
}

UCI_Command& operator<<(UCI_Command& channel, Move move) { return channel << move_to_string(move); }

UCI_Command& endl(UCI_Command& channel) {
  channel.end_line();
  return channel;
}

UCI_Command& note(UCI_Command& channel) {
  if (channel.uciConventions)
    channel << "info string ";
  return channel;
}

std::string ToString(int value) { return format_number("%d", value); }

std::string ToString(float value) { return format_number("%g", static_cast<double>(value)); }

int FromString(const std::string& text) {
  // strtoll saturates where atoi would wrap: a number past the range reads as its nearest end.
  return int(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}
