#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

/// How a particle effect emits and how its particles live. Speeds in metres a second, sizes in metres.
struct ParticleSettings {
    int burst = 0;                // particles at each `Play`
    float rate = 0;               // particles a second while playing; 0 for a burst only
    float lifetime = 1;           // seconds
    float lifetimeJitter = 0.3f;  // share
    float speed = 2;
    float spread = 0.5f;  // 0 straight up to 1 in every direction
    float emitRadius = 0.1f;
    Vec3 gravity{0, -4, 0};
    float drag = 0;  // share of the speed lost each second
    float size = 0.15f;
    float endSize = 0.05f;
    Color colour = Color::Hex(0xFFD35A);
    Color endColour = Color::Hex(0xFF6418, 0);
    bool additive = true;  // glows; otherwise covers, like smoke

    static ParticleSettings Sparks();
    static ParticleSettings Smoke();
    static ParticleSettings Hit();
};

/// Bursts and loops of small billboards at its object: sparks from the fire, smoke, hits. Decoration only: it moves
/// when drawn, from a random stream of its own, with game time.
class ParticleEffect : public Component {
public:
    explicit ParticleEffect(ParticleSettings settings, bool playOnEnable = false)
        : _settings(settings), _playOnEnable(playOnEnable) {}
    ~ParticleEffect() override;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
    };

    ParticleSettings _settings;

    /// Emits its burst and, with a rate, keeps emitting; a paused effect only goes on where it held.
    void Play();
    /// Holds every particle where it is, emitting nothing, until the next `Play`.
    void Pause() { _paused = true; }
    bool IsPaused() const { return _paused; }
    /// Stops emitting; the particles in the air live out.
    void Stop() { _playing = false; }
    /// Stops emitting and removes every particle.
    void Clear();
    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    /// Moves the particles on, for the renderer.
    void Advance(float seconds);
    const std::vector<Particle>& Particles() const { return _particles; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Emit(int count);
    float Random01();

    std::vector<Particle> _particles;
    bool _playOnEnable;
    bool _playing = false;
    bool _paused = false;
    float _owed = 0;  // particles due but not yet emitted
    std::uint64_t _random = 0x2545F4914F6CDD1Dull;
};
