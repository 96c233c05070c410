/*
 * Keeps and moves the particles of one effect on the processor; the renderer reads them to draw
 * billboards. While enabled, the effect is in the scenery's list, whose reader calls Advance with
 * the time passed. Play throws a burst at once, and a rate then adds particles through Advance.
 * Particles live in world space, so those in the air do not follow the object.
 */
#include "platform/render/ParticleEffect.h"

#include "platform/render/Scenery.h"

ParticleSettings ParticleSettings::Sparks() {
    ParticleSettings s;
    s.rate = 6;
    s.lifetime = 1.6f;
    s.speed = 1.2f;
    s.spread = 0.35f;
    s.emitRadius = 0.5f;
    s.gravity = {0, 0.6f, 0};
    s.drag = 0.5f;
    s.size = 0.09f;
    s.endSize = 0.03f;
    return s;
}

ParticleSettings ParticleSettings::Smoke() {
    ParticleSettings s;
    s.rate = 3;
    s.lifetime = 2.5f;
    s.speed = 0.8f;
    s.spread = 0.2f;
    s.emitRadius = 0.2f;
    s.gravity = {0, 0.3f, 0};
    s.drag = 0.6f;
    s.size = 0.35f;
    s.endSize = 0.9f;
    s.colour = Color::Hex(0xB8B0C8, 0.5f);
    s.endColour = Color::Hex(0xD8D2E2, 0);
    s.additive = false;
    return s;
}

ParticleSettings ParticleSettings::Hit() {
    ParticleSettings s;
    s.burst = 14;
    s.lifetime = 0.45f;
    s.speed = 4;
    s.spread = 1;
    s.emitRadius = 0.05f;
    s.gravity = {0, -6, 0};
    s.drag = 2;
    s.size = 0.14f;
    s.endSize = 0.02f;
    s.colour = Color::Hex(0xFFF3B0);
    s.endColour = Color::Hex(0xFF8A1E, 0);
    return s;
}

ParticleEffect::~ParticleEffect() { Scenery::Leave(Scenery::Get().particles, this); }

void ParticleEffect::OnEnable() {
    Scenery::Enter(Scenery::Get().particles, this);
    if (_playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    Scenery::Leave(Scenery::Get().particles, this);
    Clear();
}

void ParticleEffect::Play() {
    // Going on after a pause gives no second burst.
    if (_paused) {
        _paused = false;
        return;
    }
    _playing = _settings.rate > 0;
    Emit(_settings.burst);
}

void ParticleEffect::Clear() {
    _playing = false;
    _paused = false;
    _particles.clear();
    _owed = 0;
}

// An xorshift step, which needs a state other than zero. The top 24 bits over 2^24 give a number
// from 0 up to but not including 1.
float ParticleEffect::Random01() {
    _random ^= _random << 13;
    _random ^= _random >> 7;
    _random ^= _random << 17;
    return static_cast<float>(_random >> 40) / 16777216.f;
}

void ParticleEffect::Emit(int count) {
    const Vec3 origin = Object().Position();
    for (int i = 0; i < count && _particles.size() < 2000; ++i) {
        const float angle = Random01() * 2 * kPi;
        // The square root spreads the starts evenly over the disc; without it they would crowd at
        // the centre. The cap of 2000 drops the rest of a large burst.
        const float radius = std::sqrt(Random01()) * _settings.emitRadius;
        // A direction within a cone about up whose width is the spread.
        const float tilt = std::acos(1 - Random01() * _settings.spread * 2);
        const float turn = Random01() * 2 * kPi;
        const Vec3 direction{std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
        const float life = _settings.lifetime * (1 + (Random01() * 2 - 1) * _settings.lifetimeJitter);
        _particles.push_back({origin + Vec3(std::cos(angle), 0, std::sin(angle)) * radius,
                              direction * _settings.speed * (0.6f + 0.4f * Random01()), 0, std::max(0.05f, life)});
    }
}

void ParticleEffect::Advance(float seconds) {
    if (seconds <= 0 || _paused) return;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity += _settings.gravity * seconds;
        // The clamp stops a long step from turning the speed round: drag 2 over 0.6 s would give a
        // factor of -0.2.
        particle.velocity *= std::max(0.f, 1 - _settings.drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_playing) return;
    _owed += _settings.rate * seconds;
    // Whole particles are emitted and the fraction is carried: at rate 6 and steps of 0.1 s, 0.6
    // emits none, then 1.2 emits one and keeps 0.2.
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);
}
