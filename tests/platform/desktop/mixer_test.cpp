// The mixer plays into a file, through SDL's "disk" driver, and the tests listen to that.

#include "platform/desktop/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "playtest/player.h"

namespace qm {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTone =
    "assets/playtest/tone";  // A fifth of a second at a quarter of full scale; mono, 22 kHz.

class MixerTest : public testing::Test {
 protected:
  void Open(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", (dir / "out.raw").c_str(), 1);
    mixer.emplace(sound, host.diagnostics);
    for (const auto category : {SoundCategory::sfx, SoundCategory::soundtrack})
      sound.SetChannelGain(category, 1);
  }

  // Lets about 0.4 s be mixed, and gives the peak of its end, in tones at full gain.
  double Loudness() {
    constexpr std::size_t kBytesToWait = 70'000;
    const std::size_t start = dir.Read("out.raw").size();
    std::string bytes;
    for (int tries = 0; tries < 2000 && bytes.size() < start + kBytesToWait; ++tries) {
      std::this_thread::sleep_for(10ms);
      mixer->Update();
      bytes = dir.Read("out.raw");
    }
    std::int16_t end[2048];
    std::memcpy(end, &bytes.at(bytes.size() - sizeof end), sizeof end);
    return std::ranges::max(end) / 8192.0;
  }

  TempDir dir;
  Host host{MakeHostOptions({}, dir)};
  Sound& sound = host.sound;
  std::optional<Mixer> mixer;
};

TEST_F(MixerTest, ALoopGoesOnUnderItsGainAndTheHold) {
  Open("disk");
  sound.StartEffectSound(kTone);
  EXPECT_EQ(Loudness(), 0) << "a single sound has ended";

  sound.StartMusicTrack(kTone, /*loop=*/true);
  EXPECT_NEAR(Loudness(), 1, 0.15);
  sound.SetChannelGain(SoundCategory::soundtrack, 0.5);
  EXPECT_NEAR(Loudness(), 0.5, 0.1);
  sound.HoldAllSound(true);
  EXPECT_EQ(Loudness(), 0);
  sound.HoldAllSound(false);
  EXPECT_NEAR(Loudness(), 0.5, 0.1);
}

TEST_F(MixerTest, AStopFadesWhatPlaysAndSparesWhatStartsAfterIt) {
  Open("disk");
  sound.StartMusicTrack(kTone, true);
  sound.StartEffectSound(kTone, true);
  sound.StopSoundFile(kTone, 0.1);
  sound.StartMusicTrack(kTone, true, 0.1);
  EXPECT_NEAR(Loudness(), 1, 0.15);

  sound.StopSoundFile(kTone, 3);
  const double fading = Loudness();
  EXPECT_GT(fading, 0.2);
  EXPECT_LT(Loudness(), fading);
  sound.StopSoundFile(kTone);
  EXPECT_EQ(Loudness(), 0);
}

TEST_F(MixerTest, NoDeviceIsNoError) {
  Open("none");
  sound.StartMusicTrack(kTone, true);
  sound.StopAllSound();
  EXPECT_TRUE(sound.AudioDeviceMissing());
}

}  // namespace
}  // namespace qm
