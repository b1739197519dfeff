/*
 * Checks the mixer on its own with exact sample values, then eSound with a real audio thread
 * behind it. The eSound tests set SDL_AUDIODRIVER before SDL starts, because SDL picks its driver
 * from the environment. They then poll Playing until the thread has used up the cue. The variable
 * outlives a test, so each eSound test sets its own value and the last one removes it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "app/sound.h"
#include "app/sound_mixer.h"
#include "game/shell.h"

namespace
{

TEST(SoundMixer, SumsVoicesClipsAndFallsSilent)
{
  const std::vector<int16_t> loud(3, 30000), soft = { 100, -200 };
  eMixer mixer;
  int16_t out[5];
  mixer.Mix(out, 5);
  EXPECT_EQ(std::vector<int16_t>(out, out + 5), std::vector<int16_t>(5, 0)) << "silence when none plays";
  mixer.Start(loud);
  mixer.Start(loud);
  mixer.Start(soft);
  EXPECT_TRUE(mixer.Playing());
  mixer.Mix(out, 5);
  // The first sum is 30000 + 30000 + 100 = 60100, clipped to 32767. The loud voices end after
  // three samples and the soft one after two, which leaves zeros.
  EXPECT_EQ(std::vector<int16_t>(out, out + 5), (std::vector<int16_t>{ 32767, 32767, 32767, 0, 0 }))
    << "clipped, the soft one under the loud ones, then silence";
  EXPECT_FALSE(mixer.Playing());
  mixer.Start(std::vector<int16_t>());
  EXPECT_FALSE(mixer.Playing()) << "an empty sample plays nothing";
}

// The sample plays twice, so its sum doubles before the level applies. At 50 the middle value is
// -60000 / 2 = -30000, which fits; clipping the sum first would have given -16384.
TEST(SoundMixer, TheLevelScalesTheSum)
{
  const std::vector<int16_t> sample = { 1000, -30000, 30000 };
  const struct
  {
    int level;
    std::vector<int16_t> out;
  } cases[] = {
    { 100, { 2000, -32768, 32767 } }, { 50, { 1000, -30000, 30000 } }, { 10, { 200, -6000, 6000 } },
    { 0, { 0, 0, 0 } },
  };
  for(const auto& c : cases)
  {
    eMixer mixer;
    mixer.SetLevel(c.level);
    mixer.Start(sample);
    mixer.Start(sample);
    int16_t out[3];
    mixer.Mix(out, 3);
    EXPECT_EQ(std::vector<int16_t>(out, out + 3), c.out) << c.level << "%: clipped after the level";
  }
}

TEST(SoundMixer, ANewVoiceTakesThePlaceOfTheOldest)
{
  std::vector<std::vector<int16_t>> samples;
  // One voice more than the mixer holds, each with a bit of its own, so the sum tells which voices
  // are left. With room for 3, the samples would be 1, 2, 4 and 8, and losing the first leaves 14,
  // which is 16 - 2. The sum has to stay below the clipping limit, so this works for a MaxVoices
  // of up to 14.
  for(int i = 0; i <= eMixer::MaxVoices; ++i)
    samples.push_back(std::vector<int16_t>(4, int16_t(1 << i)));
  eMixer mixer;
  for(const auto& sample : samples)
    mixer.Start(sample);
  int16_t out[1];
  mixer.Mix(out, 1);
  EXPECT_EQ(out[0], (1 << (eMixer::MaxVoices + 1)) - 2) << "all but the first";
}

// Under SDL's dummy audio driver, as on a machine without a sound card: every sample is read
// and converted, and a cue is mixed away by the audio thread.
TEST(Sound, TheSamplesAreMadeAndPlayedOnTheDummyDriver)
{
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  eSound sound;
  ASSERT_TRUE(sound.Open()) << sound.fault;
  EXPECT_EQ(sound.fault, "");
  for(int cue = 0; cue < SoundCueCount; ++cue)
  {
    const std::vector<int16_t>& sample = sound.samples[cue];
    EXPECT_GT(sample.size(), size_t(eSound::Rate / 50)) << sound_cue_names[cue] << ": at least 20 ms";
    EXPECT_LT(sample.size(), size_t(eSound::Rate)) << sound_cue_names[cue] << ": under a second";
    int peak = 0;
    for(const int16_t v : sample)
      peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 8000) << sound_cue_names[cue] << " is heard";
    // Output jumps from silence to the first sample, so a large value there would be heard as a
    // click.
    EXPECT_LT(std::abs(int(sample.front())), 2000) << sound_cue_names[cue] << " starts without a click";
  }
  sound.Play(SoundCheck);
  EXPECT_TRUE(sound.Playing());
  // The wait has a limit so that a stalled audio thread fails the check below and does not hang
  // the test run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while(sound.Playing() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(sound.Playing()) << "the audio thread mixed it";
  sound.Close();
  sound.Play(SoundMove);
  EXPECT_FALSE(sound.Playing()) << "closed, it is silent";
  SDL_Quit();
}

// The shell's cues each frame, at the level of the player's settings.
TEST(Sound, TheSettingsLevelReachesTheMixer)
{
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  eSound sound;
  ASSERT_TRUE(sound.Open()) << sound.fault;
  eShell shell;
  const struct
  {
    bool on;
    int volume;
    // The volume while sound is on, otherwise 0.
    int level;
    // At level 0 the cue is taken from the shell but no voice is left playing.
    bool heard;
  } cases[] = { { true, 30, 30, true }, { false, 30, 0, false }, { true, 0, 0, false }, { true, 100, 100, true } };
  for(const auto& c : cases)
  {
    shell.settings.sound = c.on;
    shell.settings.volume = c.volume;
    shell.soundCues = { SoundCapture };
    sound.Follow(shell);
    EXPECT_EQ(sound.Level(), c.level) << c.on << " " << c.volume;
    EXPECT_EQ(sound.Playing(), c.heard) << c.on << " " << c.volume;
    EXPECT_TRUE(shell.soundCues.empty()) << "taken";
    // The cue has to run out before the next row: the second row expects silence and would still
    // hear the first row's sample.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while(sound.Playing() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  sound.Close();
  SDL_Quit();
}

TEST(Sound, WithoutAnAudioDeviceTheGameIsSilent)
{
  // No SDL driver has this name, so Open fails on a machine with a sound card too. Play must then
  // do nothing, without the caller having to test for a failed Open.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  eSound sound;
  EXPECT_FALSE(sound.Open());
  EXPECT_NE(sound.fault, "");
  sound.Play(SoundCapture);
  EXPECT_FALSE(sound.Playing());
  SDL_Quit();
  unsetenv("SDL_AUDIODRIVER");
}

} // namespace
