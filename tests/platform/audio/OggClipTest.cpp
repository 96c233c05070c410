/*
 * Reads the sound files that ship with the programs and checks both ways into them: ReadOggFacts
 * for channels, rate and length, and DecodeOgg for the samples. The two have to agree on the
 * length, and both have to refuse damaged data with an empty optional.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/audio/OggClip.h"

namespace {

// The programs find `content/` beside themselves.
std::string SoundBytes(const std::string& name) {
    // The link names the running program, so the sounds are found whatever the working directory
    // is.
    const auto path =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/sounds" / (name + ".ogg");
    std::ifstream file(path, std::ios::binary);
    // Does not end the test: a file that cannot be opened gives an empty string, which the
    // caller's own checks then refuse.
    EXPECT_TRUE(file) << path;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

struct Shipped {
    const char* name;
    float seconds;
};

TEST(OggClip, ReadsAndDecodesTheShippedSounds) {
    for (const Shipped& sound :
         {Shipped{"pop", 0.09f}, Shipped{"chop", 0.28f}, Shipped{"footstep", 0.14f}, Shipped{"fire_crackle", 4.f}}) {
        SCOPED_TRACE(sound.name);
        const std::string bytes = SoundBytes(sound.name);
        const std::optional<SoundFacts> facts = ReadOggFacts(bytes);
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->channels, 1);
        EXPECT_EQ(facts->sampleRate, 44100);
        EXPECT_NEAR(facts->seconds, sound.seconds, 0.001f);

        const std::optional<SoundSamples> decoded = DecodeOgg(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->channels, 1);
        // Frames over rate gives seconds: 0.09 s at 44100 is 3969 frames, and the tolerance allows
        // about 44 frames.
        EXPECT_NEAR(static_cast<float>(decoded->Frames()) / decoded->sampleRate, facts->seconds, 0.001f);
        // Compares magnitudes, because the widest swing may be a negative sample.
        const auto loudest = std::max_element(decoded->samples.begin(), decoded->samples.end(),
                                              [](int a, int b) { return std::abs(a) < std::abs(b); });
        // The effects are made quiet enough for many to play at once, but never near silence.
        EXPECT_GT(std::abs(*loudest), 2000) << "nearly silent";
    }
}

TEST(OggClip, RefusesWhatIsNoWholeSound) {
    const std::string whole = SoundBytes("chop");
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The text opens with the mark of an Ogg page, and the two cut files begin as a real sound
    // does, so a look at the start alone would let them through.
    for (const Case& bad : {Case{"nothing", ""}, Case{"text", "OggS is how it starts, but this is text"},
                            Case{"only the first page", whole.substr(0, 120)},
                            Case{"cut off half way", whole.substr(0, whole.size() / 2)}}) {
        SCOPED_TRACE(bad.what);
        EXPECT_FALSE(ReadOggFacts(bad.bytes));
    }
    EXPECT_FALSE(DecodeOgg(""));
    EXPECT_FALSE(DecodeOgg(whole.substr(0, 120)));
}

}  // namespace
