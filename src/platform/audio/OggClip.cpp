/*
 * Reads Ogg Vorbis sounds from bytes in memory through stb_vorbis. Both readers open the bytes and
 * check the format in the same way; one then asks only for the length, the other decodes every
 * sample. The decoder reads the bytes in place, so they must outlive the handle, which closes
 * itself on each return.
 */
#include "platform/audio/OggClip.h"

#include <climits>
#include <cstdlib>
#include <memory>

// The decoder itself is in the system's stb library.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace {

struct CloseVorbis {
    void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};
using Vorbis = std::unique_ptr<stb_vorbis, CloseVorbis>;

Vorbis Open(std::string_view bytes) {
    // The library takes the length as an int, so a larger size would not survive the cast.
    if (bytes.empty() || bytes.size() > INT_MAX) return nullptr;
    int error = 0;
    return Vorbis{stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<int>(bytes.size()), &error, nullptr)};
}

bool Playable(const stb_vorbis_info& info) {
    return (info.channels == 1 || info.channels == 2) && info.sample_rate > 0;
}

}  // namespace

std::optional<SoundFacts> ReadOggFacts(std::string_view bytes) {
    const Vorbis vorbis = Open(bytes);
    if (!vorbis) return std::nullopt;
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (!Playable(info)) return std::nullopt;
    // The length is read from the last page; a file cut short has none.
    const unsigned frames = stb_vorbis_stream_length_in_samples(vorbis.get());
    if (frames == 0) return std::nullopt;
    // Divided as doubles, because a float cannot hold every frame count above 16,777,216. 66,150
    // frames at 44,100 a second give 1.5 seconds.
    return SoundFacts{info.channels, static_cast<int>(info.sample_rate),
                      static_cast<float>(static_cast<double>(frames) / info.sample_rate)};
}

std::optional<SoundSamples> DecodeOgg(std::string_view bytes) {
    const Vorbis vorbis = Open(bytes);
    if (!vorbis) return std::nullopt;
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (!Playable(info)) return std::nullopt;

    SoundSamples sound{info.channels, static_cast<int>(info.sample_rate), {}};
    const unsigned frames = stb_vorbis_stream_length_in_samples(vorbis.get());
    // The stated length only sizes the storage; the loop below decides how many samples there are.
    sound.samples.reserve(static_cast<std::size_t>(frames) * info.channels);
    std::vector<short> chunk(4096 * static_cast<std::size_t>(info.channels));
    for (;;) {
        // The library is given the room in shorts but returns frames per channel. A stereo chunk
        // has 8192 shorts, so a full one returns 4096 and 8192 shorts are appended.
        const int got = stb_vorbis_get_samples_short_interleaved(vorbis.get(), info.channels, chunk.data(),
                                                                 static_cast<int>(chunk.size()));
        if (got <= 0) break;
        sound.samples.insert(sound.samples.end(), chunk.begin(),
                             chunk.begin() + static_cast<std::ptrdiff_t>(got) * info.channels);
    }
    if (sound.samples.empty()) return std::nullopt;
    return sound;
}
