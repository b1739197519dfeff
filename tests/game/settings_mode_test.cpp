// The settings screen driven by keys through the shell, without a display: each line's values,
// the settings shown on the board at once, kept in the player's folder, read at the start.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/settings_board.h"
#include "game/settings_file.h"
#include "game/settings_mode.h"
#include "tests/game/game_fixture.h"
#include "ui/png_reader.h"

namespace
{

// A pixel of the plain light cell in a set's sheet, by its place in the cell.
eRGBA LightCellOf(int set, int x = 0, int y = 0)
{
  // The sheet is three cells wide and two high, and the plain light cell is its top left one. So x
  // and y below CellSize stay within that cell, and (0, 0) is its corner.
  const int width = 3 * xUi::eBoard::CellSize, height = 2 * xUi::eBoard::CellSize;
  std::vector<eRGBA> sheet(size_t(width * height));
  EXPECT_TRUE(xUi::ReadPNG(BoardColourSets[set].picture, sheet.data(), width, height, 4));
  return sheet[size_t(y * width + x)];
}

class SettingsScreen : public GameTest
{
protected:
  void Open()
  {
    Choose("st");
    ASSERT_TRUE(TopIs("settings"));
  }
  // The cast is unchecked, so this may be called only while the settings screen is on top. Open
  // asserts that first.
  eSettingsMode& Screen() const { return static_cast<eSettingsMode&>(game->Top()); }
  std::vector<std::string> Captions() const
  {
    std::vector<std::string> captions;
    for(const auto& item : Screen().menu->items)
      captions.push_back(item.caption);
    return captions;
  }
  // Command must return true for keys the screen has no use for as well, as with "nxygs" below.
  void Keys(const char* keys)
  {
    for(const char* k = keys; *k; ++k)
      EXPECT_TRUE(game->Command(*k)) << *k;
  }
  // The desktop's picture after a pass.
  const eBuffer<eRGBA>& Frame()
  {
    Pass();
    return game->desktop->frame;
  }
};

TEST_F(SettingsScreen, KeysChangeTheChosenLineAndItsCaption)
{
  Start();
  Open();
  EXPECT_EQ(Captions(), (std::vector<std::string>{ "Sound             on", "Volume          100%",
                                                   "Legal targets     on", "Coordinates       on",
                                                   "Board colours   wood", "2-player board turns" }));
  EXPECT_EQ(game->desktop->current, Screen().menu);
  // The cases run on from one another: the highlight and the values stay as the case before left
  // them. After "dl" the volume is 90, so eleven times l reaches 0 at the ninth press and the last
  // two must change nothing. Adding or moving a case shifts the ones after it.
  const struct
  {
    const char* keys;
    int line;
    const char* caption;
  } cases[] = {
    { "r", 0, "Sound            off" },         { "l", 0, "Sound             on" },
    { "a", 0, "Sound            off" },         { "a", 0, "Sound             on" } /* A goes round too */,
    { "dl", 1, "Volume           90%" },        { "lllllllllll", 1, "Volume            0%" } /* stops at 0 */,
    { "r", 1, "Volume           10%" },         { "rrrrrrrrrrrr", 1, "Volume          100%" },
    { "a", 1, "Volume            0%" } /* A goes round */,
    { "ddr", 3, "Coordinates      off" },       { "ur", 2, "Legal targets    off" },
    { "ddr", 4, "Board colours marble" },       { "r", 4, "Board colours   moss" },
    { "r", 4, "Board colours   wood" },         { "l", 4, "Board colours   moss" },
    { "dl", 5, "2-player board stays" },        { "d", 0, "Sound             on" } /* the highlight goes round */,
    { "u", 5, "2-player board stays" },
  };
  // The caption is read at the line expected, after the highlight is checked, so a wrong move of
  // the highlight and a wrong value fail apart.
  for(const auto& c : cases)
  {
    Keys(c.keys);
    ASSERT_TRUE(TopIs("settings")) << c.keys;
    EXPECT_EQ(Screen().menu->choice, c.line) << c.keys;
    EXPECT_EQ(Captions()[size_t(c.line)], c.caption) << c.keys;
  }
  const eSettings& s = game->settings;
  EXPECT_TRUE(s.sound);
  EXPECT_EQ(s.volume, 0);
  EXPECT_FALSE(s.showTargets);
  EXPECT_FALSE(s.showCoordinates);
  EXPECT_EQ(s.boardColours, 2);
  EXPECT_FALSE(s.turnForTwoPlayers);
  Keys("nxygs");
  EXPECT_TRUE(TopIs("settings")) << "the other keys change nothing";
  EXPECT_EQ(SettingsText(game->settings), SettingsText(s));

  Keys("b");
  EXPECT_TRUE(TopIs("play"));
  EXPECT_EQ(game->desktop->current, game->views.board);
  // The file must hold exactly the text of the settings in use, so closing the screen has already
  // written it.
  EXPECT_EQ(Read(SettingsName), SettingsText(s)) << "kept on closing";
  Keys("f");
  EXPECT_TRUE(TopIs("menu")) << "the mode below has the keys again";
}

TEST_F(SettingsScreen, TheSoundsLinesAreHeardAtTheirNewLevel)
{
  Start();
  Open();
  // Emptied so that sounds from the start or from opening the screen are not counted.
  game->soundCues.clear();
  // Two keys but one sound: moving the highlight with d is silent, and l lowers the volume from
  // 100 to 90 and lets the player hear it.
  Keys("dl");
  EXPECT_EQ(game->soundCues, std::vector<eSoundCue>{ SoundMove });
  EXPECT_EQ(game->settings.SoundLevel(), 90);
  // Back up to the sound line and off. The level becomes 0 although the volume setting was 90, so
  // the level depends on both settings.
  Keys("ur");
  EXPECT_EQ(game->settings.SoundLevel(), 0) << "the sound off";
  game->soundCues.clear();
  Keys("ddr");
  EXPECT_TRUE(game->soundCues.empty()) << "the other lines are not heard";
}

TEST_F(SettingsScreen, EachSettingShowsOnTheBoardAtOnce)
{
  Start();
  Press("e2"); // its targets marked on e3 and e4
  xUi::eBoard& board = *game->views.board;
  ASSERT_TRUE(board.Marked("e4", xUi::eBoard::MarkTarget));
  // Where the screen's box leaves the board in sight: the light a8's corner, the label "h"
  // above the last file; and e4's centre, a light empty cell, once the screen is closed.
  const ePoint2 a8Corner(16, 16), h8Label(25 + 26 * 7, 0), e4Centre(16 + 26 * 4 + 13, 16 + 26 * 4 + 13);
  // Looks through the 8 by 16 pixels of the label's place, from x = 25 + 26 * 7 = 207 at the top
  // of the screen. One pixel with some red counts as ink, so the empty margin must have no red at
  // all.
  const auto labelInked = [&] {
    const eBuffer<eRGBA>& frame = Frame();
    for(int y = h8Label.y; y < h8Label.y + 16; ++y)
      for(int x = h8Label.x; x < h8Label.x + 8; ++x)
        if(frame.At(x, y).r)
          return true;
    return false;
  };
  EXPECT_TRUE(labelInked());
  EXPECT_EQ(Frame().At(a8Corner.x, a8Corner.y), LightCellOf(0));
  // The centre is at 16 + 26 * 4 + 13 = 133 both ways: the margin, four whole cells, and half a
  // cell. Within its cell that is (13, 13), so the sheet's pixel at the same place is what an
  // unmarked cell would show.
  EXPECT_NE(Frame().At(e4Centre.x, e4Centre.y), LightCellOf(0, 13, 13)) << "the target's disc";

  Open();
  Keys("ddr"); // legal targets off
  EXPECT_FALSE(board.showTargets);
  Keys("dr"); // coordinates off
  EXPECT_FALSE(board.showCoordinates);
  EXPECT_FALSE(labelInked()) << "the board's margins are empty";
  Keys("dr"); // marble
  EXPECT_NE(LightCellOf(1), LightCellOf(0));
  EXPECT_EQ(Frame().At(a8Corner.x, a8Corner.y), LightCellOf(1)) << "the new colours, with the screen still up";
  Keys("b");
  // The mark is still set and only its drawing is off, which is why the next check finds e4 marked
  // on a board without a disc.
  EXPECT_EQ(Frame().At(e4Centre.x, e4Centre.y), LightCellOf(1, 13, 13)) << "no disc on e4";
  EXPECT_TRUE(board.Marked("e4", xUi::eBoard::MarkTarget)) << "the piece is still picked";
}

TEST_F(SettingsScreen, StoredSettingsAreReadAndShownAtTheStart)
{
  // Mixed case, a carriage return, an order of its own and an unknown key: this text differs from
  // what the program would write, so a needless store would show as a changed file below.
  const std::string written = "Board Colours: MOSS\r\nlegal targets: off\ncoordinates: off\nsound: off\n"
                              "volume: 40\npiece style: glass\n";
  Write(SettingsName, written);
  Start();
  EXPECT_EQ(Message(), nullptr);
  const eSettings& s = game->settings;
  EXPECT_EQ(s.boardColours, 2);
  EXPECT_FALSE(s.sound);
  EXPECT_EQ(s.volume, 40);
  EXPECT_FALSE(game->views.board->showTargets);
  EXPECT_FALSE(game->views.board->showCoordinates);
  EXPECT_EQ(game->views.board->cellSheet.At(0, 0), LightCellOf(2));
  Open();
  EXPECT_EQ(Captions()[4], "Board colours   moss");
  Keys("b");
  EXPECT_EQ(Read(SettingsName), written) << "unchanged, not written";
  Open();
  // The sound goes from off to on. That is a real change, so closing now writes the file, with the
  // stored volume and the unknown line kept.
  Keys("r");
  Keys("b");
  EXPECT_NE(Read(SettingsName).find("sound: on\nvolume: 40\n"), std::string::npos);
  EXPECT_NE(Read(SettingsName).find("piece style: glass\n"), std::string::npos) << "a later version's line kept";
}

TEST_F(SettingsScreen, ADamagedFileIsSetAsideAndSaidWithADamagedSavedGame)
{
  Write(SettingsName, "volume: 30\nboard colours: tartan\n");
  // Both files are damaged, and their notices must share one message, which a single key closes.
  WriteSavedGame("side: sideways\n");
  Start();
  ASSERT_NE(Message(), nullptr);
  const std::string text = Message()->text;
  EXPECT_TRUE(Mentions(text, "It is kept as varnok-chess.cfg.bad")) << text;
  EXPECT_TRUE(Mentions(text, "The settings varnok-chess-settings.txt could not be read in whole (line 2: "
                             "\"tartan\" is no value for \"board colours\"). They are kept as "
                             "varnok-chess-settings.txt.bad"))
    << text;
  EXPECT_EQ(Read(std::string(SettingsName) + ".bad"), "volume: 30\nboard colours: tartan\n");
  EXPECT_EQ(game->settings.volume, 30) << "what was understood is kept";
  EXPECT_EQ(game->settings.boardColours, 0);
  Keys("y");
  EXPECT_EQ(Message(), nullptr) << "one key goes on";
  struct stat info;
  EXPECT_NE(stat(SettingsName, &info), 0);
}

TEST_F(SettingsScreen, SettingsThatCannotBeKeptAreSaid)
{
  Start();
  // In the settings' place, a folder: no file can be written there.
  ASSERT_EQ(mkdir(SettingsName, 0755), 0);
  // The folder in the way does not matter while nothing has changed, since closing then writes
  // nothing. The second visit changes the sound and meets the fault.
  Open();
  Keys("b");
  EXPECT_EQ(Message(), nullptr) << "nothing changed, nothing written";
  Open();
  Keys("r");
  Keys("b");
  ASSERT_NE(Message(), nullptr);
  EXPECT_TRUE(Mentions(Message()->text, "Your settings could not be kept: ")) << Message()->text;
  EXPECT_FALSE(game->settings.sound) << "still in play until the end";
  Keys("y");
  EXPECT_TRUE(TopIs("play"));
}

TEST_F(SettingsScreen, ClicksChangeALineAndBesideTheBoxClose)
{
  Start();
  Open();
  const xUi::eMenu& menu = *Screen().menu;
  // Down the menu's margin of 10, past the first line's 16 pixels and 8 into the next, which is
  // the middle of the volume's line.
  const ePoint2 secondLine(menu.topLeft.x + 20, menu.topLeft.y + 10 + 16 + 8);
  game->Click(secondLine);
  EXPECT_EQ(menu.choice, 1);
  // The volume was at its top of 100, so one step on goes round to 0.
  EXPECT_EQ(game->settings.volume, 0) << "a click steps as A does, round from the top";
  // A point beside the box closes the screen as B does, and the change is stored.
  game->Click(ePoint2(300, 10));
  EXPECT_TRUE(TopIs("play"));
  EXPECT_NE(Read(SettingsName).find("volume: 0\n"), std::string::npos);
}

TEST_F(SettingsScreen, TheProgramEndingWithTheScreenUpKeepsThem)
{
  Start();
  Open();
  Keys("ddr");
  // The screen is never closed with a key here, so the end of the shell itself has to store the
  // change.
  Dispose();
  EXPECT_NE(Read(SettingsName).find("legal targets: off\n"), std::string::npos);
}

} // namespace
