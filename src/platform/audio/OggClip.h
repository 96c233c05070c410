#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// What the header of an Ogg Vorbis file tells, without decoding it.
struct SoundFacts {
    int channels = 0;
    int sampleRate = 0;  // frames a second
    float seconds = 0;
};

/// A whole sound as 16-bit samples, the channels interleaved.
struct SoundSamples {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    int Frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

/// Nothing when the bytes are no Ogg Vorbis sound of one or two channels.
std::optional<SoundFacts> ReadOggFacts(std::string_view bytes);
std::optional<SoundSamples> DecodeOgg(std::string_view bytes);
