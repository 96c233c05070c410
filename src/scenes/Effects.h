#pragma once

#include <string>

struct ParticleSettings;

/// The particle effect of that name in content/effects.yaml: one of the engine's kinds ("sparks", "smoke", "hit") or
/// none as its base, with the values the entry sets. An unknown name stops the start.
ParticleSettings Effect(const std::string& name);
