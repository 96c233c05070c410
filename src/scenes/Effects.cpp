/*
 * Turns one named entry of effects.yaml into particle settings in two layers: a preset picked by
 * the entry's base, then the entry's own values over it. The file is asked for on each call and
 * nothing is kept here.
 */
#include "scenes/Effects.h"

#include "platform/core/Content.h"
#include "platform/render/ParticleEffect.h"

namespace {

ParticleSettings Base(const Data& entry) {
    // The case numbers are positions in this list, so the two must change together. An entry
    // without a base gives -1 and takes the struct's own defaults.
    switch (entry.Has("base") ? entry["base"].OneOf({"sparks", "smoke", "hit"}) : -1) {
        case 0: return ParticleSettings::Sparks();
        case 1: return ParticleSettings::Smoke();
        case 2: return ParticleSettings::Hit();
        default: return {};
    }
}

}  // namespace

ParticleSettings Effect(const std::string& name) {
    const Data& entry = Content::Load("effects.yaml")[name];
    // A key read below must be listed here too.
    entry.AllowOnly({"base", "burst", "rate", "lifetime", "lifetimeJitter", "speed", "spread", "emitRadius", "gravity",
                     "drag", "size", "endSize", "colour", "endColour", "additive"});
    ParticleSettings settings = Base(entry);
    // Each fallback is the value already in place, so an entry with base "smoke" and only a size
    // keeps the rest of the smoke.
    settings.burst = entry.Int("burst", settings.burst);
    settings.rate = entry.Float("rate", settings.rate);
    settings.lifetime = entry.Float("lifetime", settings.lifetime);
    settings.lifetimeJitter = entry.Float("lifetimeJitter", settings.lifetimeJitter);
    settings.speed = entry.Float("speed", settings.speed);
    settings.spread = entry.Float("spread", settings.spread);
    settings.emitRadius = entry.Float("emitRadius", settings.emitRadius);
    settings.gravity = entry.Vector3("gravity", settings.gravity);
    settings.drag = entry.Float("drag", settings.drag);
    settings.size = entry.Float("size", settings.size);
    settings.endSize = entry.Float("endSize", settings.endSize);
    settings.colour = entry.Colour("colour", settings.colour);
    settings.endColour = entry.Colour("endColour", settings.endColour);
    settings.additive = entry.Bool("additive", settings.additive);
    return settings;
}
