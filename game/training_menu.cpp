/*
 * Builds the training menu from the stored puzzle progress and starts what the player picks.
 * OpenTraining loads the progress once, writes it into the captions and hands the same copy to the
 * chosen drill. TrainingCaption reads the file by a separate path that leaves it untouched, so it
 * can be asked for at no risk to the player's data.
 */
#include "game/training_menu.h"

#include <memory>
#include <string>
#include <vector>

#include "game/drill.h"
#include "game/drill_mode.h"
#include "game/modal.h"
#include "game/puzzle_mode.h"
#include "game/puzzle_progress.h"
#include "game/retry_mode.h"
#include "game/shell.h"
#include "io/clock.h"
#include "io/file_text.h"
#include "io/player_folder.h"
#include "ui/menu.h"

namespace
{

// A progress file larger than this is not read for the menu's line.
const size_t MaxCaptionBytes = 1 << 20;

// The drill's line of the menu: "K+Q v K: mate", "ok" after it once passed.
std::string DrillCaption(const eDrill& drill, const ePuzzleProgress& progress)
{
  return std::string(drill.caption) + (progress.drills.count(drill.key) ? " ok" : "");
}

// The progress as stored, for a caption: read without setting a damaged file aside.
ePuzzleProgress StoredProgress()
{
  ePuzzleProgress progress;
  // A missing or unreadable file gives empty text here, and its error is not reported.
  const xIo::eFileText text =
    xIo::ReadFileText(xIo::PlayerFile(PuzzleProgressName), MaxCaptionBytes, xIo::eFilePart::Start);
  ParsePuzzleProgress(text.text, progress);
  return progress;
}

} // namespace

void OpenTraining(eShell& shell)
{
  const std::string name = xIo::PlayerFile(PuzzleProgressName);
  // While another copy holds the player's folder the file is not even loaded, and the menu shows
  // default progress.
  const ePuzzleProgressFile file =
    shell.ending.otherCopy ? ePuzzleProgressFile() : LoadPuzzleProgress(name);
  // An empty name tells the drill mode that there is no file for its result: another copy has the
  // folder, or loading did not allow storing.
  const std::string kept = !shell.ending.otherCopy && file.storeAllowed ? name : "";
  const ePuzzleProgress& progress = file.progress;
  // A provisional rating of 1500 with 12 solved gives "1500?, 12 solved" on the second line.
  const std::string puzzles = "Puzzles\n  " + std::to_string(progress.rating.rating) +
                              (Provisional(progress.rating) ? "?" : "") + ", " +
                              std::to_string(progress.solved.size()) + " solved";
  std::vector<xUi::eMenu::eItem> items = { { puzzles, "pz" }, { "Your mistakes", "ym" } };
  for(const eDrill& drill : Drills())
    items.push_back({ DrillCaption(drill, file.progress), drill.key });
  // The progress is copied into the callback because file is gone by the time a key is chosen. The
  // two fixed keys are tested before DrillOf, so a drill must not use "pz" or "ym".
  shell.Enter(eModal::Menu(shell, xUi::Menu(items), [&shell, kept, progress = file.progress](const std::string& key) {
    if(key == "pz")
      OpenPuzzles(shell);
    else if(key == "ym")
      OpenMistakeDeck(shell);
    else if(const eDrill* drill = DrillOf(key))
      shell.Enter(std::make_unique<eDrillMode>(shell, *drill, kept, progress, unsigned(Clock())));
  }));
  // Told after the menu is entered, so that the message lies over it.
  if(!file.notice.empty())
    shell.Tell(file.notice);
}

std::string TrainingCaption()
{
  const ePuzzleProgress progress = StoredProgress();
  // Counted over the listed drills, so a stored key that belongs to none of them does not raise
  // the number.
  size_t passed = 0;
  for(const eDrill& drill : Drills())
    passed += progress.drills.count(drill.key);
  return "Training: " + std::to_string(passed) + "/" + std::to_string(Drills().size()) + " drills";
}
