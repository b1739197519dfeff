#pragma once

// Wall-clock milliseconds shared by the game and the UI. Only differences of two
// readings are meaningful; the value wraps like a signed 32-bit integer.
int Clock();
