/*
 * Keeps the move list, the footer and the progress value, and turns them into the lines that fit
 * the strip. The setters compare before storing, so repeating a value does not clear `valid`.
 * Painting and the query methods go through MoveLines, FirstVisibleLine and Room, and therefore
 * agree on what is on show. A footer or bar takes height from the moves, which can shift the
 * scroll position.
 */
#include "ui/side_panel.h"

#include <algorithm>

#include "ui/font.h"
#include "ui/text_wrap.h"

namespace xUi
{

namespace
{

const eRGBA MoveColour(255, 255, 255, 255);
const eRGBA LatestColour(246, 200, 80, 255); // the amber of the last-move tint
const eRGBA RuleColour(96, 96, 96, 255);
const int RuleY = eSidePanel::Top + 33;
const int BarMargin = 4;
// 80 pixels at 8 per glyph make 10 columns.
const size_t Columns = (eSidePanel::Right - eSidePanel::Left) / eFont::GlyphWidth;

// White's plies carry the move number, Black's are indented under the moves.
std::string PlyLine(size_t ply, const std::string& san)
{
  if(ply % 2 == 1)
    return "   " + san;
  // Ply 22 gives 22 / 2 + 1 = 12. Single digits get a leading space, so moves line up with Black's
  // three-space indent up to number 99.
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

void eSidePanel::Moves(const std::vector<std::string>& san, size_t first)
{
  if(san == moves && first == firstPly)
    return;
  moves = san;
  firstPly = first;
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
  // `footer` holds wrapped text, so the new caption must be wrapped before the two are compared.
  const std::string lines = WrapText(caption, Columns);
  if(lines == footer)
    return;
  footer = lines;
  valid = false;
}

int eSidePanel::FooterTop() const
{
  if(progress >= 0)
    return Bottom - eFont::GlyphHeight;
  // TextSize counts one line even for an empty text, hence the separate test.
  return footer.empty() ? Bottom : Bottom - eFont::GlyphHeight * int(TextSize(footer).lines);
}

size_t eSidePanel::Room() const
{
  // 172 pixels hold 10 lines without a footer, and 156 hold 9 above the bar. The max keeps a tall
  // footer from turning a negative height into a huge size_t.
  return size_t(std::max(0, FooterTop() - MovesTop) / eFont::GlyphHeight);
}

std::vector<eSidePanel::eMoveLine> eSidePanel::MoveLines() const
{
  std::vector<eMoveLine> lines;
  for(size_t ply = 0; ply < moves.size(); ++ply)
  {
    // firstPly only shifts the printed number; the stored ply stays an index into `moves`, as
    // `current` is.
    const std::string wrapped = WrapText(PlyLine(firstPly + ply, moves[ply]), Columns);
    for(size_t start = 0; start <= wrapped.size();)
    {
      // On the last line find gives npos, which min cuts to the length; start then passes the end
      // and the loop stops.
      const size_t end = std::min(wrapped.find('\n', start), wrapped.size());
      lines.push_back({ ply, wrapped.substr(start, end - start) });
      start = end + 1;
    }
  }
  return lines;
}

size_t eSidePanel::FirstVisibleLine(const std::vector<eMoveLine>& lines) const
{
  const size_t room = Room();
  if(lines.size() <= room)
    return 0;
  if(current < 0)
    return lines.size() - room;
  // The chosen ply in the middle, as far as the list allows.
  size_t chosen = 0;
  while(chosen < lines.size() && lines[chosen].ply < size_t(current))
    ++chosen;
  const size_t centred = chosen > room / 2 ? chosen - room / 2 : 0;
  return std::min(centred, lines.size() - room);
}

size_t eSidePanel::FirstVisiblePly() const
{
  const std::vector<eMoveLine> lines = MoveLines();
  return lines.empty() ? 0 : lines[FirstVisibleLine(lines)].ply;
}

std::vector<std::string> eSidePanel::VisibleMoveLines() const
{
  const std::vector<eMoveLine> lines = MoveLines();
  std::vector<std::string> shown;
  for(size_t i = FirstVisibleLine(lines); i < lines.size() && shown.size() < Room(); ++i)
    shown.push_back(lines[i].text);
  return shown;
}

void eSidePanel::Paint(eBuffer<eRGBA>& frame)
{
  eDialog::Paint(frame);
  for(int x = topLeft.x; x < bottomRight.x; ++x)
    if(frame.Inside(x, RuleY))
      frame.At(x, RuleY) = RuleColour;
  if(!font)
    return;
  const std::vector<eMoveLine> lines = MoveLines();
  const size_t first = FirstVisibleLine(lines);
  // With no moves the subtraction wraps round, but then there are no lines to compare it with. A
  // ply split over two lines is highlighted on both.
  const size_t highlighted = current < 0 ? moves.size() - 1 : size_t(current);
  for(size_t i = first; i < lines.size() && i - first < Room(); ++i)
  {
    const ePoint2 at(topLeft.x, MovesTop + eFont::GlyphHeight * int(i - first));
    font->DrawText(frame, at, lines[i].text.c_str(), lines[i].ply == highlighted ? LatestColour : MoveColour);
  }
  if(progress >= 0)
    PaintProgress(frame);
  else if(!footer.empty())
    font->DrawText(frame, ePoint2(topLeft.x, FooterTop()), footer.c_str(), LatestColour);
}

void eSidePanel::PaintProgress(eBuffer<eRGBA>& frame) const
{
  const int x0 = Left + BarMargin, x1 = Right - BarMargin;
  const int y0 = Bottom - eFont::GlyphHeight + BarMargin, y1 = Bottom - BarMargin;
  // The bar spans x 244 to 316, so 50 percent fills up to 280; anything above 100 counts as 100.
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
