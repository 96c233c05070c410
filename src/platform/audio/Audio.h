#pragma once

#include <vector>

/// The sound device behind every `AudioSource`. It opens on the first sound that plays; when there is none, or it is
/// not allowed, every source still keeps time in silence.
namespace Audio {

/// Frees the voices of the sounds that have ended by the clock. Once a frame.
void Step();
/// Whether a device may be opened. Off, nothing is heard; for tests and the playtest. Closes an open one.
void AllowDevice(bool allow);
/// From now on the sounds are mixed into memory, not sent to a speaker, so that the mix can be measured; `AllowDevice`
/// goes back to the speaker. False when no such device can be made.
bool MixInMemory(int sampleRate);
/// The next `frames` frames of the in-memory mix, left and right in turn, at full scale 1; empty without it.
std::vector<float> Mix(int frames);
/// Whether a device is open.
bool HasDevice();
/// Stops every sound, as the engine does when it ends.
void StopAll();
/// The game went to the background (true) or came back: the device falls silent and holds its place.
void Pause(bool paused);

}  // namespace Audio
