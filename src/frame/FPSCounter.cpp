/*
 * Turns frame and real-time counts into a once-a-second readout, and writes the game version into
 * a text at start.
 */
#include "frame/FPSCounter.h"

#include "platform/host/Device.h"
#include "platform/timing/Time.h"
#include "platform/ui/Text.h"

void FPSCounter::OnUpdate() {
    ++_frames;
    _elapsed += Time::RealDelta();
    if (_elapsed < 1) return;
    _shown = _frames;
    _frames = 0;
    // Keeps the remainder: 1.02 s leaves 0.02 s for the next count.
    _elapsed -= 1;
    if (_text) _text->SetText(std::to_string(_shown));
}

void VersionApp::OnStart() {
    if (_text) _text->SetText(Device::GameVersion());
}
