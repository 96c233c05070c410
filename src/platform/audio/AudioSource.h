#pragma once

#include <string>

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

/// Plays one sound file, `content/sounds/<clip>.ogg`, without direction. It keeps time with or without a sound device,
/// and stops when it is disabled. Time is real time: a sound is not slowed by the time scale.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    /// Reports an error, once a name, when there is no such file or it is no Ogg Vorbis sound. Stops what plays. An
    /// empty name is no clip.
    void SetClip(const std::string& clip);
    const std::string& Clip() const { return _clip; }
    /// 0 to 1; a value out of range is brought into it, one that is not a number is ignored.
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    /// The speed of playing, 0.05 to 4: 2 is an octave up and ends in half the time.
    void SetPitch(float pitch);
    float Pitch() const { return _pitch; }
    /// A loop that is turned off finishes the pass under way.
    void SetLoop(bool loop);
    void SetMute(bool mute);
    bool IsMuted() const { return _mute; }

    /// From the beginning, also when it is already playing.
    void Play();
    void Stop();
    /// By the clock: from `Play` until `Stop` or, without a loop, the clip's length divided by the pitch.
    bool IsPlaying() const;

    bool _playOnEnable = false;

private:
    friend void Audio::Step();
    friend void Audio::AllowDevice(bool allow);

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Apply();
    float Gain() const;
    /// Seconds of the clip played so far, loops included.
    double Played() const;
    /// The clip's seconds; 0 without a clip.
    double Length() const;

    std::string _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playing = false;
    double _startedAt = 0;  // real time at which the clip would have begun at the present pitch
    unsigned _voice = 0;    // on the device; 0 without one
};

/// The volume of everything that is heard, 0 to 1.
namespace AudioListener {
float Volume();
void SetVolume(float volume);
}  // namespace AudioListener
