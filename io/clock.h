#ifndef VARNOK_IO_CLOCK_H
#define VARNOK_IO_CLOCK_H

// Wall-clock milliseconds shared by the game and the UI. Only differences of two
// readings are meaningful; the value wraps like a signed 32-bit integer.
int Clock();

#endif
