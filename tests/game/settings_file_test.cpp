/*
 * Stores and loads settings as real files in a scratch folder. LoadSettings hands back three
 * things that the tests check together: the values it understood, a notice for the player, and
 * whether later changes may be stored. A damaged file is either moved aside under a new name or
 * left where it is, and the tests read the files back to see which.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "game/settings_file.h"
#include "tests/io/scratch_folder.h"

namespace
{

class SettingsFile : public ScratchFolder
{
protected:
  const std::string name = SettingsName;
};

TEST_F(SettingsFile, NoneYetIsTheDefaults)
{
  const eSettingsFile loaded = LoadSettings("");
  EXPECT_EQ(SettingsText(loaded.settings), SettingsText(eSettings()));
  EXPECT_EQ(loaded.notice, "");
  EXPECT_TRUE(loaded.storeAllowed);
}

TEST_F(SettingsFile, StoredSettingsComeBack)
{
  eSettings changed;
  changed.volume = 35;
  changed.clockMinutes = 3;
  changed.clockIncrement = 2;
  changed.boardColours = 1;
  // A line with a key the program does not know must make the round to the file and back with the
  // rest.
  changed.otherLines = { "piece style: glass" };
  // Into a folder not made yet, as the user's data folder may be at the first start.
  ASSERT_EQ(StoreSettings("data/varnok-chess/", changed), "");
  const eSettingsFile loaded = LoadSettings("data/varnok-chess/");
  EXPECT_EQ(loaded.notice, "");
  EXPECT_EQ(SettingsText(loaded.settings), SettingsText(changed));
}

TEST_F(SettingsFile, DamagedFileIsSetAsideWhole)
{
  const std::string damaged = "volume: 20\nclock: forever\nboard colours: moss\n";
  Write(name, damaged);
  const eSettingsFile loaded = LoadSettings("");
  EXPECT_EQ(loaded.settings.volume, 20) << "what was understood is kept";
  EXPECT_EQ(loaded.settings.boardColours, 2);
  // "forever" is no clock, so the game stays untimed as by default, while the line after it is
  // still read: moss is set 2.
  EXPECT_FALSE(loaded.settings.ClockControl().Timed());
  EXPECT_TRUE(loaded.storeAllowed);
  EXPECT_NE(loaded.notice.find("varnok-chess-settings.txt could not be read in whole (line 2: \"forever\" is no "
                               "value for \"clock\")"),
            std::string::npos)
    << loaded.notice;
  EXPECT_NE(loaded.notice.find("kept as varnok-chess-settings.txt.bad;"), std::string::npos) << loaded.notice;
  EXPECT_EQ(Read(name + ".bad"), damaged) << "byte for byte";
  struct stat info;
  EXPECT_NE(stat(name.c_str(), &info), 0) << "the next store does not overwrite it";

  // A second damaged file does not replace the copy of the first.
  Write(name, "volume: -1\n");
  // The name ending in .bad is taken by the first copy, so this one gets .bad.2 and both texts
  // survive.
  EXPECT_NE(LoadSettings("").notice.find("kept as varnok-chess-settings.txt.bad.2;"), std::string::npos);
  EXPECT_EQ(Read(name + ".bad"), damaged);
  EXPECT_EQ(Read(name + ".bad.2"), "volume: -1\n");
}

TEST_F(SettingsFile, SecondCopyLeavesTheDamagedFile)
{
  Write(name, "volume: 20\nsound: loud\n");
  // Good values count here too, but the file stays, so storeAllowed must be false: a store would
  // overwrite what the player wrote.
  const eSettingsFile loaded = LoadSettings("", eDamagedSettings::LeaveInPlace);
  EXPECT_EQ(loaded.settings.volume, 20);
  EXPECT_FALSE(loaded.storeAllowed);
  EXPECT_NE(loaded.notice.find("(line 2: \"loud\" is no value for \"sound\"). They are left as they are"),
            std::string::npos)
    << loaded.notice;
  EXPECT_EQ(Read(name), "volume: 20\nsound: loud\n");
  struct stat info;
  EXPECT_NE(stat((name + ".bad").c_str(), &info), 0);
}

TEST_F(SettingsFile, UnreadableFilesAreSetAside)
{
  const struct
  {
    const char* what;
    // Lambdas that capture nothing convert to plain function pointers, so a case can put its own
    // obstacle in the settings' place: a file of 1,048,576 bytes, or a folder.
    void (*make)(const std::string& name);
    const char* fault;
  } cases[] = {
    { "far too large", [](const std::string& n) { Write(n, std::string(1 << 20, '#')); },
      "(larger than any settings file)" },
    { "a folder", [](const std::string& n) { ASSERT_EQ(mkdir(n.c_str(), 0755), 0); }, "not a regular file" },
  };
  for(const auto& c : cases)
  {
    c.make(name);
    const eSettingsFile loaded = LoadSettings("");
    EXPECT_NE(loaded.notice.find(c.fault), std::string::npos) << c.what << ": " << loaded.notice;
    EXPECT_EQ(SettingsText(loaded.settings), SettingsText(eSettings())) << c.what;
    struct stat info;
    EXPECT_NE(stat(name.c_str(), &info), 0) << c.what;
    // Clears the copy so that the next case starts with the .bad name free. The copy may be a
    // folder, hence the recursive removal.
    EXPECT_EQ(std::system(("rm -rf " + name + ".bad").c_str()), 0);
  }
}

} // namespace
