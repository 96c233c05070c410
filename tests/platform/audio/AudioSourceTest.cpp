/*
 * Checks how a sound source starts, ends, loops and goes silent, first by the clock alone and last
 * with a real OpenAL device on its null driver. A test gets a source from Source(), starts it with
 * Play() and lets frames run through Pass() or RunFor() before it asks IsPlaying(). Audio,
 * AudioListener and SoundDevice are reached without an instance, so their state is common to all
 * sources, while clip, pitch, volume and loop belong to one source.
 */
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OggClip.h"
#include "platform/audio/SoundDevice.h"
#include "platform/core/Content.h"
#include "support/EngineTest.h"

namespace {

constexpr float kPop = 0.09f;  // seconds, the length of content/sounds/pop.ogg

class AudioSourceTest : public EngineTest {
protected:
    // Adds a new object at each call, so two calls in one test give two independent sources,
    // although both objects are named "speaker".
    AudioSource& Source(const std::string& clip = "pop") {
        AudioSource& source = Root().AddChild("speaker").Add<AudioSource>();
        source.SetClip(clip);
        return source;
    }
    // Lets real time pass in steps of a millisecond, so that an end is seen to the millisecond.
    void Pass(float seconds) { RunFor(seconds, 0.001f); }
};

TEST_F(AudioSourceTest, KeepsTimeByTheClockWithoutADevice) {
    ASSERT_FALSE(Audio::HasDevice());
    struct Case {
        float pitch;
        bool loop;
        float playingAt;  // seconds after the start
        float silentAt;   // or 0 when it never ends
    };
    // The 0.09 s clip lasts 0.09 / pitch: 0.09 s at 1, 0.045 s at 2 and 0.18 s at 0.5. Each pair
    // of times lies close on both sides of that end. The looping case runs 3 s, over 33 passes.
    for (const Case& play : {Case{1, false, 0.08f, 0.1f}, Case{2, false, 0.04f, 0.05f}, Case{0.5f, false, 0.17f, 0.19f},
                             Case{1, true, 3.f, 0}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << play.pitch << (play.loop ? ", looping" : ""));
        AudioSource& source = Source();
        source.SetPitch(play.pitch);
        source.SetLoop(play.loop);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        Pass(play.playingAt);
        EXPECT_TRUE(source.IsPlaying());
        if (play.silentAt > 0) {
            // Only the rest is waited for, since playingAt has already gone by: 0.1 - 0.08 = 0.02
            // s.
            Pass(play.silentAt - play.playingAt);
            EXPECT_FALSE(source.IsPlaying());
        }
        source.Object().Destroy();
        Step();
    }
}

TEST_F(AudioSourceTest, ChangesOfPitchAndLoopKeepThePlaceInTheClip) {
    AudioSource& source = Source();
    source.Play();
    Pass(0.04f);
    source.SetPitch(0.5f);  // 0.05 s of the clip left, now at half speed: 0.1 s
    // 0.09 of the remaining 0.1 s. The next 0.02 s crosses the end, which a clip started over at
    // half speed would reach only after 0.18 s.
    Pass(0.09f);
    EXPECT_TRUE(source.IsPlaying());
    Pass(0.02f);
    EXPECT_FALSE(source.IsPlaying());

    AudioSource& looping = Source();
    looping.SetLoop(true);
    looping.Play();
    // Two whole passes and 0.03 s of the third, 0.21 s in all.
    Pass(2 * kPop + 0.03f);
    looping.SetLoop(false);  // the third pass is played out: 0.06 s more
    Pass(0.05f);
    EXPECT_TRUE(looping.IsPlaying());
    Pass(0.02f);
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndStopDisableAndHidingSilence) {
    AudioSource& source = Source();
    source.Play();
    Pass(0.06f);
    source.Play();
    // 0.12 s after the first Play, when that one would have ended, but only 0.06 s after the
    // second.
    Pass(0.06f);
    EXPECT_TRUE(source.IsPlaying()) << "a second Play starts from the beginning";

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    source.Play();
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    // With this flag set, activating the object is enough to start the clip, with no call to Play.
    source._playOnEnable = true;
    source.Object().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AMissingOrBadClipIsReportedOnceAndNeverPlays) {
    // A name without a file, a path that climbs out of the folder, an absolute path, a wrong
    // capital and an empty path segment.
    for (const char* clip : {"no_such_sound", "../content/sounds/pop", "/etc/passwd", "Pop", "a//b"}) {
        SCOPED_TRACE(clip);
        // The second round uses a new source, so the memory of what was reported cannot live in
        // the source itself.
        for (int time = 0; time < 2; ++time) {
            AudioSource& source = Root().AddChild("speaker").Add<AudioSource>();
            // A good clip comes first, so the bad name has to replace it: a source that kept "pop"
            // would play here.
            source.SetClip("pop");
            source.SetClip(clip);
            source.Play();
            EXPECT_FALSE(source.IsPlaying());
            EXPECT_EQ(TakeErrors().size(), time == 0 ? 1u : 0u);
        }
    }
    AudioSource& silent = Source("");
    silent.Play();
    EXPECT_FALSE(silent.IsPlaying());
}

TEST_F(AudioSourceTest, LevelsAreKeptInRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    AudioSource& source = Source();
    source.SetVolume(0.25f);
    // NaN compares false with everything and can slip through a clamp, so it has to leave the old
    // level standing. Numbers out of range go to the nearest end: 3 becomes 1 and -1 becomes 0.
    source.SetVolume(nan);
    EXPECT_EQ(source.Volume(), 0.25f);
    source.SetVolume(3);
    EXPECT_EQ(source.Volume(), 1.f);
    source.SetVolume(-1);
    EXPECT_EQ(source.Volume(), 0.f);
    source.SetPitch(0);
    EXPECT_GT(source.Pitch(), 0.f) << "a pitch of 0 would never end";
    source.SetPitch(std::numeric_limits<float>::infinity());
    EXPECT_LE(source.Pitch(), 4.f);

    AudioListener::SetVolume(0.5f);
    AudioListener::SetVolume(nan);
    EXPECT_EQ(AudioListener::Volume(), 0.5f);
    AudioListener::SetVolume(7);
    EXPECT_EQ(AudioListener::Volume(), 1.f);
}

TEST_F(AudioSourceTest, ASourceDestroyedWhilePlayingIsForgotten) {
    AudioSource& source = Source();
    // A looping clip would not end by itself, so only the destruction can take the source out of
    // those that play.
    source.SetLoop(true);
    source.Play();
    source.Object().Destroy();
    RunFor(0.1f);  // Audio::Step runs every frame over the sources that play
    AudioSource& next = Source("chop");
    next.Play();
    RunFor(0.1f);
    EXPECT_TRUE(next.IsPlaying());
}

// The null device of OpenAL mixes into nothing, as a machine without a sound card would hear it.
TEST_F(AudioSourceTest, PlaysOnADeviceWhenOneIsAllowed) {
    // Has to be set before the device is opened, because OpenAL Soft picks its driver then.
    setenv("ALSOFT_DRIVERS", "null", 1);
    Audio::AllowDevice(true);
    AudioSource& source = Source("fire_crackle");
    source.SetLoop(true);
    source.SetVolume(0.5f);
    source.Play();
    ASSERT_TRUE(Audio::HasDevice());

    const std::optional<SoundSamples> samples = DecodeOgg(Content::ReadBytes("sounds/chop.ogg"));
    ASSERT_TRUE(samples);
    // Buffers and voices are numbers, with 0 for failure. The voice is stopped before its buffer
    // is deleted, since OpenAL refuses to delete a buffer that a source still uses.
    const unsigned buffer = SoundDevice::MakeBuffer(*samples);
    ASSERT_NE(buffer, 0u);
    const unsigned voice = SoundDevice::StartVoice(buffer, 1, 1, false);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(SoundDevice::VoicePlays(voice));
    SoundDevice::StopVoice(voice);
    SoundDevice::DeleteBuffer(buffer);

    RunFor(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    // Closing the device leaves the sound keeping time in silence.
    Audio::AllowDevice(false);
    EXPECT_FALSE(Audio::HasDevice());
    EXPECT_TRUE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
