#pragma once

#include <cstdint>

/// The frame clock, in seconds. Game time follows the time scale; real time does not.
namespace Time {

inline constexpr float kLongestFrame = 0.1f;

float Delta();
float RealDelta();
/// Since launch.
double Now();
double RealNow();
std::int64_t Frame();
float Scale();
/// Survives a scene switch. Takes effect with the next frame.
void SetScale(float scale);

// For the frame loop.
void Reset();
void BeginFrame(float realSeconds);

}  // namespace Time
