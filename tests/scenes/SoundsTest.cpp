#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/OggClip.h"
#include "platform/core/Content.h"
#include "support/EngineTest.h"

// The sounds of the game's list as they are shipped: each its own file, levels even within its kind, loops without a
// click, and twenty workers at work mixed below full scale.
namespace {

constexpr int kRate = 44100;
constexpr float kFullScale = 32768;

float Db(double amplitude) { return amplitude > 0 ? static_cast<float>(20 * std::log10(amplitude)) : -200.f; }

/// A clip's samples at full scale 1, its channels mixed to one.
std::vector<float> Samples(const std::string& clip) {
    const std::optional<SoundSamples> sound = DecodeOgg(Content::ReadBytes("sounds/" + clip + ".ogg"));
    std::vector<float> mono;
    if (!sound) return mono;
    for (int frame = 0; frame < sound->Frames(); ++frame) {
        float sum = 0;
        for (int c = 0; c < sound->channels; ++c) sum += sound->samples[frame * sound->channels + c];
        mono.push_back(sum / sound->channels / kFullScale);
    }
    return mono;
}

double Rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
    return count ? std::sqrt(sum / count) : 0;
}

/// The level a listener hears of a sound: the RMS of its loudest tenth of a second (of all of it when shorter), in
/// dB below full scale. A fade-out tail or a pause does not make a sound count as quieter than it is.
float Loudness(const std::vector<float>& samples) {
    const std::size_t window = kRate / 10;
    if (samples.size() <= window) return Db(Rms(samples, 0, samples.size()));
    double loudest = 0;
    for (std::size_t from = 0; from + window <= samples.size(); from += kRate / 100) {
        loudest = std::max(loudest, Rms(samples, from, window));
    }
    return Db(loudest);
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return Db(peak);
}

/// The kinds of sound, each with the level it is heard at (its loudness with the list's volume): effects on top,
/// music beneath them, the biomes' ambience beneath the music.
enum class Kind { Effect, Music, Ambience };

Kind KindOf(const Sound& sound) {
    static const std::set<std::string> ambience = {"forest", "snow", "desert"};
    if (ambience.contains(sound.name)) return Kind::Ambience;
    return sound.loop ? Kind::Music : Kind::Effect;
}

float HeardTarget(Kind kind) {
    switch (kind) {
        case Kind::Effect: return -23;
        case Kind::Music: return -29;
        case Kind::Ambience: return -34;
    }
    return 0;
}

// The makers level each sound to its kind exactly; the encoding moves it by a few tenths.
constexpr float kLevelTolerance = 1.5f;
// Room for twenty sharp attacks at once; 0.5 dB above the makers' ceiling for the encoding's overshoot.
constexpr float kHighestPeak = -5.5f;

std::vector<Sound> ShippedList() { return AudioManager::ReadSounds(Content::Load("sounds/sounds.yaml")); }

}  // namespace

TEST(Sounds, EveryNameHasItsOwnFile) {
    std::map<std::vector<float>, std::string> seen;
    std::set<std::string> clips;
    for (const Sound& sound : ShippedList()) {
        SCOPED_TRACE(sound.name);
        EXPECT_TRUE(clips.insert(sound.clip).second) << "shares " << sound.clip;
        const std::vector<float> samples = Samples(sound.clip);
        ASSERT_FALSE(samples.empty());
        const auto [other, fresh] = seen.emplace(samples, sound.name);
        EXPECT_TRUE(fresh) << "sounds the same as " << other->second;
    }
}

TEST(Sounds, LevelsAreEvenWithinEachKind) {
    for (const Sound& sound : ShippedList()) {
        SCOPED_TRACE(sound.name);
        const std::vector<float> samples = Samples(sound.clip);
        const float loudness = Loudness(samples);
        const float heard = loudness + Db(sound.volume);
        std::printf("%-24s peak %6.1f dB  loudness %6.1f dB  heard %6.1f dB\n", sound.name.c_str(), Peak(samples),
                    loudness, heard);
        EXPECT_LE(Peak(samples), kHighestPeak);
        EXPECT_NEAR(heard, HeardTarget(KindOf(sound)), kLevelTolerance);
    }
}

/// The quietest 20 ms of a stretch of samples, in dB.
float Quietest(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    const std::size_t window = kRate / 50;
    double quietest = 1;
    for (std::size_t at = from; at + window <= to; at += window / 4)
        quietest = std::min(quietest, Rms(samples, at, window));
    return Db(quietest);
}

// At the wrap the last sample is followed by the first: a step there larger than the sound takes anywhere near it is
// heard as a click, and a fade to silence at the ends, quieter than the sound ever is elsewhere, as a gap.
TEST(Sounds, LoopsJoinWithoutAClickOrAGap) {
    for (const Sound& sound : ShippedList()) {
        if (!sound.loop) continue;
        SCOPED_TRACE(sound.name);
        std::vector<float> samples = Samples(sound.clip);
        const std::size_t near = kRate / 100;
        ASSERT_GT(samples.size(), std::size_t{kRate});
        std::vector<float> around(samples.end() - near, samples.end());
        around.insert(around.end(), samples.begin(), samples.begin() + near);
        float largest = 0;
        for (std::size_t i = 0; i + 1 < around.size(); ++i) {
            if (i != near - 1) largest = std::max(largest, std::abs(around[i + 1] - around[i]));
        }
        const float wrap = std::abs(samples.front() - samples.back());
        // The seam in the middle: the loop turned half way round.
        std::rotate(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
        const std::size_t seam = samples.size() - samples.size() / 2, reach = 5 * near;
        const float atSeam = Quietest(samples, seam - reach, seam + reach);
        const float elsewhere =
            std::min(Quietest(samples, 0, seam - reach), Quietest(samples, seam + reach, samples.size()));
        std::printf(
            "%-24s wrap step %.4f, largest step near it %.4f; quietest 20 ms at the seam %.1f dB, elsewhere %.1f dB\n",
            sound.name.c_str(), wrap, largest, atSeam, elsewhere);
        EXPECT_LE(wrap, largest);
        EXPECT_GE(atSeam, elsewhere - 3);
    }
}

namespace {

class SoundMix : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Audio::MixInMemory(kRate));
        SceneObject& object = Root().AddHiddenChild("audio");
        audio = &object.Add<AudioManager>();
        audio->sounds = ShippedList();
        object.SetActive(true);
    }
    void TearDown() override {
        Audio::AllowDevice(false);
        EngineTest::TearDown();
    }
    /// Mixes `seconds` in frames of the game's length, and returns the loudest sample of either channel.
    float MixFor(float seconds, const std::function<void(int frame)>& each) {
        float peak = 0;
        const int frames = static_cast<int>(seconds / kFrame);
        for (int frame = 0; frame < frames; ++frame) {
            each(frame);
            Step();
            for (float s : Audio::Mix(kRate / 60)) peak = std::max(peak, std::abs(s));
        }
        return peak;
    }
    AudioManager* audio = nullptr;
};

}  // namespace

// Twenty workers at their work at the same time, all striking in the first frame and then each at its own pace from
// its own moment, as the game plays them: one channel a name, the builders' hammer letting a playing stroke ring, the
// cheers and hurts locked out for a second. Over the music and the forest, the mix stays below full scale before the
// device's limiter would have to touch it.
TEST_F(SoundMix, TwentyWorkersAtWorkStayBelowFullScale) {
    struct Job {
        int workers;
        std::function<void(AudioManager&)> stroke;
    };
    const std::vector<Job> jobs = {
        {5, [](AudioManager& a) { a.Play("wood_punch"); }},
        {4, [](AudioManager& a) { a.Play("stone_punch"); }},
        {3, [](AudioManager& a) { a.Play("fishing"); }},
        {2, [](AudioManager& a) { a.Play("take_food"); }},
        {4, [](AudioManager& a) { a.PlayRandom(6, "building_", true); }},
        {2,
         [](AudioManager& a) {
             a.Play("punch");
             a.SoundPlayerHit();
         }},
    };
    struct Worker {
        const Job* job;
        int pace, next;  // frames; the first stroke of all is in frame 0
        int second;      // the frame of the worker's second stroke
    };
    std::mt19937 random(20);
    std::vector<Worker> workers;
    for (const Job& job : jobs) {
        for (int i = 0; i < job.workers; ++i) {
            const int pace = std::uniform_int_distribution(50, 80)(random);
            workers.push_back({&job, pace, 0, std::uniform_int_distribution(1, pace)(random)});
        }
    }
    ASSERT_EQ(workers.size(), 20u);
    audio->Play("surround_01");
    audio->Play("forest");
    int strokes = 0;
    const float peak = MixFor(20, [&](int frame) {
        for (Worker& worker : workers) {
            if (frame < worker.next) continue;
            worker.job->stroke(*audio);
            worker.next = frame == 0 ? worker.second : worker.next + worker.pace;
            ++strokes;
        }
        // Now and then one of them cheers at a delivery.
        if (frame % 90 == 45) audio->SoundPlayerHappy();
    });
    std::printf("%d strokes of twenty workers in 20 s: the mix peaks at %.2f dB of full scale\n", strokes, Db(peak));
    EXPECT_GT(peak, 0.05f) << "the mix is heard at all";
    EXPECT_LT(peak, 1.f);
}
