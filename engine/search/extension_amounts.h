#ifndef VARNOK_ENGINE_SEARCH_EXTENSION_AMOUNTS_H
#define VARNOK_ENGINE_SEARCH_EXTENSION_AMOUNTS_H

// How far each kind of move is extended, in depth units, by node type (non-PV, PV).
struct ExtensionAmounts {
  int check[2] = {0, 0};
  int singleEvasion[2] = {0, 0};
  int pawnPushTo7th[2] = {0, 0};
  int passedPawn[2] = {0, 0};
  int pawnEndgame[2] = {0, 0};
  int mateThreat[2] = {0, 0};
};

#endif
