#pragma once

#include <functional>
#include <span>
#include <string_view>

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// One buzz of the rumble: the strength of the slow and of the fast motor, 0 to 1, and how long, in milliseconds.
struct Rumble {
    float low = 0;
    float high = 0;
    int milliseconds = 0;
    bool operator==(const Rumble&) const = default;
};

/// Short vibrations. They use the device's rumble where there is one and are silent otherwise. The device is looked
/// for at the first play.
namespace Haptics {

/// The kind of a preset by its exact name, such as "LightImpact"; any other name is the light impact.
HapticKind KindOf(std::string_view name);
/// The buzzes of a kind, played one after another.
std::span<const Rumble> PatternOf(HapticKind kind);
void Play(HapticKind kind);
inline void Play(std::string_view name) { Play(KindOf(name)); }
/// Off, nothing plays.
void SetEnabled(bool enabled);
bool IsEnabled();

// For tests: what would reach the device, in place of the device.
void SetOutput(std::function<void(const Rumble&)> output);
/// Lets go of the device.
void Shutdown();

}  // namespace Haptics
