#ifndef VARNOK_GAME_TRAINING_MENU_H
#define VARNOK_GAME_TRAINING_MENU_H

#include "ui/menu.h"

class eShell;

// The training lines, one menu below the game's "Training": "Puzzles" ("pz") and "Your
// mistakes" ("ym"), each opening its mode.
xUi::eMenu* TrainingMenu();
// Puts the training menu up; the mode below keeps running, as under the game's menu.
void OpenTraining(eShell& shell);

#endif
