#include "engine/eval/bitbase.h"

// Zero-initialised, so it takes no room in the program file; the engine's start-up fills it.
uint8_t KPKBitbase[KPKBitbaseSize];
