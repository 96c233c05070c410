/*
 * Loads animation clips from YAML content and samples them. Clips::Get finds a clip by name and
 * caches it, and ParseClip checks the data once, at loading. The sampling code relies on those
 * checks: keys lie within the clip and their times strictly rise. SampleKeys gives a track's value
 * at a time, and RootMotionBetween the displacement between two times.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/core/Content.h"
#include "platform/core/Errors.h"

namespace {

std::vector<ClipKey> ParseKeys(const Data& list, float length) {
    std::vector<ClipKey> keys;
    for (const Data& item : list.Items()) {
        if (!item.IsList() || item.Items().size() != 2) item.Fail("a key is [time, [x, y, z]]");
        ClipKey key{item.At(0).Float(), item.At(1).Vector3()};
        if (key.time < 0 || key.time > length) item.Fail("a key lies outside the clip's length");
        // Equal times are refused too, because SampleKeys divides by the gap between neighbouring
        // keys.
        if (!keys.empty() && key.time <= keys.back().time) item.Fail("keys must come in order of time");
        keys.push_back(key);
    }
    if (keys.empty()) list.Fail("a track needs at least one key");
    return keys;
}

// Settings are inherited: a track without an entry takes the clip's interpolation, and a clip
// without one is smooth.
Interpolation ParseInterpolation(const Data& data, Interpolation otherwise) {
    const Data* entry = data.Find("interpolation");
    if (!entry) return otherwise;
    return entry->OneOf({"linear", "smooth"}) == 0 ? Interpolation::Linear : Interpolation::Smooth;
}

ClipEvent ParseEvent(const Data& item, float length) {
    item.AllowOnly({"time", "function", "int", "float", "text"});
    ClipEvent event;
    event.time = item["time"].Float();
    if (event.time < 0 || event.time > length) item["time"].Fail("an event lies outside the clip's length");
    event.function = item["function"].String();
    if (event.function.empty()) item["function"].Fail("an event needs a function name");
    event.intValue = item.Int("int", 0);
    event.floatValue = item.Float("float", 0);
    event.text = item.String("text", "");
    return event;
}

std::vector<SpeedKey> ParseSpeeds(const Data& list, float length) {
    std::vector<SpeedKey> keys;
    for (const Data& item : list.Items()) {
        if (!item.IsList() || item.Items().size() != 2) item.Fail("a speed key is [time, metres per second]");
        SpeedKey key{item.At(0).Float(), item.At(1).Float()};
        if (key.time < 0 || key.time > length) item.Fail("a key lies outside the clip's length");
        if (!keys.empty() && key.time <= keys.back().time) item.Fail("keys must come in order of time");
        keys.push_back(key);
    }
    if (keys.empty()) list.Fail("a speed curve needs at least one key");
    return keys;
}

// Metres travelled from 0 to `time` (within the clip) under a speed curve that is linear between keys and held
// before the first and after the last key.
float SpeedIntegral(const std::vector<SpeedKey>& keys, float time) {
    // Adds up trapezoids, mean speed times duration. With keys of 2 at 0 s and 4 at 1 s, time 0.5
    // has speed 3, so the distance is (2 + 3) * 0.5 * 0.5 = 1.25 metres.
    float distance = 0;
    float from = 0;
    // Starting with the first key's speed makes the stretch before that key constant.
    float speed = keys.front().speed;
    for (const SpeedKey& key : keys) {
        const float to = std::min(key.time, time);
        if (to > from) {
            // Linear from `speed` at `from` toward `key.speed` at `key.time`.
            const float span = key.time - from;
            const float end = span > 0 ? Lerp(speed, key.speed, (to - from) / span) : key.speed;
            distance += (speed + end) * 0.5f * (to - from);
        }
        if (key.time >= time) return distance;
        from = key.time;
        speed = key.speed;
    }
    // Past the last key its speed is held: the same two keys give 3 metres by 1 s and 3 + 4 = 7 by
    // 2 s.
    return distance + speed * (time - from);
}

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the slopes there.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

}  // namespace

Vec3 SampleKeys(const std::vector<ClipKey>& keys, float time, Interpolation interpolation) {
    if (keys.empty()) return Vec3{0};
    // These two returns hold the end values outside the keys. They also answer for a track with a
    // single key, so the code below has a key on both sides of the time.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& key) { return t < key.time; });
    // The search finds the first key later than the time, so i is the last key at or before it.
    // With keys at 0, 1 and 2, time 1 gives i = 1 and a share of 0.
    const int i = static_cast<int>(after - keys.begin()) - 1;
    const ClipKey& a = keys[i];
    const ClipKey& b = keys[i + 1];
    const float share = (time - a.time) / (b.time - a.time);
    if (interpolation == Interpolation::Linear) return Lerp(a.value, b.value, share);
    // The neighbours beyond the ends are mirrored, so that the curve ends without overshoot.
    const int last = static_cast<int>(keys.size()) - 1;
    // For values 2 and 5 the mirrored neighbour is -1, which makes the slope at the first key 3,
    // as on a straight line.
    const Vec3 before = i > 0 ? keys[i - 1].value : 2.f * a.value - b.value;
    const Vec3 beyond = i + 2 <= last ? keys[i + 2].value : 2.f * b.value - a.value;
    return CatmullRom(before, a.value, b.value, beyond, share);
}

// Counts the whole cycles and adds the difference within the clip, which is negative after a wrap.
// At 2 metres a second in a 1 second clip, going from 0.8 to 0.3 with one loop gives 0.6 - 1.6 + 2
// = 1 metre.
Vec3 AnimationClip::RootMotionBetween(float from, float to, int loops) const {
    const auto within = [&](float time) {
        time = std::clamp(time, 0.f, length);
        if (!rootSpeed.empty()) return Vec3{0, 0, SpeedIntegral(rootSpeed, time)};
        // A root track is read linearly whatever interpolation the clip names.
        if (!rootTrack.empty()) return SampleKeys(rootTrack, time, Interpolation::Linear);
        return Vec3{0};
    };
    // The start is subtracted because a root track need not begin at zero.
    const Vec3 perCycle = loops ? within(length) - within(0) : Vec3{0};
    return within(to) - within(from) + perCycle * static_cast<float>(loops);
}

AnimationClip ParseClip(const Data& data, std::string name) {
    data.AllowOnly({"length", "loop", "interpolation", "tracks", "events", "rootMotion"});
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = data["length"].Float();
    // Written as a negation so that a length that is not a number fails as well.
    if (!(clip.length > 0)) data["length"].Fail("a clip's length must be above 0");
    clip.loop = data.Bool("loop", false);
    const Interpolation interpolation = ParseInterpolation(data, Interpolation::Smooth);
    for (const Data& entry : data.Items("tracks")) {
        entry.AllowOnly({"rotation", "position", "interpolation"});
        ClipTrack track;
        track.part = entry.Key();
        track.interpolation = ParseInterpolation(entry, interpolation);
        if (const Data* rotation = entry.Find("rotation")) track.rotation = ParseKeys(*rotation, clip.length);
        if (const Data* position = entry.Find("position")) track.position = ParseKeys(*position, clip.length);
        clip.tracks.push_back(std::move(track));
    }
    for (const Data& item : data.Items("events")) clip.events.push_back(ParseEvent(item, clip.length));
    // The stable sort keeps events of equal time in the order of the file.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    if (const Data* root = data.Find("rootMotion")) {
        root->AllowOnly({"speed", "track"});
        // The two answers are equal when both entries are present or both absent, so exactly one
        // is accepted.
        if (root->Has("speed") == root->Has("track")) root->Fail("root motion is either a speed curve or a track");
        if (const Data* speed = root->Find("speed")) clip.rootSpeed = ParseSpeeds(*speed, clip.length);
        if (const Data* track = root->Find("track")) clip.rootTrack = ParseKeys(*track, clip.length);
    }
    return clip;
}

namespace Clips {

const AnimationClip& Get(const std::string& name) {
    // Entries are never removed, so a returned reference stays valid for the callers that keep it.
    static std::map<std::string, std::unique_ptr<AnimationClip>, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return *found->second;
    const std::string path = "animation/clips/" + name + ".yaml";
    // Refusing slashes and dots keeps a name to a plain file in the clips folder: "walk" reads
    // animation/clips/walk.yaml.
    if (name.empty() || name.find_first_of("/\\.") != std::string::npos || !Content::Exists(path)) {
        throw StartError("there is no animation clip named \"" + name + "\"");
    }
    // Parsing comes before the insertion, so a clip that throws leaves no entry behind and the
    // next call tries again.
    auto clip = std::make_unique<AnimationClip>(ParseClip(Content::Load(path), name));
    return *loaded.emplace(name, std::move(clip)).first->second;
}

}  // namespace Clips
