/*
 * Plays sounds through the audio manager over simulated time and checks restarts, random picks,
 * the one-second lockout, the settings switches and the ambience fades. The fixture loads the
 * shipped sound list, so the tests depend on its names and clip lengths. Tests look either at the
 * manager's own answer or at the sources behind its sounds, and RunFor moves the clock on.
 */
#include <gtest/gtest.h>

#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/SoundButtons.h"
#include "platform/audio/AudioSource.h"
#include "platform/clients/Analytics.h"
#include "platform/core/Content.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

class Audio : public EngineTest {
protected:
    void SetUp() override {
        // The object stays hidden until its sounds are filled in, so that whatever the manager
        // does on activation already finds the full list.
        SceneObject& object = Root().AddHiddenChild("audio");
        audio = &object.Add<AudioManager>();
        audio->sounds = AudioManager::ReadSounds(Content::Load("sounds/sounds.yaml"));
        object.SetActive(true);
    }
    // Counts sounds, not starts: one sound started ten times still adds 1.
    int Playing(const std::string& prefix) const {
        int count = 0;
        for (const Sound& sound : audio->sounds) {
            if (sound.name.starts_with(prefix) && sound.source->IsPlaying()) ++count;
        }
        return count;
    }
    AudioManager* audio = nullptr;
};

TEST_F(Audio, TheListHoldsEveryNameTheGamePlays) {
    for (const char* name : {"click", "surround_01", "forest", "airplane", "event_start", "building_5", "feed_pet_1",
                             "player_happy_3", "trap_player_hit_2", "other_enemy_hit_3", "golem_hit_0", "golem_hit_1",
                             "golem_big_hit_1", "spell_lightning", "test", "zone_expansion", "firework"}) {
        EXPECT_FALSE(audio->IsPlaying(name)) << name;
        audio->Play(name);
        EXPECT_TRUE(audio->IsPlaying(name)) << name;
    }
    // Playing a listed name must not log an error either, which would catch a name whose entry
    // exists but fails to play.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Audio, RestartsUnlessAskedToLetItPlay) {
    audio->Play("airplane");
    RunFor(1);
    Sound& plane =
        *std::find_if(audio->sounds.begin(), audio->sounds.end(), [](auto& s) { return s.name == "airplane"; });
    // With true, a running sound is left alone. The clip started at 0 s, this call comes at 1 s,
    // and by 3.2 s the clip has run out. A restart here would have kept it going until about 4 s.
    audio->Play("airplane", true);
    RunFor(2.2f);
    EXPECT_FALSE(plane.source->IsPlaying()) << "three seconds from the first start";
    audio->Play("airplane");
    RunFor(1);
    // Without the flag the sound starts over. 2.2 s after this call the clip is still running,
    // though 3.2 s have passed since the start before it.
    audio->Play("airplane");
    RunFor(2.2f);
    EXPECT_TRUE(plane.source->IsPlaying()) << "restarted a second in";
}

TEST_F(Audio, RandomNamesStayInTheirRange) {
    // No time passes between the draws and true lets running sounds go on, so every sound picked
    // is still playing when counted. A result of 2 or more shows that the draw varies.
    for (int i = 0; i < 40; ++i) audio->PlayRandom(6, "building_", true);
    EXPECT_GE(Playing("building_"), 2);
    // Names missing from the list must be harmless to both calls.
    audio->Play("no_such_sound");
    audio->Stop("no_such_sound");
}

TEST_F(Audio, LockedOutSoundsStartAtMostOncePerSecond) {
    // Long clips, so that a start is still heard when counted.
    for (Sound& sound : audio->sounds) {
        if (sound.name.starts_with("other_enemy_hit_")) sound.source->SetClip("airplane");
    }
    audio->SoundEnemyHit();
    RunFor(0.5f);
    audio->SoundEnemyHit();
    EXPECT_EQ(Playing("other_enemy_hit_"), 1);
    RunFor(0.6f);
    // The long clip from the first start would still be playing at 1.1 s, so all sources are
    // stopped; the 1 counted below can then come only from the new start.
    for (const Sound& sound : audio->sounds) sound.source->Stop();
    audio->SoundEnemyHit();
    EXPECT_EQ(Playing("other_enemy_hit_"), 1) << "1.1 s after the first";
}

TEST_F(Audio, TheFirstPlayerStaysAndOutlivesItsScene) {
    SceneObject& second = Root().AddChild("audio_again");
    second.Add<AudioManager>().sounds = {{"other", "click"}};
    Step();
    EXPECT_EQ(AudioManager::instance.Get(), audio);
    EXPECT_EQ(Root().FindDescendant("audio_again"), nullptr);
}

TEST_F(Audio, TheSwitchesHoldFromTheFirstFrameAndAreReported) {
    Root().AddChild("analytics").Add<AllAnalytics>();
    Prefs::SetInt(kSoundOnKey, 0);
    Prefs::SetInt(kMusicOnKey, 1);
    // The music also needs this mark that the comics were seen; the test MusicWaitsForTheComics
    // leaves it out and expects silence.
    Prefs::SetInt("comics_for_map_1", 1);
    BtnSound& sound = Root().AddChild("sound").Add<BtnSound>();
    BtnMusic& music = Root().AddChild("music").Add<BtnMusic>();
    Step();
    // Sound off mutes the listener and does not stop the sources, which is why the music still
    // counts as playing below.
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_TRUE(audio->IsPlaying("surround_01"));

    // Drops anything reported during start-up, so that the list compared at the end holds just the
    // two presses.
    Analytics::TakeEvents();
    // Each press flips its saved state: music goes from on to off, sound from off to on. The
    // events must come in the order of the presses.
    music.BtnSoundOnOff();
    sound.BtnSoundOnOff();
    EXPECT_FALSE(audio->IsPlaying("surround_01"));
    EXPECT_EQ(Prefs::GetInt(kMusicOnKey), 0);
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_EQ(Analytics::TakeEvents(), (std::vector<AnalyticsEvent>{{"settings_btns", {{"music", "off"}}},
                                                                    {"settings_btns", {{"all_sound", "on"}}}}));
}

TEST_F(Audio, MusicWaitsForTheComics) {
    Root().AddChild("music").Add<BtnMusic>();
    Step();
    EXPECT_FALSE(audio->IsPlaying("surround_01"));
}

TEST_F(Audio, TheAmbienceCrossFadesOnlyBetweenBiomes) {
    SmoothSurroudings& ambience = Root().AddChild("ambience").Add<SmoothSurroudings>();
    // A name that is not a biome starts nothing, even after the time a fade would need.
    ambience.CheckLvlAndPlaySound("cave_music");
    RunFor(2.5f);
    EXPECT_EQ(ambience.Playing(), "");
    ambience.StartSound("forest");
    RunFor(2.1f);
    EXPECT_EQ(ambience.Playing(), "forest");
    EXPECT_TRUE(audio->IsPlaying("forest"));
    RunFor(2.2f);
    // By 4.3 s after StartSound the fade-in has reached its level of 0.5.
    EXPECT_NEAR(ambience.CurrentVolume(), 0.5f, 0.01f);
    ambience.CheckLvlAndPlaySound("forest");
    RunFor(2.5f);
    EXPECT_EQ(ambience.Playing(), "forest");
    // A different biome replaces the old one: 2.1 s later snow is the current sound and forest has
    // been stopped, not merely turned down.
    ambience.CheckLvlAndPlaySound("snow");
    RunFor(2.1f);
    EXPECT_EQ(ambience.Playing(), "snow");
    EXPECT_FALSE(audio->IsPlaying("forest"));
}

}  // namespace
