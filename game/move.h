#ifndef VARNOK_GAME_MOVE_H
#define VARNOK_GAME_MOVE_H

#include <string>

// A move in the engine's coordinate notation: from, to and, for a promotion, the piece
// ("e2e4", "e7e8q"). The default value is no move at all.
class eMove
{
public:
  eMove() = default;
  eMove(const std::string& from, const std::string& to, char promotion = '\0');
  // The move written in the text; no move when the text is not one.
  static eMove Parse(const std::string& text);

  bool None() const { return from[0] == '\0'; }
  const char* From() const { return from; }
  const char* To() const { return to; }
  char Promotion() const { return promotion; }
  // The same move promoting to the piece ('q', 'r', 'b', 'n').
  eMove PromotedTo(char piece) const;
  // "e2e4", "e7e8q"; empty for no move.
  std::string Text() const;
  bool operator==(const eMove& other) const { return Text() == other.Text(); }
  bool operator!=(const eMove& other) const { return !(*this == other); }

private:
  char from[3] = {};
  char to[3] = {};
  char promotion = '\0';
};

// A cell's name, "a1" to "h8".
bool IsCell(const std::string& text);

#endif
