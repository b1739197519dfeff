/*
 * Draws four candidate pieces over the dimmed screen and reports the chosen one as a letter. Cell
 * drawing and the blink phase are borrowed from the board; without a board only the prompt can
 * appear, though the commands still work. A blink makes the selector stale without touching
 * `valid`, so Damage can tell a full repaint from a repaint of the chosen cell, and Settle ends
 * that state by recording the phase.
 */
#include "ui/piece_selector.h"

#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/dim.h"
#include "ui/font.h"
#include "ui/piece_colour.h"

namespace xUi
{

namespace
{

// Result letters of the choices 1 to 4 (queen, rook, knight, bishop), which are
// also the white sprite indices; black sprites are 6 further on.
const char ResultLetters[] = "qrnb";
const ePoint2 PromptAt(68, 100);
const ePoint2 FirstCellAt(68, 116);

} // namespace

ePieceSelector::ePieceSelector(bool _black, eBoard* board)
  : black(_black), boardView(board), choice(1), settledBlinkOn(board && board->blinkOn)
{
}

ePieceSelector::~ePieceSelector() {}

void ePieceSelector::Paint(eBuffer<eRGBA>& frame)
{
  valid = true;
  Dim(frame, ePoint2(0, 0), ePoint2(frame.width, frame.height));
  if(font)
    font->DrawText(frame, PromptAt, "Select piece:", eRGBA(255, 255, 255, 255));
  if(!boardView)
    return;
  for(int i = 1; i <= 4; ++i)
  {
    eBoard::eCellView view = eBoard::CellPlain;
    if(i == choice)
      view = boardView->blinkOn ? eBoard::CellMarked : eBoard::CellBlink;
    const ePoint2 at(FirstCellAt.x + eBoard::CellSize * (i - 1), FirstCellAt.y);
    // The queen, choice 1, is sprite 1 for White and 1 + 6 = 7 for Black.
    boardView->DrawCell(frame, at, i % 2 == 1, view, static_cast<signed char>(black ? i + PiecesPerColour : i));
  }
}

bool ePieceSelector::BlinkChanged() const
{
  return boardView && boardView->blinkOn != settledBlinkOn;
}

bool ePieceSelector::Valid() const
{
  return eDialog::Valid() && !BlinkChanged();
}

eRect ePieceSelector::Bounds() const
{
  return eRect(ePoint2(0, 0), ePoint2(eDesktop::Width, eDesktop::Height));
}

eRect ePieceSelector::ChoiceRect() const
{
  const ePoint2 at(FirstCellAt.x + eBoard::CellSize * (choice - 1), FirstCellAt.y);
  return eRect(at, ePoint2(at.x + eBoard::CellSize, at.y + eBoard::CellSize));
}

void ePieceSelector::Damage(std::vector<eRect>& areas) const
{
  // Tests the field, not Valid(), which is also false after a mere blink and would damage the
  // whole screen each time.
  if(!valid)
    eDialog::Damage(areas);
  else if(BlinkChanged())
    areas.push_back(ChoiceRect());
}

void ePieceSelector::Settle()
{
  eDialog::Settle();
  // Without this BlinkChanged would keep reporting the same blink.
  settledBlinkOn = boardView && boardView->blinkOn;
}

int ePieceSelector::ChoiceAt(const ePoint2& pixel) const
{
  // The left side needs its own test: division rounds towards zero, so a pixel just left of the
  // first cell would count as choice 1.
  if(pixel.x < FirstCellAt.x || pixel.y < FirstCellAt.y || pixel.y >= FirstCellAt.y + eBoard::CellSize)
    return 0;
  const int i = (pixel.x - FirstCellAt.x) / eBoard::CellSize + 1;
  return i <= 4 ? i : 0;
}

bool ePieceSelector::Command(char c)
{
  switch(c)
  {
  case 'a':
    if(choice >= 1 && choice <= 4)
      Text(std::string(1, ResultLetters[choice - 1]));
    break;
  case 'b':
    Text("-");
    break;
  // The ends stop the choice, and only a real move asks for a repaint.
  case 'l':
    if(choice > 1)
    {
      --choice;
      valid = false;
    }
    break;
  case 'r':
    if(choice < 4)
    {
      ++choice;
      valid = false;
    }
    break;
  }
  return true;
}

ePieceSelector* PieceSelector(bool black, eBoard* board)
{
  ePieceSelector* selector = new ePieceSelector(black, board);
  selector->Create();
  return selector;
}

} // namespace xUi
