#include "ui/side_panel.h"

#include "ui/font.h"

namespace xUi
{

namespace
{

const eRGBA MoveColour(255, 255, 255, 255);
const eRGBA LatestColour(246, 200, 80, 255); // the amber of the last-move tint
const eRGBA RuleColour(96, 96, 96, 255);
const int RuleY = eSidePanel::Top + 33;

// White's plies carry the move number, Black's are indented under the moves.
std::string PlyLine(size_t ply, const std::string& san)
{
  if(ply % 2 == 1)
    return "   " + san;
  const std::string number = std::to_string(ply / 2 + 1);
  return std::string(number.size() < 2 ? 1 : 0, ' ') + number + " " + san;
}

} // namespace

eSidePanel::eSidePanel() {}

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

void eSidePanel::Footer(const std::string& caption)
{
  if(caption == footer)
    return;
  footer = caption;
  valid = false;
}

std::vector<std::string> eSidePanel::VisibleMoveLines() const
{
  const int bottom = footer.empty() ? Bottom : Bottom - eFont::GlyphHeight;
  const size_t room = size_t((bottom - MovesTop) / eFont::GlyphHeight);
  const size_t first = moves.size() > room ? moves.size() - room : 0;
  std::vector<std::string> lines;
  for(size_t ply = first; ply < moves.size(); ++ply)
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
  for(size_t i = 0; i < lines.size(); ++i)
  {
    const ePoint2 at(topLeft.x, MovesTop + eFont::GlyphHeight * int(i));
    font->DrawText(frame, at, lines[i].c_str(), i + 1 == lines.size() ? LatestColour : MoveColour);
  }
  if(!footer.empty())
    font->DrawText(frame, ePoint2(topLeft.x, Bottom - eFont::GlyphHeight), footer.c_str(), LatestColour);
}

eSidePanel* SidePanel()
{
  eSidePanel* panel = new eSidePanel;
  panel->Create();
  return panel;
}

} // namespace xUi
