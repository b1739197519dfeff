#ifndef VARNOK_GAME_TRAINING_MENU_H
#define VARNOK_GAME_TRAINING_MENU_H

#include <string>

class eShell;

// The training's menu: "Puzzles" ("pz") with the puzzle rating and the puzzles solved, "Your
// mistakes" ("ym"), then the drills by their keys, each marked once passed; the chosen one is
// entered.
void OpenTraining(eShell& shell);
// The menu's line of the training, "Training: 3/8 drills", read from the progress file without
// changing it.
std::string TrainingCaption();

#endif
