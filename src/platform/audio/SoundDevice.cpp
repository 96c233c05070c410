/*
 * Keeps one OpenAL device and context for the whole program and makes buffers and voices on it.
 * Open tries the speaker at most once until Close resets that, while OpenInMemory puts a loopback
 * device in its place, which Mix then reads. The other calls check for a context first, so callers
 * may pass 0 for a buffer or voice and go on in silence. Buffer and voice numbers belong to the
 * present device and mean nothing after it is shut.
 */
#include "platform/audio/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/Audio.h"
#include "platform/audio/OggClip.h"
#include "platform/core/Log.h"

namespace {

struct State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set by the first attempt, successful or not, so that a missing device is not looked for and
    // logged again at each sound.
    bool tried = false;
    bool allowed = true;
    bool inMemory = false;
    // Kept here because a new context starts at full gain; each opening applies it again.
    float listenerGain = 1;

    ~State() { Shut(); }

    void Shut() {
        if (context) {
            // A context must not be current when it is destroyed, and it must go before its
            // device.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
        inMemory = false;
    }
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

namespace SoundDevice {

bool Open() {
    State& state = Get();
    // An in-memory device also counts as open here, so playing a sound does not replace it with
    // the speaker.
    if (state.context || state.tried || !state.allowed) return state.context != nullptr;
    state.tried = true;
    state.device = alcOpenDevice(nullptr);
    if (!state.device) {
        Log::Info("No sound device: the game plays in silence");
        return false;
    }
    state.context = alcCreateContext(state.device, nullptr);
    if (!state.context || !alcMakeContextCurrent(state.context)) {
        Log::Warning("The sound device gave no context: the game plays in silence");
        state.Shut();
        return false;
    }
    alListenerf(AL_GAIN, state.listenerGain);
    return true;
}

bool OpenInMemory(int sampleRate) {
    State& state = Get();
    state.Shut();
    // Counts as the one attempt, so if this fails a later Open does not turn to the speaker.
    state.tried = true;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    state.device = open ? open(nullptr) : nullptr;
    // Pairs of name and value, ended by the 0.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    if (state.device) state.context = alcCreateContext(state.device, attributes);
    if (!state.context || !alcMakeContextCurrent(state.context)) {
        Log::Warning("No in-memory sound device");
        state.Shut();
        return false;
    }
    state.inMemory = true;
    alListenerf(AL_GAIN, state.listenerGain);
    return true;
}

std::vector<float> Mix(int frames) {
    State& state = Get();
    if (!state.inMemory || frames <= 0) return {};
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(state.device, "alcRenderSamplesSOFT"));
    // Two floats a frame, so 480 frames take 960. The sounds advance only as frames are rendered;
    // without the render function the mix stays zero.
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
    if (render) render(state.device, mix.data(), frames);
    return mix;
}

bool IsOpen() { return Get().context != nullptr; }

void Close(bool allow) {
    State& state = Get();
    state.Shut();
    state.tried = false;
    state.allowed = allow;
}

unsigned MakeBuffer(const SoundSamples& sound) {
    if (!IsOpen() || sound.samples.empty()) return 0;
    // Clears any older error, so that the checks below tell only of the calls made here.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    // The size is in bytes over both channels: a second of stereo at 44,100 is 88,200 samples, or
    // 176,400 bytes. OpenAL copies the data, so the samples may be freed afterwards.
    alBufferData(buffer, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(sound.samples[0])), sound.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void DeleteBuffer(unsigned buffer) {
    // OpenAL refuses to delete a buffer that a voice still uses, so the voices have to be stopped
    // first, as Audio::AllowDevice does.
    if (IsOpen() && buffer != 0) alDeleteBuffers(1, &buffer);
}

unsigned StartVoice(unsigned buffer, float gain, float pitch, bool loop) {
    if (!IsOpen() || buffer == 0) return 0;
    alGetError();
    ALuint voice = 0;
    alGenSources(1, &voice);
    // Every voice may be taken; the sound then keeps time in silence.
    if (alGetError() != AL_NO_ERROR) return 0;
    // Placed exactly at the listener, the voice has no direction and does not fade with distance.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice, AL_POSITION, 0, 0, 0);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    // Set before playing, so that the first samples already have the right gain and pitch.
    SetVoice(voice, gain, pitch, loop);
    alSourcePlay(voice);
    return voice;
}

void SetVoice(unsigned voice, float gain, float pitch, bool loop) {
    if (!IsOpen() || voice == 0) return;
    alSourcef(voice, AL_GAIN, gain);
    alSourcef(voice, AL_PITCH, pitch);
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void StopVoice(unsigned voice) {
    if (!IsOpen() || voice == 0) return;
    alSourceStop(voice);
    // Voices are limited in number, so a stopped one is given back at once; its number must not be
    // used again.
    alDeleteSources(1, &voice);
}

bool VoicePlays(unsigned voice) {
    if (!IsOpen() || voice == 0) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

void SetListenerGain(float gain) {
    // Remembered even without a device, for the next one that opens.
    Get().listenerGain = gain;
    if (IsOpen()) alListenerf(AL_GAIN, gain);
}

void Pause(bool paused) {
    State& state = Get();
    // Pausing a whole device is an OpenAL extension; without it this call does nothing.
    if (!state.device || !alcIsExtensionPresent(state.device, "ALC_SOFT_pause_device")) return;
    auto pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(state.device, "alcDevicePauseSOFT"));
    auto resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(state.device, "alcDeviceResumeSOFT"));
    if (paused && pause) pause(state.device);
    if (!paused && resume) resume(state.device);
}

}  // namespace SoundDevice
