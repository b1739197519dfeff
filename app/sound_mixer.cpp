/*
 * Keeps a fixed set of voices as cursors into samples owned elsewhere; Start fills a voice and Mix
 * advances it until position reaches length.
 */
#include "app/sound_mixer.h"

#include <algorithm>

void eMixer::Start(const std::vector<int16_t>& sample)
{
  if(sample.empty())
    return;
  eVoice* chosen = &voices[0];
  for(eVoice& voice : voices)
  {
    if(voice.position >= voice.length)
    {
      chosen = &voice;
      break;
    }
    if(voice.order < chosen->order)
      chosen = &voice;
  }
  *chosen = eVoice{ sample.data(), sample.size(), 0, ++starts };
}

void eMixer::Mix(int16_t* out, size_t frames)
{
  for(size_t i = 0; i < frames; ++i)
  {
    int32_t sum = 0;
    for(eVoice& voice : voices)
      if(voice.position < voice.length)
        sum += voice.data[voice.position++];
    // Four voices at -32768 times level 100 make -13107200, which fits 32 bits, so clamping can
    // come last.
    out[i] = int16_t(std::clamp<int32_t>(sum * level / FullLevel, INT16_MIN, INT16_MAX));
  }
}

bool eMixer::Playing() const
{
  return std::any_of(std::begin(voices), std::end(voices), [](const eVoice& v) { return v.position < v.length; });
}
