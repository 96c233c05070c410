#pragma once

/// The sound device behind every `AudioSource`. It opens on the first sound that plays; when there is none, or it is
/// not allowed, every source still keeps time in silence.
namespace Audio {

/// Frees the voices of the sounds that have ended by the clock. Once a frame.
void Step();
/// Whether a device may be opened. Off, nothing is heard; for tests and the playtest. Closes an open one.
void AllowDevice(bool allow);
/// Whether a device is open.
bool HasDevice();
/// Stops every sound, as the engine does when it ends.
void StopAll();
/// The game went to the background (true) or came back: the device falls silent and holds its place.
void Pause(bool paused);

}  // namespace Audio
