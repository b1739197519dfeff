/*
 * Runs a two-sided chess clock, converts time controls and remaining times to text, and decides
 * what a fallen flag means for the result. The clock stores each side's time as it was at `since`;
 * Moved and Stop charge the elapsed part to the side to move, and Remaining works it out in
 * between without storing it. After Set or Stop no time passes until Resume or Start.
 */
#include "game/chess_clock.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace
{

const int64_t Second = 1000;
const int64_t Minute = 60 * Second;
const int64_t Hour = 60 * Minute;

bool ReadSeconds(const std::string& text, int64_t& milliseconds)
{
  // Nine digits at most keep stoll and the multiplication within range. Signs, spaces and a slash,
  // as in "40/9000", are refused.
  if(text.empty() || text.size() > 9 ||
     !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return false;
  milliseconds = std::stoll(text) * Second;
  return true;
}

} // namespace

std::string TimeControlTag(const eTimeControl& control)
{
  if(!control.Timed())
    return "-";
  const std::string base = std::to_string(control.base / Second);
  return control.increment > 0 ? base + "+" + std::to_string(control.increment / Second) : base;
}

bool ReadTimeControlTag(const std::string& tag, eTimeControl& control)
{
  // Filled aside, so a refused tag leaves the caller's control as it was. "300+5" gives 300000 and
  // 5000; a base of "0" is refused, since untimed is written "-".
  eTimeControl read;
  const size_t plus = tag.find('+');
  if(tag == "-")
  {
    control = read;
    return true;
  }
  if(!ReadSeconds(tag.substr(0, plus), read.base) || read.base == 0)
    return false;
  if(plus != std::string::npos && !ReadSeconds(tag.substr(plus + 1), read.increment))
    return false;
  control = read;
  return true;
}

std::string ClockComment(int64_t remaining)
{
  const int64_t left = std::max<int64_t>(remaining, 0);
  char text[40];
  std::snprintf(text, sizeof text, "[%%clk %lld:%02lld:%02lld]", (long long)(left / Hour),
                (long long)(left % Hour / Minute), (long long)(left % Minute / Second));
  return text;
}

std::string ClockText(int64_t remaining)
{
  // Rounding down keeps 3599999 ms below the hour as "59:59"; one millisecond more reads
  // "1:00:00".
  const int64_t left = std::max<int64_t>(remaining, 0);
  char text[32];
  if(left >= Hour)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", (long long)(left / Hour), (long long)(left % Hour / Minute),
                  (long long)(left % Minute / Second));
  else
    std::snprintf(text, sizeof text, "%lld:%02lld", (long long)(left / Minute), (long long)(left % Minute / Second));
  return text;
}

eChessClock::eChessClock(const eTimeControl& _control)
  : control(_control), remaining{ _control.base, _control.base }, side(White), running(false), since(0)
{
}

void eChessClock::Start(int64_t now)
{
  remaining[White] = remaining[Black] = control.base;
  side = White;
  running = true;
  since = now;
}

void eChessClock::Moved(int64_t now)
{
  // A standing clock is charged nothing, but the increment and the change of side still apply.
  if(running)
  {
    remaining[side] -= now - since;
    // The next side is charged from this moment, not for the time just taken off the mover.
    since = now;
  }
  remaining[side] += control.increment;
  side = 1 - side;
}

void eChessClock::Set(int64_t white, int64_t black, int sideToMove)
{
  remaining[White] = white;
  remaining[Black] = black;
  side = sideToMove;
  running = false;
}

void eChessClock::Stop(int64_t now)
{
  if(!running)
    return;
  remaining[side] -= now - since;
  running = false;
}

void eChessClock::Resume(int64_t now)
{
  if(running)
    return;
  running = true;
  since = now;
}

int64_t eChessClock::Remaining(int which, int64_t now) const
{
  // Can go below zero; the text functions clamp it, the clock does not.
  return remaining[which] - (running && which == side ? now - since : 0);
}

bool eChessClock::Flagged(int64_t now) const
{
  // An untimed game starts with zero remaining and would count as flagged at once without the
  // Timed test.
  return control.Timed() && Remaining(side, now) <= 0;
}

eTimeOutcome OutcomeOnTime(const std::string& placement, bool whiteFlagged)
{
  int knights = 0, lightBishops = 0, darkBishops = 0, other = 0;
  int winnerPieces = 0; // the side with time left, its king aside
  // Rows count from the eighth rank, so a8 is 0 + 0, an even sum and a light square. Digits must
  // advance the column too, or later bishops would get the wrong colour.
  int row = 0, column = 0;
  for(const char c : placement)
  {
    if(c == '/')
    {
      ++row;
      column = 0;
      continue;
    }
    if(std::isdigit(static_cast<unsigned char>(c)))
    {
      column += c - '0';
      continue;
    }
    const bool white = std::isupper(static_cast<unsigned char>(c));
    const char kind = char(std::tolower(static_cast<unsigned char>(c)));
    if(kind != 'k' && white != whiteFlagged)
      ++winnerPieces;
    // These counts take both sides together, since the loser's own pieces can help to mate its
    // king.
    if(kind == 'n')
      ++knights;
    else if(kind == 'b')
      ((row + column) % 2 ? darkBishops : lightBishops)++;
    else if(kind != 'k')
      ++other;
    ++column;
  }
  const int minors = knights + lightBishops + darkBishops;
  // King and knight against a bare king has one minor and draws. Knight against bishop has two
  // minors, one a knight, so the flag decides.
  const bool cannotMate = winnerPieces == 0 || (other == 0 && minors <= 1) ||
                          (other == 0 && knights == 0 && (lightBishops == 0 || darkBishops == 0));
  if(cannotMate)
    return TimeDraw;
  return whiteFlagged ? TimeBlackWins : TimeWhiteWins;
}
