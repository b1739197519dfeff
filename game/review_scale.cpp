#include "game/review_scale.h"

#include <algorithm>
#include <cmath>

namespace
{

// lichess, "Accuracy" and "Win%" (lichess.org/page/accuracy) and lila's AccuracyPercent and
// WinPercent: the curve fitted to its players' games and the accuracy fitted to it.
const double WinCurveSlope = 0.00368208;
const int WinCurveClamp = 1000;
const double AccuracyScale = 103.1668100711649;
const double AccuracyDecay = 0.04354415386753951;
const double AccuracyOffset = 3.166924740191411;
// The same source's allowance for the analysis' own uncertainty.
const double AccuracyBonus = 1;
// Game accuracy: the swing window is a tenth of the game's moves within these bounds, and a
// window's weight its Win% standard deviation within these.
const int MinWindow = 2, MaxWindow = 8;
const double MinWeight = 0.5, MaxWeight = 12;
// A move's accuracy counts at least this much in the harmonic mean, which 0 would end.
const double HarmonicFloor = 1;

double StandardDeviation(std::vector<double>::const_iterator first, std::vector<double>::const_iterator last)
{
  const double n = double(last - first);
  double mean = 0, squares = 0;
  for(auto x = first; x != last; ++x)
    mean += *x / n;
  for(auto x = first; x != last; ++x)
    squares += (*x - mean) * (*x - mean) / n;
  return std::sqrt(squares);
}

} // namespace

double WinPercent(int centipawns)
{
  const int cp = std::clamp(centipawns, -WinCurveClamp, WinCurveClamp);
  return 50 + 50 * (2 / (1 + std::exp(-WinCurveSlope * cp)) - 1);
}

double WinningChances(double winPercent)
{
  return 2 * winPercent / 100 - 1;
}

double MoveAccuracy(double winBefore, double winAfter)
{
  if(winAfter >= winBefore)
    return 100;
  const double raw = AccuracyScale * std::exp(-AccuracyDecay * (winBefore - winAfter)) - AccuracyOffset;
  return std::clamp(raw + AccuracyBonus, 0.0, 100.0);
}

eGameAccuracy GameAccuracy(const std::vector<double>& whiteWinPercents, bool blackFirst)
{
  eGameAccuracy accuracy;
  const std::vector<double>& win = whiteWinPercents;
  if(win.size() < 2)
    return accuracy;
  const size_t moves = win.size() - 1;
  const size_t window = std::min(std::clamp<size_t>(moves / 10, MinWindow, MaxWindow), win.size());
  double weighted[2] = {}, weights[2] = {}, reciprocals[2] = {};
  size_t counts[2] = {};
  for(size_t i = 0; i < moves; ++i)
  {
    // The first moves share the first window; after them each window ends at the move's position.
    const size_t end = std::max(window, i + 2);
    const double weight = std::clamp(StandardDeviation(win.begin() + (end - window), win.begin() + end), MinWeight,
                                     MaxWeight);
    const int side = int((i + blackFirst) % 2);
    const double before = side ? 100 - win[i] : win[i], after = side ? 100 - win[i + 1] : win[i + 1];
    const double move = MoveAccuracy(before, after);
    weighted[side] += move * weight;
    weights[side] += weight;
    reciprocals[side] += 1 / std::max(move, HarmonicFloor);
    ++counts[side];
  }
  double* const result[2] = { &accuracy.white, &accuracy.black };
  for(int side = 0; side < 2; ++side)
    if(counts[side])
      *result[side] = (weighted[side] / weights[side] + double(counts[side]) / reciprocals[side]) / 2;
  return accuracy;
}
