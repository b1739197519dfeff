#ifndef VARNOK_ENGINE_PROTOCOL_APPLICATION_H
#define VARNOK_ENGINE_PROTOCOL_APPLICATION_H

#include <string>

// Holder of the engine's one-time start-up sequence.
class Application {
public:
  static void initialize();
  static void free_resources();

private:
  Application();
};

std::string engine_name();
int Bioskey();

// Lines a GUI sends while a search runs. Only the standalone program installs a source;
// in the game nothing can arrive, so nothing is pending and reads fail at once.
class InputSource {
public:
  virtual ~InputSource() = default;
  virtual bool line_pending() = 0;
  // Blocks for the next line; false at end of input.
  virtual bool next_line(std::string& line) = 0;
  // Puts a line back in front, for whoever reads next.
  virtual void unread_line(const std::string& line) = 0;
};

void set_input_source(InputSource* source);
bool input_source_attached();
bool input_line_pending();
bool read_input_line(std::string& line);
void unread_input_line(const std::string& line);

#endif
