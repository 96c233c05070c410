#pragma once

#include <vector>

struct SoundSamples;

/// The OpenAL device and what lives on it: one buffer a clip, one voice a playing sound. Every call is harmless
/// without a device; then buffers and voices are 0.
namespace SoundDevice {

/// Opens the default device once, if allowed. False when there is none.
bool Open();
bool IsOpen();
/// Opens, in place of the speaker, a device that mixes into memory at `sampleRate`: stereo floats, without the
/// limiter, so that the mix can be measured before anything would clip it. Closes an open device first.
bool OpenInMemory(int sampleRate);
/// The next `frames` frames of an in-memory device's mix, left and right in turn; empty on any other device.
std::vector<float> Mix(int frames);
/// Closes the device, and with it every buffer and voice; `allow` says whether it may open again.
void Close(bool allow);

unsigned MakeBuffer(const SoundSamples& sound);
void DeleteBuffer(unsigned buffer);
/// Plays a buffer from its start, without direction. 0 when no voice is free.
unsigned StartVoice(unsigned buffer, float gain, float pitch, bool loop);
void SetVoice(unsigned voice, float gain, float pitch, bool loop);
void StopVoice(unsigned voice);
/// Whether the device still plays the voice: false once a sound without a loop has ended.
bool VoicePlays(unsigned voice);
void SetListenerGain(float gain);
void Pause(bool paused);

}  // namespace SoundDevice
