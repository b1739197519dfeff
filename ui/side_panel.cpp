#include "ui/side_panel.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "ui/font.h"

namespace xUi
{

namespace
{

const eRGBA MoveColour(255, 255, 255, 255);
const eRGBA LatestColour(246, 200, 80, 255); // the amber of the last-move tint
const eRGBA RuleColour(96, 96, 96, 255);
const int RuleY = eSidePanel::Top + 33;
const int BarMargin = 4;

// White's plies carry the move number, Black's are indented under the moves.
std::string PlyLine(size_t ply, const std::string& san)
{
  if(ply % 2 == 1)
    return "   " + san;
  const std::string number = std::to_string(ply / 2 + 1);
  return std::string(number.size() < 2 ? 1 : 0, ' ') + number + " " + san;
}

} // namespace

eSidePanel::eSidePanel() : current(-1), progress(-1) {}

eSidePanel::~eSidePanel() {}

void eSidePanel::Create()
{
  topLeft = ePoint2(Left, Top);
  bottomRight = ePoint2(Right, Bottom);
}

void eSidePanel::Moves(const std::vector<std::string>& san)
{
  if(san == moves)
    return;
  moves = san;
  valid = false;
}

void eSidePanel::Current(int ply)
{
  if(ply == current)
    return;
  current = ply;
  valid = false;
}

void eSidePanel::Progress(int percent)
{
  if(percent == progress)
    return;
  progress = percent;
  valid = false;
}

void eSidePanel::Footer(const std::string& caption)
{
  if(caption == footer)
    return;
  footer = caption;
  valid = false;
}

size_t eSidePanel::Room() const
{
  const int bottom = Bottom - FooterLines() * eFont::GlyphHeight;
  return size_t((bottom - MovesTop) / eFont::GlyphHeight);
}

size_t eSidePanel::FirstVisiblePly() const
{
  const size_t room = Room();
  if(moves.size() <= room)
    return 0;
  if(current < 0)
    return moves.size() - room;
  // The chosen ply in the middle, as far as the list allows.
  const size_t centred = size_t(current) > room / 2 ? size_t(current) - room / 2 : 0;
  return std::min(centred, moves.size() - room);
}

std::vector<std::string> eSidePanel::VisibleMoveLines() const
{
  const size_t first = FirstVisiblePly();
  std::vector<std::string> lines;
  for(size_t ply = first; ply < std::min(moves.size(), first + Room()); ++ply)
    lines.push_back(PlyLine(ply, moves[ply]));
  return lines;
}

void eSidePanel::Paint(eBuffer<eRGBA>& frame)
{
  eDialog::Paint(frame);
  for(int x = topLeft.x; x < bottomRight.x; ++x)
    if(frame.Inside(x, RuleY))
      frame.At(x, RuleY) = RuleColour;
  if(!font)
    return;
  const std::vector<std::string> lines = VisibleMoveLines();
  const size_t first = FirstVisiblePly();
  const size_t highlighted = current < 0 ? moves.size() - 1 : size_t(current);
  for(size_t i = 0; i < lines.size(); ++i)
  {
    const ePoint2 at(topLeft.x, MovesTop + eFont::GlyphHeight * int(i));
    font->DrawText(frame, at, lines[i].c_str(), first + i == highlighted ? LatestColour : MoveColour);
  }
  if(progress >= 0)
    PaintProgress(frame);
  else
  {
    std::istringstream footerLines(footer);
    int y = Bottom - FooterLines() * eFont::GlyphHeight;
    for(std::string line; std::getline(footerLines, line); y += eFont::GlyphHeight)
      font->DrawText(frame, ePoint2(topLeft.x, y), line.c_str(), LatestColour);
  }
}

int eSidePanel::FooterLines() const
{
  if(progress >= 0)
    return 1;
  return footer.empty() ? 0 : 1 + int(std::count(footer.begin(), footer.end(), '\n'));
}

void eSidePanel::PaintProgress(eBuffer<eRGBA>& frame) const
{
  const int x0 = Left + BarMargin, x1 = Right - BarMargin;
  const int y0 = Bottom - eFont::GlyphHeight + BarMargin, y1 = Bottom - BarMargin;
  const int filled = x0 + (x1 - x0) * std::min(progress, 100) / 100;
  for(int y = y0; y < y1; ++y)
    for(int x = x0; x < x1; ++x)
    {
      const bool edge = y == y0 || y == y1 - 1 || x == x0 || x == x1 - 1;
      if(frame.Inside(x, y) && (edge || x < filled))
        frame.At(x, y) = edge ? RuleColour : LatestColour;
    }
}

eSidePanel* SidePanel()
{
  eSidePanel* panel = new eSidePanel;
  panel->Create();
  return panel;
}

} // namespace xUi
