#ifndef VARNOK_GAME_CHESS_CLOCK_H
#define VARNOK_GAME_CHESS_CLOCK_H

#include <cstdint>
#include <string>

// A time control: each side's time at the start and what each move of its own adds (Fischer
// increment), in milliseconds. No base time: the game is untimed.
struct eTimeControl
{
  int64_t base = 0;
  int64_t increment = 0;
  bool Timed() const { return base > 0; }
};

// The PGN TimeControl tag's value: "-" untimed, "300" sudden death, "300+5" with increment, in
// whole seconds.
std::string TimeControlTag(const eTimeControl& control);
// Reads such a value; false for anything else (moves-per-period controls included).
bool ReadTimeControlTag(const std::string& tag, eTimeControl& control);

// The remaining time as a PGN clock comment's text, "[%clk 0:04:59]": hours, minutes and whole
// seconds, rounded down, none below zero.
std::string ClockComment(int64_t remaining);
// The remaining time as the panel shows it: "4:59", "1:02:03"; "0:00" once it has run out.
std::string ClockText(int64_t remaining);

// The two sides' clocks: only the side to move's runs. Times are the caller's milliseconds
// (any clock that only goes forward); nothing here reads the time itself.
class eChessClock
{
public:
  enum { White = 0, Black = 1 };

  explicit eChessClock(const eTimeControl& control = eTimeControl());

  // White's clock runs from now.
  void Start(int64_t now);
  // The side to move completed its move at now: its time is charged, its increment added,
  // and the other side's clock runs.
  void Moved(int64_t now);
  // The clocks as a game left them (resumed, or taken back): both stand until Resume.
  void Set(int64_t white, int64_t black, int sideToMove);
  // Both clocks stand (the game ended, the program is closing); Resume goes on from there.
  void Stop(int64_t now);
  void Resume(int64_t now);

  int64_t Remaining(int side, int64_t now) const;
  // The side to move has no time left.
  bool Flagged(int64_t now) const;
  int SideToMove() const { return side; }
  bool Running() const { return running; }
  const eTimeControl& Control() const { return control; }

private:
  eTimeControl control;
  int64_t remaining[2];
  int side;
  bool running;
  int64_t since; // when the running clock last started
};

// How a game ends when the side to move's time runs out, by the placement field of a FEN: the
// other side wins, unless it cannot mate by any series of legal moves (a bare king, a king
// and one minor piece against a bare king, or only bishops all on squares of one colour),
// which is a draw.
enum eTimeOutcome
{
  TimeWhiteWins = 0,
  TimeBlackWins,
  TimeDraw
};
eTimeOutcome OutcomeOnTime(const std::string& placement, bool whiteFlagged);

#endif
