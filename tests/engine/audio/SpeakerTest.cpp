/*
 * Plays a WAV of one constant level through the real mixer and reads the mixed level back, so that
 * volumes can be checked as plain sums. Play builds a source for the clip, and MixedLevel then
 * blocks until the mixer's thread has produced a buffer. One test uses SDL's dummy driver, the
 * other a driver name that cannot be opened.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <mutex>

#include "engine/audio/AudioSource.h"
#include "tests/support/SceneTest.h"

namespace torqlet {
namespace {

// The loudest mix here is 8000 + 4000 = 12000, well under the 16-bit limit of 32767, so clipping
// never distorts a sum.
constexpr std::int16_t kLevel = 8000;

/// A second of one sample value, in the mixer's own format so that nothing is resampled.
std::string SteadyWav() {
  constexpr std::uint32_t kRate = 44100, kFrameBytes = 4, kDataBytes = kRate * kFrameBytes;
  // Low byte first, as RIFF requires: number(16, 2) gives the bytes 16 and 0.
  const auto number = [](std::uint32_t value, int bytes) {
    std::string littleEndian;
    for (int i = 0; i < bytes; ++i) littleEndian += static_cast<char>(value >> 8 * i);
    return littleEndian;
  };
  std::string wav = "RIFF" + number(36 + kDataBytes, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(2, 2) +
                    number(kRate, 4) + number(kRate * kFrameBytes, 4) + number(kFrameBytes, 2) + number(16, 2) +
                    "data" + number(kDataBytes, 4);
  for (std::uint32_t sample = 0; sample < kDataBytes / 2; ++sample) wav += number(kLevel, 2);
  return wav;
}

/// The last sample of the next buffer that the mixer hands to the sound card.
int MixedLevel() {
  struct Tap {
    std::mutex mutex;
    std::condition_variable mixed;
    std::optional<int> level;
  } tap;
  Mix_SetPostMix(
      [](void* data, Uint8* stream, int bytes) {
        Tap& self = *static_cast<Tap*>(data);
        const std::lock_guard lock(self.mutex);
        // stream + bytes is one past the end, so index -1 is the last sample.
        self.level = reinterpret_cast<const std::int16_t*>(stream + bytes)[-1];
        self.mixed.notify_one();
      },
      &tap);
  {
    std::unique_lock lock(tap.mutex);
    // The predicate also covers a buffer mixed before the wait began. After 30 seconds the wait
    // gives up, and value() below throws instead of hanging the test.
    tap.mixed.wait_for(lock, std::chrono::seconds(30), [&] { return tap.level.has_value(); });
  }
  // The callback points at a local, so it must be detached before returning. The block above has
  // released the mutex by now; holding it here could deadlock with a callback that waits for it
  // under SDL's audio lock.
  Mix_SetPostMix(nullptr, nullptr);
  return tap.level.value();
}

class SpeakerTest : public SceneTest {
 protected:
  SpeakerTest() { WriteAsset("sounds/steady.wav", SteadyWav()); }
  // The hint holds for the whole process and would otherwise reach later tests.
  ~SpeakerTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  static bool OpenSoundCard(const char* driver) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return Speaker::OpenSoundCard();
  }

  AudioSource& Play(std::string_view xml, bool streamed = false) {
    // A copy, so that setting streamed leaves the loaded clip as it was.
    auto clip = std::make_shared<AudioClip>(*AudioClip::Load("steady"));
    clip->streamed = streamed;
    AudioSource& source = *Build(xml).Get<AudioSource>();
    source.clip = clip;
    source.Play();
    return source;
  }
};

TEST_F(SpeakerTest, EffectsAndMusicReachTheMixUntilPausedHiddenOrDestroyed) {
  ASSERT_TRUE(OpenSoundCard("dummy"));
  EXPECT_EQ(MixedLevel(), 0);

  AudioSource& effect = Play(R"(<audio-source loop="true"/>)");
  EXPECT_EQ(MixedLevel(), kLevel);
  AudioSource& music = Play(R"(<audio-source loop="true" volume="0.5"/>)", true);
  EXPECT_EQ(MixedLevel(), kLevel + kLevel / 2);
  effect.SetVolume(0.25f);
  EXPECT_EQ(MixedLevel(), kLevel / 4 + kLevel / 2);

  Speaker::Instance().SetPaused(true);
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the sound card is still open";
  // Changed while the card is closed; the new volume has to show once it is open again.
  music.SetVolume(0.25f);
  Speaker::Instance().SetPaused(false);
  EXPECT_EQ(MixedLevel(), kLevel / 4 + kLevel / 4);

  music.SetActive(false);
  EXPECT_EQ(MixedLevel(), kLevel / 4);
  effect.Object().Destroy();
  EXPECT_EQ(MixedLevel(), 0);
}

TEST_F(SpeakerTest, WithoutASoundCardAClipStillTakesItsTime) {
  EXPECT_FALSE(OpenSoundCard("no-such-driver"));
  const AudioSource& source = Play("<audio-source/>");
  // The clip lasts one second: 0.9 is still inside it, 0.9 + 0.2 = 1.1 is past its end.
  Wait(0.9);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.2);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace torqlet
