/*
 * Draws a game's win percentages as a filled plot with an upright at the current position and dots
 * on marked moves. Show stores the data and clears valid only when something differs; Paint reads
 * that stored state. ColumnOf and RowOf turn positions and percentages into pixels, while
 * WinAtColumn goes the other way, from a pixel column to a percentage. Paint's order matters,
 * since later layers cover earlier ones: shares, upright, then dots.
 */
#include "ui/win_graph.h"

#include <algorithm>
#include <cmath>

#include "ui/font.h"
#include "ui/shapes.h"

namespace xUi
{

namespace
{

const eRGBA WhiteShare(238, 238, 238, 255);
const eRGBA BlackShare(40, 40, 40, 255);
const eRGBA Unknown(96, 96, 96, 255);
const eRGBA EvenLine(128, 128, 128, 255);
const eRGBA CurrentColour(246, 200, 80, 255); // the amber of the last-move tint
const eRGBA CaptionColour(255, 255, 255, 255);
const char* const Caption = "Win% White/Black";
const int DotRadius = 3;
const int DotRing = DotRadius + 1;

} // namespace

void eWinGraph::Create()
{
  topLeft = ePoint2(Left, Top);
  bottomRight = ePoint2(Right, Bottom);
}

void eWinGraph::Show(const std::vector<double>& whiteWinPercents, size_t positionCount, size_t shown,
                     const std::vector<eDot>& marked)
{
  // At least one position is kept, so an empty game compares equal on repeated calls.
  const size_t count = std::max<size_t>(positionCount, 1);
  if(whiteWinPercents == win && count == positions && shown == current && marked == dots)
    return;
  win = whiteWinPercents;
  positions = count;
  current = shown;
  dots = marked;
  valid = false;
}

int eWinGraph::ColumnOf(size_t position) const
{
  // A single position would make the divisor below zero.
  if(positions < 2)
    return PlotLeft;
  return PlotLeft + int(position * (PlotRight - PlotLeft - 1) / (positions - 1));
}

int eWinGraph::RowOf(double winPercent)
{
  // Clamping keeps the row within 24 to 232; 50 gives 232 - 104 = 128.
  const double share = std::min(std::max(winPercent, 0.0), 100.0) / 100;
  return PlotBottom - int(std::lround(share * (PlotBottom - PlotTop)));
}

bool eWinGraph::WinAtColumn(int x, double& percent) const
{
  if(win.empty())
    return false;
  if(positions < 2)
  {
    percent = win[0];
    return true;
  }
  const double at = double(x - PlotLeft) * (positions - 1) / (PlotRight - PlotLeft - 1);
  const size_t before = size_t(at);
  // The last known position itself still counts, but nothing beyond it. With 5 positions and 3
  // known, column 119 falls at 1.99 and is drawn, while column 120 falls at 2.01 and stays grey.
  if(before >= win.size() || (before + 1 >= win.size() && at > before))
    return false;
  const double after = before + 1 < win.size() ? win[before + 1] : win[before];
  percent = win[before] + (after - win[before]) * (at - before);
  return true;
}

void eWinGraph::Paint(eBuffer<eRGBA>& frame)
{
  PaintOwn(frame);
  if(font)
    font->DrawText(frame, ePoint2(PlotLeft, PlotTop - eFont::GlyphHeight - 4), Caption, CaptionColour);
  const int even = RowOf(50);
  for(int x = PlotLeft; x < PlotRight; ++x)
  {
    double percent = 0;
    const bool known = WinAtColumn(x, percent);
    // At 0 percent the split is PlotBottom, one past the last row, so the column is all dark apart
    // from the even line.
    const int split = known ? RowOf(percent) : PlotTop;
    for(int y = PlotTop; y < PlotBottom; ++y)
      if(frame.Inside(x, y))
        frame.At(x, y) = !known ? Unknown : y == even ? EvenLine : y < split ? BlackShare : WhiteShare;
  }
  const int shownAt = ColumnOf(current);
  for(int y = PlotTop; y < PlotBottom; ++y)
    if(frame.Inside(shownAt, y))
      frame.At(shownAt, y) = CurrentColour;
  for(const eDot& dot : dots)
  {
    // A mark on a position without a known percentage has no height to sit at.
    if(dot.position >= win.size())
      continue;
    const ePoint2 centre(ColumnOf(dot.position), RowOf(win[dot.position]));
    // A dark ring keeps a dot apart from the white share and the amber upright.
    DrawDisc(frame, centre, DotRing, BlackShare, 255);
    DrawDisc(frame, centre, DotRadius, dot.colour, 255);
  }
}

eWinGraph* WinGraph()
{
  eWinGraph* graph = new eWinGraph;
  graph->Create();
  return graph;
}

} // namespace xUi
