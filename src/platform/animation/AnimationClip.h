#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

class Data;

/// How a track moves between its keys.
enum class Interpolation {
    Linear,
    Smooth,  // a curve through the keys (Catmull-Rom), for swings that should not stop at every key
};

/// One key of a track: a time in seconds and a value (Euler degrees for rotations, metres for positions).
struct ClipKey {
    float time = 0;
    Vec3 value{0};
};

/// The motion of one model part. Rotations turn the part from its rest rotation; positions move it from its rest
/// position, in its parent's space. Either list may be empty.
struct ClipTrack {
    std::string part;
    Interpolation interpolation = Interpolation::Smooth;
    std::vector<ClipKey> rotation;
    std::vector<ClipKey> position;
};

/// A moment of a clip that calls the components of the animated object by name.
struct ClipEvent {
    float time = 0;
    std::string function;
    int intValue = 0;
    float floatValue = 0;
    std::string text;
};

/// A speed key of the root: forward metres per second of clip time.
struct SpeedKey {
    float time = 0;
    float speed = 0;
};

/// An authored piece of motion: per-part tracks over `length` seconds, events, and how far the root travels.
struct AnimationClip {
    std::string name;
    float length = 1;  // seconds, above 0
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  // sorted by time
    /// Root motion, in model space: either a forward speed curve, linear between keys, or a root position track.
    std::vector<SpeedKey> rootSpeed;
    std::vector<ClipKey> rootTrack;

    bool HasRootMotion() const { return !rootSpeed.empty() || !rootTrack.empty(); }
    /// How far the root travels, in model space, from `from` to `to` seconds into the clip with `loops` wraps of a
    /// looping clip between them. Measured within a cycle, so that it stays exact however long a clip has played.
    Vec3 RootMotionBetween(float from, float to, int loops) const;
};

/// Samples a key list at a time within the keys' span; before the first or past the last key it holds that key.
Vec3 SampleKeys(const std::vector<ClipKey>& keys, float time, Interpolation interpolation);

/// Reads a clip from its YAML. Bad content throws a `StartError` with file and line.
///
///     length: 1.2                 # seconds
///     loop: true                  # false by default
///     interpolation: smooth       # or linear, for every track that does not say
///     tracks:                     # by part name; keys are [seconds, [x, y, z]]
///       armR:
///         rotation: [[0, [-70, 0, -10]], [0.45, [-200, 0, -18]], [1.2, [-70, 0, -10]]]  # Euler degrees
///         position: [[0, [0, 0, 0]], [0.6, [0, -0.05, 0]], [1.2, [0, 0, 0]]]           # metres
///         interpolation: linear
///     events:
///       - {time: 0.75, function: CollectResource}
///       - {time: 0.75, function: PlayAbilityParticle, int: 1}    # or float: 0.5, or text: stone
///     rootMotion:
///       speed: [[0, 1]]           # forward metres a second of clip time, linear between keys
///       # or track: [[0, [0, 0, 0]], [1.2, [0, 0, 1.5]]]         # where the root is, in model space
AnimationClip ParseClip(const Data& data, std::string name);

namespace Clips {
/// Reads `content/animation/clips/<name>.yaml` once. A missing or bad clip throws a `StartError`.
const AnimationClip& Get(const std::string& name);
}  // namespace Clips
