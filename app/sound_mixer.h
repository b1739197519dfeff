#ifndef VARNOK_APP_SOUND_MIXER_H
#define VARNOK_APP_SOUND_MIXER_H

#include <cstddef>
#include <cstdint>
#include <vector>

// Sums the samples that are playing into an output buffer of 16-bit mono frames: a few at
// once (a new one takes the place of the one playing longest), clipped to the 16-bit range;
// silence when none plays. The sum is scaled by the level, the player's volume. Mixing
// allocates nothing: it runs on the audio thread.
class eMixer
{
public:
  enum { MaxVoices = 4, FullLevel = 100 };

  // The sample must outlive its playing.
  void Start(const std::vector<int16_t>& sample);
  void Mix(int16_t* out, size_t frames);
  bool Playing() const;
  // Percent of the samples' own loudness, 0 silent.
  void SetLevel(int percent) { level = percent; }
  int Level() const { return level; }

private:
  struct eVoice
  {
    const int16_t* data = nullptr;
    size_t length = 0;
    size_t position = 0;
    uint32_t order = 0; // when it started, counted in starts
  };
  eVoice voices[MaxVoices];
  uint32_t starts = 0;
  int level = FullLevel;
};

#endif
