/*
 * Exercises the chess board dialog, first as plain state and then as painted pixels. The state
 * tests feed it a placement text, two-character cell names and single-letter commands, and read
 * its public fields back. The valid flag links state to drawing: a change clears it and Paint sets
 * it, so tests set it by hand before a call to see whether that call clears it. The PaintedBoard
 * fixture replaces the artwork with flat colours, which lets a painted block be traced to one cell
 * view or one piece.
 */
#include <gtest/gtest.h>

#include <string>

#include "io/clock.h"
#include "tests/ui/ui_test_support.h"
#include "ui/board.h"
#include "ui/font.h"

namespace
{

using xUi::eBoard;

// Placement of the whole board as "KQRNBPkqrnbp" letters, '.' for empty, rank 8 first.
std::string Squares(const eBoard& board)
{
  // At takes the column first. Rows form the outer loop, so the first eight characters are rank 8
  // and e1 ends up at 7 * 8 + 4 = 60.
  std::string s;
  for(int row = 0; row < 8; ++row)
    for(int column = 0; column < 8; ++column)
    {
      const signed char p = board.squares.At(column, row);
      // Index 0 is the white king and 6 the black king; a negative value is an empty square.
      // Values have to stay below 12, the number of letters.
      s += p < 0 ? '.' : "KQRNBPkqrnbp"[p];
    }
  return s;
}

TEST(Board, StartsEmptyWithoutCursor)
{
  eBoard board;
  EXPECT_EQ(std::string(64, '.'), Squares(board));
  EXPECT_STREQ("", board.cursor);
  EXPECT_STREQ("", board.selected);
  EXPECT_FALSE(board.flipped);
  EXPECT_TRUE(board.blinkOn);
  EXPECT_FALSE(board.valid);
}

TEST(Board, PositionReadsThePlacementField)
{
  // Adjacent literals join into one text of 64 characters, eight for each rank.
  const char* Empty = "........" "........" "........" "........" "........" "........" "........" "........";
  // In "Kx7/q" the king, the unknown letter and the 7 use up 1 + 1 + 7 = 9 squares, so the queen
  // lands on square 9, which is row 1, column 1.
  const struct
  {
    const char* placement;
    const char* squares;
  } cases[] = {
    { "8/8/8/8/8/8/8/8", Empty },
    { "", Empty },
    { "4k3/8/8/8/8/8/8/4K3", "....k..." "........" "........" "........" "........" "........" "........" "....K..." },
    { "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
      "rnbqkbnr" "pppppppp" "........" "........" "........" "........" "PPPPPPPP" "RNBQKBNR" },
    { "r3k2r/8/8/3pP3/8/8/8/R3K2R",
      "r...k..r" "........" "........" "...pP..." "........" "........" "........" "R...K..R" },
    // a short text leaves the rest empty; an unknown letter is an empty square,
    // and row lengths are not checked: the "/" after the 7 is skipped wherever it falls
    { "K", "K......." "........" "........" "........" "........" "........" "........" "........" },
    { "Kx7/q", "K......." ".q......" "........" "........" "........" "........" "........" "........" },
  };
  for(const auto& c : cases)
  {
    eBoard board;
    // Set by hand so that the check below proves Position clears the flag, even for an empty text.
    board.valid = true;
    board.Position(c.placement);
    EXPECT_EQ(c.squares, Squares(board)) << c.placement;
    EXPECT_FALSE(board.valid);
  }
}

TEST(Board, PieceNamesTheIndexOnACell)
{
  eBoard board;
  board.Position("4k3/8/8/8/8/8/8/4K2R");
  // Indices follow the order KQRNBPkqrnbp: the black king is 6, the white king 0 and the white
  // rook 2.
  EXPECT_EQ(6, board.Piece("e8"));
  EXPECT_EQ(0, board.Piece("e1"));
  EXPECT_EQ(2, board.Piece("h1"));
  EXPECT_EQ(-1, board.Piece("e4"));
  EXPECT_EQ(-1, board.Piece(""));
  // A name off the board gives the same -1 as an empty square.
  EXPECT_EQ(-1, board.Piece("z9"));
  EXPECT_EQ(-1, board.Piece(nullptr)); // nothing selected
  board.Selected("h1");
  // A null cell stands for the selected one, which is now h1.
  EXPECT_EQ(2, board.Piece(nullptr));
}

TEST(Board, CursorAndSelectionKeepTwoCharactersAndRestartTheBlink)
{
  eBoard board;
  // Both fields start at the opposite of the expected value, so the checks can pass only through
  // the call.
  board.blinkOn = false;
  board.valid = true;
  board.Cursor("e3");
  EXPECT_STREQ("e3", board.cursor);
  EXPECT_TRUE(board.blinkOn);
  EXPECT_FALSE(board.valid);

  board.blinkOn = false;
  board.valid = true;
  // A whole move may be passed: its first two characters name the cell and the rest is dropped.
  board.Selected("e7e8q");
  EXPECT_STREQ("e7", board.selected);
  EXPECT_TRUE(board.blinkOn);
  EXPECT_FALSE(board.valid);
  board.Selected("");
  EXPECT_STREQ("", board.selected);
}

TEST(Board, CursorMovesOnScreenDirectionsAndWraps)
{
  // Directions are those of the screen. Flipped, rank 1 is at the top and the h-file at the left,
  // so 'u' takes e3 to e2 and 'l' takes d5 to e5. At an edge the cursor reappears on the opposite
  // side of the same file or rank.
  const struct
  {
    bool flipped;
    const char* from;
    char key;
    const char* to;
  } cases[] = {
    { false, "e2", 'u', "e3" }, { false, "e8", 'u', "e1" }, { false, "e1", 'd', "e8" }, { false, "a4", 'l', "h4" },
    { false, "h4", 'r', "a4" }, { false, "d5", 'l', "c5" }, { false, "d5", 'r', "e5" }, { false, "d5", 'd', "d4" },
    { true, "e1", 'u', "e8" }, { true, "e3", 'u', "e2" }, { true, "e8", 'd', "e1" }, { true, "d5", 'd', "d6" },
    { true, "h4", 'l', "a4" }, { true, "d5", 'l', "e5" }, { true, "a4", 'r', "h4" }, { true, "d5", 'r', "c5" },
  };
  for(const auto& c : cases)
  {
    eBoard board;
    board.flipped = c.flipped;
    board.Cursor(c.from);
    // Cursor has just switched the blink on, so it is turned off after that call to see Command
    // restart it.
    board.blinkOn = false;
    board.valid = true;
    EXPECT_TRUE(board.Command(c.key));
    EXPECT_STREQ(c.to, board.cursor) << c.from << " " << c.key << (c.flipped ? " flipped" : "");
    EXPECT_TRUE(board.blinkOn);
    EXPECT_FALSE(board.valid);
  }
}

TEST(Board, OnlyDirectionsAreConsumed)
{
  eBoard board;
  for(char c : std::string("udlr"))
  {
    // Without a cursor there is nothing to move, so the consumed key must not ask for a repaint.
    board.valid = true;
    EXPECT_TRUE(board.Command(c)) << c; // consumed even without a cursor
    EXPECT_STREQ("", board.cursor);
    EXPECT_TRUE(board.valid);
  }
  board.Cursor("e2");
  for(char c : std::string("abfng"))
  {
    EXPECT_FALSE(board.Command(c)) << c;
    EXPECT_STREQ("e2", board.cursor);
  }
}

TEST(Board, CursorBlinksOnlyWhileShown)
{
  eBoard board;
  eBuffer<eRGBA> frame(320, 240);
  // Painting makes the board valid; otherwise Update could report the pending repaint instead of a
  // blink.
  board.Paint(frame);
  // Moving the last blink 1000 clock units into the past makes the next one due without waiting.
  board.blinkTime = Clock() - 1000;
  EXPECT_FALSE(board.Update()); // hidden cursor: nothing blinks
  EXPECT_TRUE(board.blinkOn);

  board.Cursor("e2");
  board.Paint(frame);
  board.blinkTime = Clock() - 1000;
  EXPECT_TRUE(board.Update());
  EXPECT_FALSE(board.blinkOn);
  // Set back once more so that the second Update switches the phase again.
  board.blinkTime = Clock() - 1000;
  board.Update();
  EXPECT_TRUE(board.blinkOn);
}

TEST(Board, MarkGoesToExactlyTheNamedCells)
{
  const struct
  {
    const char* cells;
    const char* marked; // every cell carrying the mark, in board order a8..h1
  } cases[] = {
    { "e2e4", "e4e2" },
    { "e3 e4 d5", "d5e4e3" },
    { "", "" },
    { "z9e2", "e2" },     // what names no cell is skipped
    { "e2e4q", "e4e2" },  // a promotion letter is no cell
    { "h8a1", "h8a1" },
  };
  for(const auto& c : cases)
  {
    eBoard board;
    board.Mark(eBoard::MarkTarget, "c3c4"); // replaced by each new list
    board.Mark(eBoard::MarkLastMove, "e2");  // other marks stay
    board.valid = true;
    board.Mark(eBoard::MarkTarget, c.cells);
    EXPECT_FALSE(board.valid);
    std::string marked;
    // The scan runs from rank 8 down and from a to h, so the result has board order whatever the
    // order of the list: "e2e4" comes back as "e4e2".
    for(char rank = '8'; rank >= '1'; --rank)
      for(char file = 'a'; file <= 'h'; ++file)
      {
        const char cell[3] = { file, rank, '\0' };
        if(board.Marked(cell, eBoard::MarkTarget))
          marked += cell;
      }
    EXPECT_EQ(c.marked, marked) << c.cells;
    // Where the list names e2 too, the cell carries both marks at once, so setting one kind must
    // not disturb the other.
    EXPECT_TRUE(board.Marked("e2", eBoard::MarkLastMove)) << c.cells;
  }
}

// Sheets with one flat colour per cell view and piece, so a painted frame tells
// which picture went where.
class PaintedBoard : public ::testing::Test
{
protected:
  // Views 0 to 2 give red 10, 50 and 90, and green tells dark from light. Blue is 0 here and 250
  // for pieces, so the two cannot be confused.
  static eRGBA CellColour(int view, bool dark) { return eRGBA(uint8_t(10 + 40 * view), dark ? 200 : 100, 0, 255); }
  // Red rises by 20 for each index, from 0 to 220. Alpha 255 makes a sprite hide its cell
  // completely.
  static eRGBA PieceColour(int piece) { return eRGBA(uint8_t(20 * piece), 0, 250, 255); }

  // The cell sheet has a 26-pixel column for each view, light above dark; the piece sheet has six
  // columns, white above black. Piece 8, the black rook, is therefore at x 52, y 26.
  void SetUp() override
  {
    for(int view = 0; view < 3; ++view)
      for(int dark = 0; dark < 2; ++dark)
        FillBlock(board.cellSheet, 26 * view, 26 * dark, 26, 26, CellColour(view, dark));
    for(int piece = 0; piece < 12; ++piece)
      FillBlock(board.pieceSheet, 26 * (piece % 6), piece < 6 ? 0 : 26, 26, 26, PieceColour(piece));
    // Only the glyphs of "h" and "1" are inked, to find the labels.
    font.sheet.Clear();
    // Lowercase letters fill the row at y 16, eight pixels each, so "h", seven after "a", is at x
    // 56.
    FillBlock(font.sheet, 8 * 7, 16, 8, 16, uint8_t(255));
    FillBlock(font.sheet, 8, 32, 8, 16, uint8_t(255));
    xUi::eDialog::font = &font;
  }
  // The font pointer is static, so it is reset before the fixture's own font is destroyed;
  // otherwise it would dangle into later tests.
  void TearDown() override { xUi::eDialog::font = nullptr; }

  // Top-left pixel of screen column k, row b.
  static int At(int i) { return 16 + 26 * i; }

  xUi::eFont font;
  eBoard board;
  eBuffer<eRGBA> frame{ 320, 240 };
};

TEST_F(PaintedBoard, NotFlippedShowsA8TopLeftAndH1BottomRight)
{
  board.Position("r7/8/8/8/8/8/8/7K");
  board.Paint(frame);
  EXPECT_TRUE(board.valid);
  // Cells begin 16 pixels in. At(7) is 198 and the last cell ends at 224, where the lower label
  // row begins.
  EXPECT_TRUE(BlockIs(frame, At(0), At(0), 26, 26, PieceColour(8)));
  EXPECT_TRUE(BlockIs(frame, At(7), At(7), 26, 26, PieceColour(0)));
  // A cell is dark when its screen column plus row is odd: b8 gives 1 + 0, b7 gives 1 + 1.
  EXPECT_TRUE(BlockIs(frame, At(1), At(0), 26, 26, CellColour(eBoard::CellPlain, true)));
  EXPECT_TRUE(BlockIs(frame, At(1), At(1), 26, 26, CellColour(eBoard::CellPlain, false)));
  // Labels are centred along their cell: 198 + (26 - 8) / 2 = 207 across for a file, 198 + (26 -
  // 16) / 2 = 203 down for a rank. Alpha stays 0 because text drawing keeps the alpha of the
  // frame.
  EXPECT_TRUE(BlockIs(frame, 25 + 26 * 7, 0, 8, 16, eRGBA(255, 255, 255, 0)));  // "h" above the last file
  EXPECT_TRUE(BlockIs(frame, 25 + 26 * 7, 224, 8, 16, eRGBA(255, 255, 255, 0)));
  EXPECT_TRUE(BlockIs(frame, 4, 21 + 26 * 7, 8, 16, eRGBA(255, 255, 255, 0)));  // "1" left of the last rank
  EXPECT_TRUE(BlockIs(frame, 226, 21 + 26 * 7, 8, 16, eRGBA(255, 255, 255, 0)));
}

TEST_F(PaintedBoard, FlippedShowsH1TopLeftLightWithItsLabels)
{
  board.flipped = true;
  board.Paint(frame);
  // Checked before any piece is placed, since an opaque sprite on h1 would hide the colour of the
  // cell.
  EXPECT_TRUE(BlockIs(frame, At(0), At(0), 26, 26, CellColour(eBoard::CellPlain, false)));
  board.Position("r7/8/8/8/8/8/8/7K");
  board.Paint(frame);
  EXPECT_TRUE(BlockIs(frame, At(0), At(0), 26, 26, PieceColour(0)));
  EXPECT_TRUE(BlockIs(frame, At(7), At(7), 26, 26, PieceColour(8)));
  EXPECT_TRUE(BlockIs(frame, 25, 0, 8, 16, eRGBA(255, 255, 255, 0)));
  EXPECT_TRUE(BlockIs(frame, 25, 224, 8, 16, eRGBA(255, 255, 255, 0)));
  EXPECT_TRUE(BlockIs(frame, 4, 21, 8, 16, eRGBA(255, 255, 255, 0)));
  EXPECT_TRUE(BlockIs(frame, 226, 21, 8, 16, eRGBA(255, 255, 255, 0)));
  EXPECT_TRUE(BlockIs(frame, 25 + 26, 0, 8, 16, eRGBA())); // "g" is not inked
}

TEST_F(PaintedBoard, CursorAndSelectionChooseTheCellView)
{
  board.Selected("c3");
  board.Cursor("e4");
  board.Paint(frame);
  // e4 is screen column 4, row 4: light; c3 is column 2, row 5: dark
  EXPECT_TRUE(BlockIs(frame, At(4), At(4), 26, 26, CellColour(eBoard::CellMarked, false)));
  EXPECT_TRUE(BlockIs(frame, At(2), At(5), 26, 26, CellColour(eBoard::CellMarked, true)));
  // In the dark phase only the cursor's cell changes its view; the selected cell does not blink.
  board.blinkOn = false;
  board.Paint(frame);
  EXPECT_TRUE(BlockIs(frame, At(4), At(4), 26, 26, CellColour(eBoard::CellBlink, false)));
  EXPECT_TRUE(BlockIs(frame, At(2), At(5), 26, 26, CellColour(eBoard::CellMarked, true)));

  // On a selected cell the cursor's views win.
  board.Selected("e4");
  // Selected has switched the blink on again, so the phase has to be set after it.
  board.blinkOn = false;
  board.Paint(frame);
  EXPECT_TRUE(BlockIs(frame, At(4), At(4), 26, 26, CellColour(eBoard::CellBlink, false)));
  // c3 is plain again, because a new selection replaces the old one.
  EXPECT_TRUE(BlockIs(frame, At(2), At(5), 26, 26, CellColour(eBoard::CellPlain, true)));
}

TEST_F(PaintedBoard, DrawCellBlendsTheSpriteByItsOwnAlpha)
{
  board.pieceSheet.At(26 * 3, 26) = eRGBA(200, 100, 50, 128); // black knight, top-left pixel
  board.cellSheet.At(26, 26) = eRGBA(0, 100, 255, 77);          // marked dark cell, top-left pixel
  // With alpha 0 the cell has to show through unchanged.
  board.pieceSheet.At(26 * 3 + 1, 26) = eRGBA(200, 100, 50, 0);
  frame.At(50, 60) = eRGBA(1, 1, 1, 1);
  board.DrawCell(frame, ePoint2(50, 60), true, eBoard::CellMarked, 9);
  // The two products are cut to whole numbers separately: green is 100 * 128 / 255 = 50 plus 100 *
  // 127 / 255 = 49, hence 99 and not 100. Alpha 77 comes from the cell, not from the sprite or the
  // old frame pixel.
  EXPECT_EQ(eRGBA(100, 99, 152, 77), frame.At(50, 60));
  EXPECT_EQ(CellColour(eBoard::CellMarked, true), frame.At(51, 60));
  // Piece -1 draws the cell alone, which overwrites the earlier picture.
  board.DrawCell(frame, ePoint2(50, 60), false, eBoard::CellPlain, -1);
  EXPECT_TRUE(BlockIs(frame, 50, 60, 26, 26, CellColour(eBoard::CellPlain, false)));
}

TEST_F(PaintedBoard, PickedPieceKeepsItsRingInBothCursorPhases)
{
  board.Cursor("e2");
  board.Selected("e2");
  board.Mark(eBoard::MarkPicked, "e2");
  for(bool lit : { true, false })
  {
    // Set directly, since Cursor and Selected both leave the blink on.
    board.blinkOn = lit;
    board.Paint(frame);
    const eBoard::eCellView cursorView = lit ? eBoard::CellMarked : eBoard::CellBlink;
    // e2: screen column 4, row 6, light. The ring covers pixels 2 to 4 from each edge.
    EXPECT_EQ(eBoard::PickedColour, frame.At(At(4) + 2, At(6) + 13)) << lit;
    // 23 is 25 - 2, the ring's outermost pixel at the lower edge.
    EXPECT_EQ(eBoard::PickedColour, frame.At(At(4) + 13, At(6) + 23)) << lit;
    // Pixel 1 lies outside the ring and pixel 13 within it, so both show the cursor's view.
    EXPECT_EQ(CellColour(cursorView, false), frame.At(At(4) + 1, At(6) + 1)) << lit;
    EXPECT_EQ(CellColour(cursorView, false), frame.At(At(4) + 13, At(6) + 13)) << lit;
  }
}

TEST_F(PaintedBoard, TargetsAreDiscsOnEmptyCellsAndCornersOnPieces)
{
  board.Position("8/8/8/3p4/8/8/8/8");
  board.Mark(eBoard::MarkTarget, "e4 d5");
  board.Paint(frame);
  eRGBA disc = CellColour(eBoard::CellPlain, false); // e4: column 4, row 4, light
  // The mark is translucent, so the expected colour is mixed from what lies below it: the cell
  // here, the sprite for the corners.
  Blend(disc, eBoard::PickedColour, eBoard::TargetAlpha);
  EXPECT_EQ(disc, frame.At(At(4) + 13, At(4) + 13));
  EXPECT_EQ(CellColour(eBoard::CellPlain, false), frame.At(At(4) + 1, At(4) + 1));
  eRGBA corner = PieceColour(11); // d5: column 3, row 3, the black pawn fills the cell
  Blend(corner, eBoard::PickedColour, eBoard::TargetAlpha);
  EXPECT_EQ(corner, frame.At(At(3), At(3)));
  // Offsets 0 and 25 are opposite corners of the 26-pixel cell.
  EXPECT_EQ(corner, frame.At(At(3) + 25, At(3) + 25));
  EXPECT_EQ(PieceColour(11), frame.At(At(3) + 13, At(3) + 13));
}

TEST_F(PaintedBoard, TargetsAndLabelsTurnedOffAreNotDrawnButTheMarksStay)
{
  board.Position("8/8/8/3p4/8/8/8/8");
  board.Mark(eBoard::MarkTarget, "e4 d5");
  board.Mark(eBoard::MarkPicked, "d2");
  // The switches affect drawing only. Marks set earlier can still be queried and show up again
  // without another call to Mark.
  board.showTargets = false;
  board.showCoordinates = false;
  board.Paint(frame);
  EXPECT_TRUE(BlockIs(frame, At(4), At(4), 26, 26, CellColour(eBoard::CellPlain, false))) << "no disc";
  EXPECT_TRUE(BlockIs(frame, At(3), At(3), 26, 26, PieceColour(11))) << "no corners";
  EXPECT_EQ(eBoard::PickedColour, frame.At(At(3) + 2, At(6) + 13)) << "the picked piece's ring stays";
  // The frame starts out blank, so a label that is not drawn reads as eRGBA().
  EXPECT_TRUE(BlockIs(frame, 25 + 26 * 7, 0, 8, 16, eRGBA())) << "no file letter";
  EXPECT_TRUE(BlockIs(frame, 4, 21 + 26 * 7, 8, 16, eRGBA())) << "no rank digit";
  EXPECT_TRUE(board.Marked("e4", eBoard::MarkTarget));

  board.showTargets = true;
  board.showCoordinates = true;
  board.Paint(frame);
  EXPECT_FALSE(BlockIs(frame, At(4), At(4), 26, 26, CellColour(eBoard::CellPlain, false))) << "the disc is back";
  EXPECT_TRUE(BlockIs(frame, 25 + 26 * 7, 0, 8, 16, eRGBA(255, 255, 255, 0)));
}

TEST_F(PaintedBoard, TintsOfLastAndRefusedMovesLieUnderThePieces)
{
  const struct
  {
    eBoard::eMark mark;
    eRGBA tint;
  } cases[] = {
    { eBoard::MarkLastMove, eBoard::LastMoveTint },
    { eBoard::MarkRefused, eBoard::RefusedTint },
  };
  for(const auto& c : cases)
  {
    board.Position("8/8/8/8/4P3/8/8/8");
    // An empty list removes the mark, leaving only the tint of this case on the board.
    board.Mark(eBoard::MarkLastMove, "");
    board.Mark(c.mark, "e2e4");
    board.Paint(frame);
    eRGBA tinted = CellColour(eBoard::CellPlain, false); // e2: column 4, row 6, light; the flat sprite fills e4
    // The tint's own alpha is its strength.
    Blend(tinted, c.tint, c.tint.a);
    EXPECT_TRUE(BlockIs(frame, At(4), At(6), 26, 26, tinted));
    // The opaque pawn hides the tint on e4, so the tint must be painted before the piece.
    EXPECT_TRUE(BlockIs(frame, At(4), At(4), 26, 26, PieceColour(5)));
    board.Mark(c.mark, "");
  }
  // Both on one cell: the refusal shows.
  board.Mark(eBoard::MarkLastMove, "e2");
  board.Mark(eBoard::MarkRefused, "e2");
  board.Paint(frame);
  // Mixed from the plain cell, not from one already tinted by the last move: the refusal replaces
  // the other tint instead of adding to it.
  eRGBA refused = CellColour(eBoard::CellPlain, false);
  Blend(refused, eBoard::RefusedTint, eBoard::RefusedTint.a);
  EXPECT_EQ(refused, frame.At(At(4) + 1, At(6) + 1));
}

TEST_F(PaintedBoard, HintRingsBothCellsAndStrokesFromOriginToTarget)
{
  for(bool flipped : { false, true })
  {
    board.flipped = flipped;
    board.Mark(eBoard::MarkHintFrom, "e2");
    board.Mark(eBoard::MarkHintTo, "e4");
    board.Paint(frame);
    // Screen column of the e-file and rows of e2 and e3: 4, 6 and 5, or 3, 1 and 2 when flipped.
    const int k = flipped ? 3 : 4, from = flipped ? 1 : 6, between = flipped ? 2 : 5;
    // An odd sum means dark. For e2 the sums are 4 + 6 and 3 + 1, light both ways; for e3 they are
    // 9 and 5, dark both ways.
    eRGBA ring = CellColour(eBoard::CellPlain, (k + from) % 2 == 1);
    Blend(ring, eBoard::HintColour, eBoard::HintAlpha);
    EXPECT_EQ(ring, frame.At(At(k) + 2, At(from) + 5)) << flipped;
    const eRGBA plain = CellColour(eBoard::CellPlain, (k + between) % 2 == 1);
    eRGBA stroke = plain;
    Blend(stroke, eBoard::HintColour, eBoard::HintAlpha);
    EXPECT_EQ(stroke, frame.At(At(k) + 13, At(between) + 13)) << flipped;
    // Ten pixels left of the middle the cell is untouched, so the stroke has to stay narrow.
    EXPECT_EQ(plain, frame.At(At(k) + 3, At(between) + 13)) << flipped;
  }
}

} // namespace
