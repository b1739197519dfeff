#include "game/training_menu.h"

#include <string>
#include <vector>

#include "game/modal.h"
#include "game/puzzle_mode.h"
#include "game/retry_mode.h"
#include "game/shell.h"

namespace
{

const struct eTrainingLine
{
  const char* caption;
  const char* key;
  void (*open)(eShell&);
} TrainingLines[] = {
  { "Puzzles", "pz", OpenPuzzles },
  { "Your mistakes", "ym", OpenMistakeDeck },
};

} // namespace

xUi::eMenu* TrainingMenu()
{
  std::vector<xUi::eMenu::eItem> items;
  for(const eTrainingLine& line : TrainingLines)
    items.push_back({ line.caption, line.key });
  return xUi::Menu(items);
}

void OpenTraining(eShell& shell)
{
  shell.Enter(eModal::Menu(shell, TrainingMenu(), [&shell](const std::string& key) {
    for(const eTrainingLine& line : TrainingLines)
      if(key == line.key)
        line.open(shell);
  }));
}
