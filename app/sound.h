#ifndef VARNOK_APP_SOUND_H
#define VARNOK_APP_SOUND_H

#include <cstdint>
#include <string>
#include <vector>

#include "app/sound_mixer.h"
#include "game/sound_cue.h"

class eShell;

// The game's cues played through SDL 1.2's audio: the samples of res/sounds/, converted once to
// the device's format, mixed on SDL's audio thread. Without an audio device, or without a
// sample, that sound is silent; the game never waits for it or fails by it.
class eSound
{
public:
  enum { Rate = 22050, BufferFrames = 512 };

  eSound();
  ~eSound();
  eSound(const eSound&) = delete;
  eSound& operator=(const eSound&) = delete;

  // Opens the device and reads the samples; false, with why, when the device cannot be had.
  bool Open();
  void Play(eSoundCue cue);
  // Plays the cues the game left since the last frame, and takes them, at the level its
  // settings give (none when the sound is off).
  void Follow(eShell& shell);
  // Percent of the samples' own loudness the mixer plays at.
  int Level() const;
  // Stops the device; Play does nothing afterwards.
  void Close();
  bool Playing() const;

  std::vector<int16_t> samples[SoundCueCount];
  // Why the device or a sample could not be had; empty when all are.
  std::string fault;

private:
  static void Fill(void* sound, uint8_t* stream, int bytes);
  void Load(eSoundCue cue);

  eMixer mixer;
  bool open;
};

#endif
