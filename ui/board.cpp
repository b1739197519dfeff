/*
 * Keeps the pieces and marks of an 8x8 board and draws them from two sprite sheets. The setters
 * change the state and clear `valid`, which damages the whole board, while a blink sets only
 * `blinked` and damages one cell; Settle clears both conditions once the picture is shown. Paint
 * and PaintArea share PaintWithin, which draws labels, then cells with their marks, then the hint.
 * Arrays and cell names keep the same layout when the board is `flipped`: only the conversions to
 * and from screen positions turn it round.
 */
#include "ui/board.h"

#include <algorithm>
#include <cstring>

#include "io/clock.h"
#include "ui/font.h"
#include "ui/piece_colour.h"
#include "ui/png_reader.h"
#include "ui/shapes.h"

namespace xUi
{

namespace
{

const char PieceLetters[] = "KQRNBPkqrnbp";
const int BlinkPeriod = 200;    // ms per cursor blink phase
const int BoardOrigin = 16;     // top-left pixel of the cells; the margins hold the labels
const eRGBA LabelColour(255, 255, 255, 255);

// Where the labels of screen column or row i go: file letters above and below,
// rank digits left and right of the cells.
ePoint2 FileLabelTop(int i) { return ePoint2(25 + eBoard::CellSize * i, 0); }
ePoint2 FileLabelBottom(int i) { return ePoint2(25 + eBoard::CellSize * i, 224); }
ePoint2 RankLabelLeft(int i) { return ePoint2(4, 21 + eBoard::CellSize * i); }
ePoint2 RankLabelRight(int i) { return ePoint2(226, 21 + eBoard::CellSize * i); }

bool ValidCell(const char* cell)
{
  return cell && cell[0] >= 'a' && cell[0] <= 'h' && cell[1] >= '1' && cell[1] <= '8';
}

// Keeps at most the two characters of a cell name.
void CopyCell(char* to, const char* cell)
{
  int n = 0;
  for(; cell && n < 2 && cell[n]; ++n)
    to[n] = cell[n];
  to[n] = '\0';
}

// One step along a file or rank, wrapping at the board edge.
char Step(char c, char first, int delta)
{
  // Adding 8 keeps the remainder from going negative: one step down from 'a' gives (0 - 1 + 8) % 8
  // = 7, which is 'h', and one step up from 'h' gives 0, which is 'a'.
  return char(first + (c - first + delta + 8) % 8);
}

// The cell pairs of a text, each as its column and row in the board's arrays.
template<class F> void ForEachCell(const char* text, F f)
{
  // A valid pair moves the pointer by two and anything else by one, so "e3 e4" gives e3, passes
  // the space and then finds e4.
  for(const char* c = text; c && c[0] && c[1]; ++c)
    if(ValidCell(c))
    {
      f(c[0] - 'a', '8' - c[1]);
      ++c;
    }
}

} // namespace

eBoard::eBoard()
  : pieceSheet(6 * CellSize, 2 * CellSize), cellSheet(3 * CellSize, 2 * CellSize), squares(8, 8), marks(8, 8),
    cursor(), selected(), blinkOn(true), blinked(false), flipped(false), blinkTime(Clock())
{
  // The buffer starts at zero, which is the index of 'K', so an empty board has to be filled with
  // -1.
  std::fill(squares.data, squares.data + 64, -1);
  std::string cellFault;
  ReadPNG("res/chess_pieces.png", pieceSheet.data, pieceSheet.width, pieceSheet.height, 4, &fault);
  ReadPNG("res/chess_board.png", cellSheet.data, cellSheet.width, cellSheet.height, 4, &cellFault);
  // When both sheets fail, the message about the pieces is the one kept.
  if(fault.empty())
    fault = cellFault;
}

eBoard::~eBoard() {}

void eBoard::Position(const char* placement)
{
  const char* p = placement ? placement : "";
  // A digit fills its own square and leaves the rest to the branch for `pending` above 1. With
  // "3k", the first square sets 3, the next two bring it down to 2 and 1, and the fourth square
  // reads the 'k'.
  int pending = 0; // empty squares still to place, this one included
  for(int row = 0; row < 8; ++row)
  {
    for(int column = 0; column < 8; ++column)
    {
      signed char& square = squares.At(column, row);
      if(pending > 1)
      {
        square = -1;
        --pending;
        continue;
      }
      const char ch = *p;
      if(!ch)
      {
        // `p` stays on the terminator, so a text that ends early leaves all the remaining squares
        // empty.
        square = -1;
        pending = 1;
        continue;
      }
      if(ch >= '1' && ch <= '8')
      {
        square = -1;
        pending = ch - '0';
      }
      else
      {
        // The index in PieceLetters is the stored piece, 'Q' being 1 and 'p' 11. An unknown
        // character still uses up a square, which is left empty.
        const char* found = std::strchr(PieceLetters, ch);
        square = found ? static_cast<signed char>(found - PieceLetters) : -1;
        pending = 0;
      }
      ++p;
      // Rows end by counting eight squares, not by the slash, which is merely stepped over.
      // Whatever follows the 64th square is not read.
      if(*p == '/')
        ++p;
    }
  }
  blinkTime = Clock();
  valid = false;
}

void eBoard::Cursor(const char* cell)
{
  CopyCell(cursor, cell);
  blinkTime = Clock();
  // A cursor just placed starts a full phase in its marked look, so it stays visible while it is
  // being moved quickly.
  blinkOn = true;
  valid = false;
}

void eBoard::Selected(const char* cell)
{
  CopyCell(selected, cell);
  blinkTime = Clock();
  blinkOn = true;
  valid = false;
}

signed char eBoard::Piece(const char* cell) const
{
  const char* name = cell ? cell : selected;
  if(!ValidCell(name))
    return -1;
  return squares.At(name[0] - 'a', '8' - name[1]);
}

void eBoard::Mark(eMark mark, const char* cells)
{
  // The bit is first taken off every cell, so the call replaces the earlier cells of this mark and
  // leaves the other marks alone.
  for(int i = 0; i < 64; ++i)
    marks.data[i] &= uint8_t(~mark);
  ForEachCell(cells, [&](int column, int row) { marks.At(column, row) |= mark; });
  valid = false;
}

bool eBoard::Marked(const char* cell, eMark mark) const
{
  return ValidCell(cell) && (marks.At(cell[0] - 'a', '8' - cell[1]) & mark);
}

bool eBoard::Command(char c)
{
  // Screen directions: flipped, every step on the board goes the other way.
  const int toScreen = flipped ? -1 : 1;
  int fileStep = 0, rankStep = 0;
  switch(c)
  {
  case 'u': rankStep = toScreen; break;
  case 'd': rankStep = -toScreen; break;
  case 'l': fileStep = -toScreen; break;
  case 'r': fileStep = toScreen; break;
  default: return false;
  }
  // The direction letters count as consumed even when there is no cursor to move.
  if(!ValidCell(cursor))
    return true;
  // From e2, 'u' leads to e3, or to e1 on a flipped board, where rank 1 is at the top. Cursor
  // copies the name, so this local array may go out of scope.
  const char moved[3] = { Step(cursor[0], 'a', fileStep), Step(cursor[1], '1', rankStep), '\0' };
  Cursor(moved);
  return true;
}

bool eBoard::Update()
{
  if(cursor[0] && Clock() - blinkTime > BlinkPeriod)
    Blink();
  // The base asks the virtual Valid, which counts a blink as well, so a blink alone makes this
  // return true.
  return eDialog::Update();
}

void eBoard::Blink()
{
  blinkOn = !blinkOn;
  blinkTime = Clock();
  blinked = true;
}

bool eBoard::Valid() const
{
  return eDialog::Valid() && !blinked;
}

eRect eBoard::Bounds() const
{
  // Two margins of 16 and eight cells of 26 make 240 pixels each way.
  return eRect(ePoint2(0, 0), ePoint2(2 * BoardOrigin + 8 * CellSize, 2 * BoardOrigin + 8 * CellSize));
}

void eBoard::Damage(std::vector<eRect>& areas) const
{
  // An invalid board is damaged as a whole, which already includes the cursor's cell. Moving the
  // cursor clears `valid`, so the blink branch need not think of the cell the cursor left.
  if(!valid)
    eDialog::Damage(areas);
  else if(blinked)
    areas.push_back(CellRect(cursor));
}

void eBoard::Settle()
{
  eDialog::Settle();
  blinked = false;
}

// Goes through CellCentre so that a flipped board gives the right place. Unflipped, e2 is column 4
// and row 6, its centre is (133, 185), and the rectangle runs from (120, 172) to (146, 198).
eRect eBoard::CellRect(const char* cell) const
{
  if(!ValidCell(cell))
    return eRect();
  const ePoint2 centre = CellCentre(cell[0] - 'a', '8' - cell[1]);
  const ePoint2 at(centre.x - CellSize / 2, centre.y - CellSize / 2);
  return eRect(at, ePoint2(at.x + CellSize, at.y + CellSize));
}

void eBoard::Paint(eBuffer<eRGBA>& frame)
{
  valid = true;
  PaintWithin(frame, Bounds());
}

void eBoard::PaintArea(eBuffer<eRGBA>& frame, const eRect& area)
{
  // `valid` is left alone here; Settle sets it after the areas have been painted.
  PaintWithin(frame, area);
}

// Only the cells are limited to the area. Labels and the hint stroke are drawn in full each time,
// so pixels outside the area can change, and the caller must keep only the area.
void eBoard::PaintWithin(eBuffer<eRGBA>& frame, const eRect& area) const
{
  for(int i = 0; i < 8; ++i)
  {
    const char file = flipped ? char('h' - i) : char('a' + i);
    const char rank = flipped ? char('1' + i) : char('8' - i);
    if(font && showCoordinates)
    {
      font->DrawChar(frame, FileLabelTop(i), file, LabelColour);
      font->DrawChar(frame, FileLabelBottom(i), file, LabelColour);
      font->DrawChar(frame, RankLabelLeft(i), rank, LabelColour);
      font->DrawChar(frame, RankLabelRight(i), rank, LabelColour);
    }
  }
  for(int b = 0; b < 8; ++b)
  {
    for(int k = 0; k < 8; ++k)
    {
      const int row = flipped ? 7 - b : b;
      const int column = flipped ? 7 - k : k;
      const char name[3] = { char('a' + column), char('8' - row), '\0' };
      eCellView view = CellPlain;
      // The cursor goes before the selection: on a cell that is both, the blink still shows.
      if(std::strcmp(name, cursor) == 0)
        view = blinkOn ? CellMarked : CellBlink;
      else if(std::strcmp(name, selected) == 0)
        view = CellMarked;
      const ePoint2 at(BoardOrigin + CellSize * k, BoardOrigin + CellSize * b);
      if(!area.Intersects(eRect(at, ePoint2(at.x + CellSize, at.y + CellSize))))
        continue;
      const uint8_t mark = marks.At(column, row);
      eRGBA tint;
      // A cell gets one tint, the refused move before the check and the check before the last
      // move.
      if(mark & MarkRefused)
        tint = RefusedTint;
      else if(mark & MarkCheck)
        tint = CheckTint;
      else if(mark & MarkLastMove)
        tint = LastMoveTint;
      // The parity is that of the screen position. Turning the board changes b + k to 14 - b - k,
      // which is odd in the same cases, so each square keeps its shade.
      DrawCell(frame, at, (b + k) % 2 == 1, view, squares.At(column, row), tint);
      DrawMarks(frame, at, mark, squares.At(column, row) >= 0);
    }
  }
  // The stroke crosses several cells, and cells drawn after it would cover it.
  DrawHintStroke(frame);
}

std::string eBoard::CellAt(const ePoint2& pixel) const
{
  const int k = (pixel.x - BoardOrigin) / CellSize, b = (pixel.y - BoardOrigin) / CellSize;
  // Division rounds towards zero, so a pixel up to 25 left of or above the cells would also give
  // 0; the margins therefore need their own comparison with BoardOrigin.
  if(pixel.x < BoardOrigin || pixel.y < BoardOrigin || k > 7 || b > 7)
    return "";
  const int row = flipped ? 7 - b : b;
  const int column = flipped ? 7 - k : k;
  return { char('a' + column), char('8' - row) };
}

ePoint2 eBoard::CellCentre(int column, int row) const
{
  // Turns array positions into screen positions just as PaintWithin does the reverse; the two must
  // change together.
  const int k = flipped ? 7 - column : column;
  const int b = flipped ? 7 - row : row;
  return ePoint2(BoardOrigin + CellSize * k + CellSize / 2, BoardOrigin + CellSize * b + CellSize / 2);
}

void eBoard::DrawMarks(eBuffer<eRGBA>& frame, const ePoint2& at, uint8_t mark, bool occupied) const
{
  if(mark & MarkPicked)
    DrawRing(frame, at, CellSize, 2, 3, PickedColour, 255);
  if(mark & (MarkHintFrom | MarkHintTo))
    DrawRing(frame, at, CellSize, 2, 2, HintColour, HintAlpha);
  if(!showTargets || !(mark & MarkTarget))
    return;
  // A disc in the middle would lie over the piece, so an occupied target gets marks in its corners
  // instead.
  if(occupied)
    DrawCorners(frame, at, CellSize, 8, PickedColour, TargetAlpha);
  else
    DrawDisc(frame, ePoint2(at.x + CellSize / 2, at.y + CellSize / 2), 4, PickedColour, TargetAlpha);
}

void eBoard::DrawHintStroke(eBuffer<eRGBA>& frame) const
{
  // From the centre of the origin to a disc on the target: which way the hinted move goes.
  ePoint2 from, to;
  bool hasFrom = false, hasTo = false;
  for(int row = 0; row < 8; ++row)
    for(int column = 0; column < 8; ++column)
    {
      if(marks.At(column, row) & MarkHintFrom)
        from = CellCentre(column, row), hasFrom = true;
      if(marks.At(column, row) & MarkHintTo)
        to = CellCentre(column, row), hasTo = true;
    }
  // A stroke needs both ends; a lone end still has the ring from DrawMarks.
  if(!hasFrom || !hasTo)
    return;
  DrawStroke(frame, from, to, 1, HintColour, HintAlpha);
  DrawDisc(frame, to, 4, HintColour, HintAlpha);
}

void eBoard::DrawCell(eBuffer<eRGBA>& frame, const ePoint2& at, bool dark, eCellView view, signed char piece,
                      const eRGBA& tint) const
{
  // The view picks the column of the cell sheet and the shade picks its row, so the values of
  // eCellView must follow the sheet's order.
  const ePoint2 cell(CellSize * view, dark ? CellSize : 0);
  const ePieceColour colour = PieceColour(piece);
  // For an empty square this offset means nothing; it is used only when `colour` is not PieceNone.
  const ePoint2 sprite(CellSize * (piece % PiecesPerColour), colour == PieceBlack ? CellSize : 0);
  for(int y = 0; y < CellSize; ++y)
  {
    for(int x = 0; x < CellSize; ++x)
    {
      if(!frame.Inside(at.x + x, at.y + y))
        continue;
      // Works on a copy, so the sheet stays unchanged. The tint goes on before the piece, which
      // keeps the piece's own colours.
      eRGBA pixel = cellSheet.At(cell.x + x, cell.y + y);
      if(tint.a)
        Blend(pixel, tint, tint.a);
      if(colour != PieceNone)
      {
        const eRGBA& s = pieceSheet.At(sprite.x + x, sprite.y + y);
        Blend(pixel, s, s.a);
      }
      frame.At(at.x + x, at.y + y) = pixel;
    }
  }
}

} // namespace xUi
