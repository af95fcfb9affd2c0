// The real mixer plays into a file, through SDL's "disk" driver, and the tests measure what it wrote.

#include "platform/desktop/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "playtest/listening.h"
#include "playtest/player.h"

namespace qm {
namespace {

// A fifth of a second of a sine at a quarter of full scale, mono, 22 kHz; it loops without a seam.
constexpr const char* kTone = "assets/levels/core/tone";
constexpr double kToneDb = -15.05;  // Its RMS.
constexpr double kHalfGainDb = -6.02;
constexpr double kListenSeconds = 0.3;
// The driver's buffers still hold what was mixed before a change.
constexpr double kSettleSeconds = 0.1;

class MixerTest : public testing::Test {
 protected:
  void Open(const char* driver = "disk") {
    listener.emplace(sound, host.diagnostics, dir / "out.raw", driver);
    for (const auto category : {SoundCategory::sfx, SoundCategory::env, SoundCategory::soundtrack})
      sound.SetChannelGain(category, 1);
  }

  // The RMS of what plays now, once the last change has been heard.
  double Level() {
    const Samples heard = listener->Listen(kSettleSeconds + kListenSeconds);
    return RmsDb(Part(heard, kSettleSeconds, kSettleSeconds + kListenSeconds));
  }

  TempDir dir;
  Host host{MakeHostOptions({}, dir)};
  Sound& sound = host.sound;
  std::optional<DiskListener> listener;
};

TEST_F(MixerTest, ALoopGoesOnUnderItsGainAndTheHold) {
  Open();
  sound.StartEffectSound(kTone);
  EXPECT_NEAR(RmsDb(listener->Listen(0.2)), kToneDb, 3);
  EXPECT_EQ(Level(), kSilenceDb) << "a single sound has ended";

  sound.StartMusicTrack(kTone, /*loop=*/true);
  EXPECT_NEAR(Level(), kToneDb, 0.5);
  sound.SetChannelGain(SoundCategory::soundtrack, 0.5);
  EXPECT_NEAR(Level(), kToneDb + kHalfGainDb, 0.5);
  sound.SetChannelGain(SoundCategory::env, 0.1);
  EXPECT_NEAR(Level(), kToneDb + kHalfGainDb, 0.5) << "another category's gain";
  sound.HoldAllSound(true);
  EXPECT_EQ(Level(), kSilenceDb);
  sound.HoldAllSound(false);
  EXPECT_NEAR(Level(), kToneDb + kHalfGainDb, 0.5);
}

TEST_F(MixerTest, FadesRampTheLevelOverTheirLength) {
  constexpr double kFadeSeconds = 0.5;
  constexpr double kWindowSeconds = 0.05;
  Open();
  sound.StartAmbientSound(kTone, /*loop=*/true, kFadeSeconds);
  const std::vector<double> rising = WindowRmsDb(listener->Listen(2 * kFadeSeconds), kWindowSeconds);
  sound.StopSoundFile(kTone, kFadeSeconds);
  const std::vector<double> falling = WindowRmsDb(listener->Listen(2 * kFadeSeconds), kWindowSeconds);

  // A linear fade is 20 dB down at a tenth of its length, and the level moves one way only.
  EXPECT_LT(rising.front(), kToneDb - 20);
  EXPECT_EQ(std::ranges::adjacent_find(rising, [](double a, double b) { return b < a - 0.2; }), rising.end());
  EXPECT_NEAR(rising.back(), kToneDb, 0.5);
  EXPECT_NEAR(falling.front(), kToneDb, 0.5);
  EXPECT_EQ(std::ranges::adjacent_find(falling, [](double a, double b) { return b > a + 0.2; }),
            falling.end());
  EXPECT_EQ(falling.back(), kSilenceDb);
  // Halfway through, a fade is 6 dB down: it takes the time it was given.
  const auto halfway = [&](const std::vector<double>& levels) {
    return std::ranges::count_if(levels, [](double level) { return level > kToneDb + kHalfGainDb; });
  };
  const auto windows = static_cast<long>(kFadeSeconds / kWindowSeconds);
  EXPECT_NEAR(halfway(rising), windows * 1.5, 2);
  EXPECT_NEAR(halfway(falling), windows * 0.5, 2);
}

TEST_F(MixerTest, AStopFadesWhatPlaysAndSparesWhatStartsAfterIt) {
  Open();
  sound.StartMusicTrack(kTone, true);
  sound.StartEffectSound(kTone, true);
  sound.StopSoundFile(kTone, 0.1);
  sound.StartMusicTrack(kTone, true, 0.1);
  EXPECT_NEAR(Level(), kToneDb, 0.5);

  sound.StopSoundFile(kTone, 3);
  const double fading = Level();
  EXPECT_GT(fading, kToneDb - 6);
  EXPECT_LT(Level(), fading);
  sound.StopSoundFile(kTone);
  EXPECT_EQ(Level(), kSilenceDb);
}

#if QUILLMARK_SOUNDS_RENDERED
TEST_F(MixerTest, TheGamesOwnSoundsTogetherAreHeardAndUnclipped) {
  const auto path = [](const char* name) { return std::string("assets/levels/common/audio/") + name; };
  Open();
  sound.StartMusicTrack(path("aud_ho_mus"), true);
  sound.StartAmbientSound(path("level1/aud_fountain_zz_env"), true);
  const Samples bed = listener->Listen(1);
  for (const char* effect : {"aud_ho_win", "aud_get_inv_sfx", "level1/aud_xx_metal_large"})
    sound.StartEffectSound(path(effect));
  const Samples all = listener->Listen(1);

  EXPECT_GT(RmsDb(bed), -40);
  EXPECT_GT(RmsDb(all), RmsDb(bed));
  EXPECT_LT(PeakDb(all), -1);
  EXPECT_TRUE(host.diagnostics.ContentFaults().empty());
}
#endif

TEST_F(MixerTest, NoDeviceIsNoError) {
  Open("none");
  sound.StartMusicTrack(kTone, true);
  sound.StopAllSound();
  EXPECT_TRUE(sound.AudioDeviceMissing());
}

}  // namespace
}  // namespace qm
