#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/win_graph.h"

namespace
{

using xUi::eWinGraph;

const eRGBA White(238, 238, 238, 255), Dark(40, 40, 40, 255), Grey(96, 96, 96, 255), Amber(246, 200, 80, 255);
const eRGBA Red(219, 48, 49, 255), Even(128, 128, 128, 255);

eRGBA PixelAt(eWinGraph& graph, int x, int y)
{
  eBuffer<eRGBA> frame(320, 240);
  graph.Paint(frame);
  return frame.At(x, y);
}

TEST(WinGraph, WhiteShareFromTheBottomBlackAboveUnknownGrey)
{
  eWinGraph* graph = xUi::WinGraph();
  EXPECT_EQ(graph->topLeft, ePoint2(0, 0));
  EXPECT_EQ(graph->bottomRight, ePoint2(240, 240));
  // Five positions in all, three known: White even, then well ahead, then lost.
  graph->Show({ 50, 90, 10 }, 5, 1, {});
  eBuffer<eRGBA> frame(320, 240);
  graph->Paint(frame);
  const struct
  {
    size_t position;
    double win;
  } known[] = { { 0, 50 }, { 1, 90 }, { 2, 10 } };
  for(const auto& c : known)
  {
    // Beside the upright of the position on show, the column splits at the position's Win%.
    const int x = graph->ColumnOf(c.position) + (c.position == 1 ? 1 : 0);
    const int split = eWinGraph::RowOf(c.win);
    EXPECT_EQ(frame.At(x, split - 2), Dark) << c.position;
    EXPECT_EQ(frame.At(x, split + 2), White) << c.position;
    EXPECT_EQ(frame.At(x, eWinGraph::PlotBottom - 1), White) << c.position;
    EXPECT_EQ(frame.At(x, eWinGraph::PlotTop), Dark) << c.position;
    EXPECT_EQ(frame.At(x, eWinGraph::RowOf(50)), Even) << c.position; // the even line
  }
  // White ahead: most of the column white; Black ahead: most of it dark.
  EXPECT_LT(eWinGraph::RowOf(90), eWinGraph::RowOf(50));
  EXPECT_GT(eWinGraph::RowOf(10), eWinGraph::RowOf(50));
  EXPECT_EQ(eWinGraph::RowOf(100), int(eWinGraph::PlotTop));
  EXPECT_EQ(eWinGraph::RowOf(0), int(eWinGraph::PlotBottom));
  // The positions not analysed yet are grey; nothing is drawn outside the board's square.
  const int unknown = (graph->ColumnOf(3) + graph->ColumnOf(4)) / 2;
  EXPECT_TRUE(BlockIs(frame, unknown, eWinGraph::PlotTop, 1, eWinGraph::PlotBottom - eWinGraph::PlotTop, Grey));
  EXPECT_TRUE(BlockIs(frame, 240, 0, 80, 240, eRGBA()));
  graph->Destroy();
  delete graph;
}

TEST(WinGraph, ThePositionOnShowIsMarkedAndLabelledMovesAreDots)
{
  eWinGraph* graph = xUi::WinGraph();
  std::vector<double> win(41, 50);
  for(size_t k = 20; k < win.size(); ++k)
    win[k] = 20; // a blunder at the 20th ply
  graph->Show(win, win.size(), 30, { { 20, Red } });
  const int shown = graph->ColumnOf(30);
  EXPECT_EQ(PixelAt(*graph, shown, eWinGraph::PlotTop + 1), Amber);
  EXPECT_EQ(PixelAt(*graph, shown, eWinGraph::PlotBottom - 1), Amber);
  EXPECT_NE(PixelAt(*graph, shown - 1, eWinGraph::PlotBottom - 1), Amber);
  // The dot sits on the curve, ringed dark.
  const ePoint2 dot(graph->ColumnOf(20), eWinGraph::RowOf(20));
  EXPECT_EQ(PixelAt(*graph, dot.x, dot.y), Red);
  EXPECT_EQ(PixelAt(*graph, dot.x + 3, dot.y), Red);
  EXPECT_EQ(PixelAt(*graph, dot.x + 4, dot.y), Dark);
  // Moving the marker repaints; showing the same again does not.
  graph->valid = true;
  graph->Show(win, win.size(), 30, { { 20, Red } });
  EXPECT_TRUE(graph->valid);
  graph->Show(win, win.size(), 31, { { 20, Red } });
  EXPECT_FALSE(graph->valid);
  EXPECT_EQ(PixelAt(*graph, graph->ColumnOf(31), eWinGraph::PlotTop + 1), Amber);
  graph->Destroy();
  delete graph;
}

} // namespace
