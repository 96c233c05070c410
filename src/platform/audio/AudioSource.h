#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Plays one sound file, `content/sounds/<clip>.ogg`, without direction. It keeps time with or without a sound device,
/// and stops when it is disabled.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    /// Reports an error when there is no such file.
    void SetClip(const std::string& clip);
    const std::string& Clip() const { return _clip; }
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    void SetPitch(float pitch);
    float Pitch() const { return _pitch; }
    void SetLoop(bool loop);
    void SetMute(bool mute);
    bool IsMuted() const { return _mute; }

    /// From the beginning, also when it is already playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    bool _playOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Apply();

    std::string _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playing = false;
    double _startedAt = 0;  // real time
    unsigned _voice = 0;
};

/// The volume of everything that is heard, 0 to 1.
namespace AudioListener {
float Volume();
void SetVolume(float volume);
}  // namespace AudioListener
