/*
 * Loads one 16-bit mono sample per cue and plays them through a mixer that SDL's audio thread
 * drains by way of Fill. The game's thread calls Follow each frame, which passes on the level and
 * the queued cues. Both threads share the mixer, so changes to it are made under SDL's audio lock.
 */
#include "app/sound.h"

#include <SDL.h>

#include <cstring>

#include "game/shell.h"
#include "io/resource.h"

eSound::eSound() : open(false) {}

eSound::~eSound()
{
  Close();
}

bool eSound::Open()
{
  if(open)
    return true;
  if(SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
  {
    fault = std::string("no audio: ") + SDL_GetError();
    return false;
  }
  SDL_AudioSpec wanted;
  std::memset(&wanted, 0, sizeof wanted);
  wanted.freq = Rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = BufferFrames;
  wanted.callback = Fill;
  wanted.userdata = this;
  // No format asked back: SDL converts to the device's own format, so the mixer's is always this one.
  if(SDL_OpenAudio(&wanted, nullptr) < 0)
  {
    fault = std::string("no audio: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Loaded while the device is still paused. A cue that fails only sets fault, so Open still
  // returns true and the other cues can play.
  for(int cue = 0; cue < SoundCueCount; ++cue)
    Load(eSoundCue(cue));
  open = true;
  SDL_PauseAudio(0);
  return true;
}

void eSound::Load(eSoundCue cue)
{
  const std::string name = std::string("res/sounds/") + sound_cue_names[cue] + ".wav";
  SDL_AudioSpec stored;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if(!SDL_LoadWAV(xIo::Resource(name.c_str()), &stored, &data, &bytes))
  {
    fault = name + ": " + SDL_GetError();
    return;
  }
  SDL_AudioCVT convert;
  if(SDL_BuildAudioCVT(&convert, stored.format, stored.channels, stored.freq, AUDIO_S16SYS, 1, Rate) < 0)
  {
    fault = name + ": " + SDL_GetError();
    SDL_FreeWAV(data);
    return;
  }
  // SDL converts in place, so the buffer needs room for the largest stage: with len_mult 4, 1000
  // bytes of input take 4000.
  std::vector<uint8_t> buffer(size_t(bytes) * size_t(convert.len_mult));
  std::memcpy(buffer.data(), data, bytes);
  SDL_FreeWAV(data);
  convert.buf = buffer.data();
  convert.len = int(bytes);
  SDL_ConvertAudio(&convert);
  const size_t frames = size_t(convert.len_cvt) / sizeof(int16_t);
  samples[cue].resize(frames);
  std::memcpy(samples[cue].data(), buffer.data(), frames * sizeof(int16_t));
}

void eSound::Play(eSoundCue cue)
{
  // At level 0 the cue is not started at all, so raising the level later does not bring in its
  // tail.
  if(!open || cue < 0 || cue >= SoundCueCount || mixer.Level() == 0)
    return;
  SDL_LockAudio();
  mixer.Start(samples[cue]);
  SDL_UnlockAudio();
}

void eSound::Follow(eShell& shell)
{
  const int level = shell.settings.SoundLevel();
  // Only this thread changes the level: reading it needs no lock.
  if(level != mixer.Level())
  {
    SDL_LockAudio();
    mixer.SetLevel(level);
    SDL_UnlockAudio();
  }
  for(const eSoundCue cue : shell.soundCues)
    Play(cue);
  // Cleared whether or not they played, or the next frame would start the same cues again.
  shell.soundCues.clear();
}

int eSound::Level() const
{
  return mixer.Level();
}

bool eSound::Playing() const
{
  if(!open)
    return false;
  SDL_LockAudio();
  const bool playing = mixer.Playing();
  SDL_UnlockAudio();
  return playing;
}

void eSound::Close()
{
  if(!open)
    return;
  open = false;
  SDL_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void eSound::Fill(void* sound, uint8_t* stream, int bytes)
{
  static_cast<eSound*>(sound)->mixer.Mix(reinterpret_cast<int16_t*>(stream), size_t(bytes) / sizeof(int16_t));
}
