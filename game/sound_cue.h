#ifndef VARNOK_GAME_SOUND_CUE_H
#define VARNOK_GAME_SOUND_CUE_H

#include <string>

// What the game asks to be heard. The game only queues cues; the program plays them, or not
// (a device without audio), as it shows the frame's repainted areas.
enum eSoundCue
{
  SoundMove = 0,
  SoundCapture,
  SoundCastle,
  SoundCheck,
  SoundGameEnd,
  SoundRefused,
  SoundLowTime,
  SoundCueCount
};

// The sample of each cue, below res/sounds/: "move" is res/sounds/move.wav.
extern const char* const sound_cue_names[SoundCueCount];

// The cue of a move played on the board before it: the pieces (the board view's indices into
// "KQRNBPkqrnbp", -1 for an empty cell) on its origin and target cells, the move's text
// ("e1g1") and whether it checks or ends the game. The most telling sound wins: the end, then
// check, then castling, then a capture (en passant too), then a plain move.
eSoundCue CueOfMove(signed char moving, signed char taken, const std::string& move, bool checks, bool ends);

#endif
