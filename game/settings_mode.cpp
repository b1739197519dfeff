#include "game/settings_mode.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "game/game_settings.h"
#include "game/sayings.h"
#include "game/settings_board.h"
#include "game/shell.h"
#include "ui/desktop.h"
#include "ui/menu.h"

namespace
{

// Characters of a menu line: the name at its left, the value at its right.
const size_t LineColumns = 20;
const int VolumeStep = 10;

// One line of the screen: its values by index, 0 to count - 1.
struct eSettingLine
{
  const char* name;
  int count;
  bool scale; // left and right stop at the ends rather than going round
  bool heard; // a sound is played at each change, at the new level
  int (*index)(const eSettings&);
  void (*set)(eSettings&, int);
  std::string (*text)(int);
};

template<bool eSettings::*field> int SwitchIndex(const eSettings& s) { return s.*field ? 1 : 0; }
template<bool eSettings::*field> void SetSwitch(eSettings& s, int i) { s.*field = i == 1; }
std::string OnOff(int i) { return i ? "on" : "off"; }
template<bool eSettings::*field>
constexpr eSettingLine Switch(const char* name, std::string (*text)(int) = OnOff, bool heard = false)
{
  return { name, 2, false, heard, SwitchIndex<field>, SetSwitch<field>, text };
}

int VolumeIndex(const eSettings& s) { return (s.volume + VolumeStep / 2) / VolumeStep; }
void SetVolume(eSettings& s, int i) { s.volume = i * VolumeStep; }
std::string VolumeText(int i) { return std::to_string(i * VolumeStep) + "%"; }

int ColoursIndex(const eSettings& s) { return s.boardColours; }
void SetColours(eSettings& s, int i) { s.boardColours = i; }
std::string ColoursText(int i) { return BoardColourSets[i].name; }

std::string TurnText(int i) { return i ? "turns" : "stays"; }

// The screen's lines top to bottom; a new setting is a line here.
const eSettingLine Lines[] = {
  Switch<&eSettings::sound>("Sound", OnOff, true),
  { "Volume", MaxVolume / VolumeStep + 1, true, true, VolumeIndex, SetVolume, VolumeText },
  Switch<&eSettings::showTargets>("Legal targets"),
  Switch<&eSettings::showCoordinates>("Coordinates"),
  { "Board colours", BoardColourSetCount, false, false, ColoursIndex, SetColours, ColoursText },
  Switch<&eSettings::turnForTwoPlayers>("2-player board", TurnText),
};
const int LineCount = int(std::size(Lines));

std::string Caption(const eSettingLine& line, const eSettings& settings)
{
  const std::string name = line.name, value = line.text(line.index(settings));
  const size_t used = name.size() + value.size();
  return name + std::string(used < LineColumns ? LineColumns - used : 1, ' ') + value;
}

// Each line's key is its index.
xUi::eMenu* SettingsMenu(const eSettings& settings)
{
  std::vector<xUi::eMenu::eItem> items;
  for(int i = 0; i < LineCount; ++i)
    items.push_back({ Caption(Lines[i], settings), std::to_string(i) });
  return xUi::Menu(items);
}

} // namespace

eSettingsMode::eSettingsMode(eShell& shell_) : shell(shell_), kept(SettingsText(shell_.settings)) {}

eSettingsMode::~eSettingsMode()
{
  const std::string why = Keep();
  if(!why.empty())
    std::fprintf(stderr, "Varnok Chess: %s\n", Say(SaySettingsNotKept, { why }).c_str());
}

void eSettingsMode::Enter()
{
  // The desktop's once shown.
  menu = SettingsMenu(shell.settings);
  shell.Show(menu);
}

void eSettingsMode::Resume(bool)
{
  shell.desktop->current = menu;
}

bool eSettingsMode::Command(char c)
{
  switch(c)
  {
  case 'u':
  case 'd': menu->Command(c); break;
  case 'l': Step(-1, false); break;
  case 'r': Step(1, false); break;
  case 'a': Step(1, true); break;
  case 'b':
  case 'f': Close(); break;
  }
  return true;
}

void eSettingsMode::Click(const ePoint2& pixel)
{
  const int item = menu->ItemAt(pixel);
  if(item < 0)
  {
    Close();
    return;
  }
  menu->choice = item;
  Step(1, true);
}

void eSettingsMode::Step(int by, bool round)
{
  const eSettingLine& line = Lines[menu->choice];
  eSettings& settings = shell.settings;
  const int now = line.index(settings) + by;
  const bool wrap = round || !line.scale;
  line.set(settings, wrap ? (now + line.count) % line.count : std::clamp(now, 0, line.count - 1));
  menu->UpdateItem(Caption(line, settings), std::to_string(menu->choice));
  if(line.heard)
    shell.soundCues.push_back(SoundMove);
  const std::string unread = ApplySettings(shell);
  if(!unread.empty())
    shell.Tell(Say(SayBoardColoursUnread, { unread }));
}

void eSettingsMode::Close()
{
  const std::string why = Keep();
  eShell& owner = shell;
  shell.Close(menu);
  menu = nullptr;
  const std::unique_ptr<eMode> self = owner.Leave(*this); // kept until the end of the call
  if(!why.empty())
    owner.Tell(Say(SaySettingsNotKept, { why }));
}

std::string eSettingsMode::Keep()
{
  const std::string now = SettingsText(shell.settings);
  if(now == kept)
    return "";
  // Tried once: a failure is told, not repeated at the end.
  kept = now;
  return KeepSettings(shell);
}

#ifdef VARNOK_CHECKS
bool eSettingsMode::IsOk() const
{
  return menu && int(menu->items.size()) == LineCount && menu->choice >= 0 && menu->choice < LineCount;
}
#endif
