#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger in this frame. Positions are in pixels from the lower left corner of the screen.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
};

/// What the player did in this frame. The mouse is a finger and the wheel a pinch. A touch always begins in one frame
/// and ends in a later one.
namespace Input {

const std::vector<Touch>& Touches();
/// How far two fingers, or the wheel, spread in this frame: above 1 zooms in, 1 is no pinch.
float PinchFactor();
/// Whether the key went down in this frame, by its name: "F1", "A", "Space", "Escape", "1".
bool KeyDown(std::string_view name);

// For the host, which queues what the device reports.
void QueueTouch(int finger, TouchPhase phase, Vec2 position);
void QueuePinch(float factor);
void QueueKey(std::string_view name);
/// Ends every touch without a tap.
void CancelTouches();
void BeginFrame();
void Reset();

}  // namespace Input
