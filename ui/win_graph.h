#ifndef VARNOK_UI_WIN_GRAPH_H
#define VARNOK_UI_WIN_GRAPH_H

#include <cstddef>
#include <vector>

#include "ui/dialog.h"

namespace xUi
{

// The course of a game in the board's square: White's Win% of every position from left to
// right, White's share of the plot white from the bottom up and Black's dark above it, the
// even line across the middle, the position on show as an amber upright, and a dot on the
// curve for each marked move in its own colour. Positions not yet known are left grey.
class eWinGraph : public eDialog
{
public:
  enum { Left = 0, Top = 0, Right = 240, Bottom = 240 };
  // The plot inside, below its caption.
  enum { PlotLeft = 8, PlotTop = 24, PlotRight = 232, PlotBottom = 232 };
  struct eDot
  {
    size_t position;
    eRGBA colour;
    bool operator==(const eDot& other) const { return position == other.position && colour == other.colour; }
  };

  void Create() override;
  void Paint(eBuffer<eRGBA>& frame) override;

  // White's Win% (0 to 100) of the positions known so far, out of `positions` in all; the
  // position on show; the marked moves, each at the position it led to.
  void Show(const std::vector<double>& whiteWinPercents, size_t positions, size_t current,
            const std::vector<eDot>& dots);

  // Where a position's column is, and the row of a Win%.
  int ColumnOf(size_t position) const;
  static int RowOf(double winPercent);

  std::vector<double> win;
  size_t positions = 1;
  size_t current = 0;
  std::vector<eDot> dots;

private:
  // White's Win% at a column, between the positions on either side; false past the known ones.
  bool WinAtColumn(int x, double& percent) const;
};

eWinGraph* WinGraph();

} // namespace xUi

#endif
