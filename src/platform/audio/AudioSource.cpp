#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/OggClip.h"
#include "platform/audio/SoundDevice.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/timing/Time.h"

namespace {

constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 4;

/// One sound file, read once. The buffer is made when it first plays on a device.
struct ClipFile {
    std::string bytes;
    SoundFacts facts;
    unsigned buffer = 0;
    bool bufferTried = false;
};

struct Sounds {
    std::unordered_map<std::string, std::unique_ptr<ClipFile>> clips;
    std::vector<AudioSource*> playing;
    float listenerVolume = 1;
};

Sounds& State() {
    static Sounds sounds;
    return sounds;
}

/// A clip is named like "ui/pop": lower-case words, digits, '_', '-' and '/' between words.
bool IsClipName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.find("//") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '/';
    });
}

std::string PathOf(const std::string& clip) { return "sounds/" + clip + ".ogg"; }

/// The reason why there is no such clip, or nothing when it is there.
std::optional<std::string> ReadClip(const std::string& name, ClipFile& clip) {
    if (!IsClipName(name)) {
        return "A sound is named \"" + name + "\"; names are lower-case words, digits, '_', '-' and '/'";
    }
    const std::string path = PathOf(name);
    if (!Content::Exists(path)) return "No sound " + name + ": content/" + path + " does not exist";
    clip.bytes = Content::ReadBytes(path);
    const std::optional<SoundFacts> facts = ReadOggFacts(clip.bytes);
    if (!facts) return "content/" + path + " is no Ogg Vorbis sound of one or two channels";
    clip.facts = *facts;
    return std::nullopt;
}

/// The clip, or null. A missing or bad one is reported the first time it is asked for.
const ClipFile* FindClip(const std::string& name) {
    auto& clips = State().clips;
    if (const auto found = clips.find(name); found != clips.end()) return found->second.get();
    auto clip = std::make_unique<ClipFile>();
    if (const std::optional<std::string> fault = ReadClip(name, *clip)) {
        Errors::Report(*fault);
        clip.reset();
    }
    return clips.emplace(name, std::move(clip)).first->second.get();
}

unsigned BufferOf(const std::string& name) {
    auto& clips = State().clips;
    const auto found = clips.find(name);
    if (found == clips.end() || !found->second || !SoundDevice::Open()) return 0;
    ClipFile& clip = *found->second;
    if (!clip.bufferTried) {
        clip.bufferTried = true;
        if (const std::optional<SoundSamples> samples = DecodeOgg(clip.bytes)) {
            clip.buffer = SoundDevice::MakeBuffer(*samples);
        }
    }
    return clip.buffer;
}

/// NaN and infinities are refused; the rest is brought into range.
bool Finite(float value) { return std::isfinite(value); }

}  // namespace

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(const std::string& clip) {
    if (clip == _clip) return;
    Stop();
    _clip = clip;
    if (!clip.empty()) FindClip(clip);
}

void AudioSource::SetVolume(float volume) {
    if (!Finite(volume)) return;
    _volume = Clamp01(volume);
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    if (!Finite(pitch)) return;
    pitch = std::clamp(pitch, kLowestPitch, kHighestPitch);
    if (_playing) {
        // The clock runs at the new pitch from where the sound now is.
        _startedAt = Time::RealNow() - Played() / pitch;
    }
    _pitch = pitch;
    Apply();
}

void AudioSource::SetLoop(bool loop) {
    if (_playing && _loop && !loop) {
        // The pass under way is played to its end, as the device does.
        const double length = Length();
        const double into = length > 0 ? std::fmod(Played(), length) : 0;
        _startedAt = Time::RealNow() - into / _pitch;
    }
    _loop = loop;
    Apply();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    Apply();
}

void AudioSource::Play() {
    Stop();
    const ClipFile* clip = _clip.empty() ? nullptr : FindClip(_clip);
    if (!clip) return;
    _playing = true;
    _startedAt = Time::RealNow();
    _voice = SoundDevice::StartVoice(BufferOf(_clip), Gain(), _pitch, _loop);
    State().playing.push_back(this);
}

void AudioSource::Stop() {
    if (!_playing) return;
    _playing = false;
    SoundDevice::StopVoice(_voice);
    _voice = 0;
    auto& playing = State().playing;
    playing.erase(std::remove(playing.begin(), playing.end(), this), playing.end());
}

bool AudioSource::IsPlaying() const { return _playing && (_loop || Played() < Length()); }

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::Apply() { SoundDevice::SetVoice(_voice, Gain(), _pitch, _loop); }

float AudioSource::Gain() const { return _mute ? 0 : _volume; }

double AudioSource::Played() const { return (Time::RealNow() - _startedAt) * _pitch; }

double AudioSource::Length() const {
    const auto& clips = State().clips;
    const auto found = clips.find(_clip);
    return found == clips.end() || !found->second ? 0 : found->second->facts.seconds;
}

namespace AudioListener {

float Volume() { return State().listenerVolume; }

void SetVolume(float volume) {
    if (!Finite(volume)) return;
    State().listenerVolume = Clamp01(volume);
    SoundDevice::SetListenerGain(State().listenerVolume);
}

}  // namespace AudioListener

namespace Audio {

void Step() {
    // A copy, since stopping takes a source off the list.
    const std::vector<AudioSource*> playing = State().playing;
    for (AudioSource* source : playing) {
        if (!source->IsPlaying()) source->Stop();
    }
}

void AllowDevice(bool allow) {
    for (AudioSource* source : State().playing) {
        SoundDevice::StopVoice(source->_voice);
        source->_voice = 0;
    }
    for (auto& [name, clip] : State().clips) {
        if (!clip) continue;
        SoundDevice::DeleteBuffer(clip->buffer);
        clip->buffer = 0;
        clip->bufferTried = false;
    }
    SoundDevice::Close(allow);
    SoundDevice::SetListenerGain(State().listenerVolume);
}

bool MixInMemory(int sampleRate) {
    // The voices and buffers of the present device go with it.
    AllowDevice(true);
    return SoundDevice::OpenInMemory(sampleRate);
}

std::vector<float> Mix(int frames) { return SoundDevice::Mix(frames); }

void StopAll() {
    const std::vector<AudioSource*> playing = State().playing;
    for (AudioSource* source : playing) source->Stop();
}

bool HasDevice() { return SoundDevice::IsOpen(); }

void Pause(bool paused) { SoundDevice::Pause(paused); }

}  // namespace Audio
