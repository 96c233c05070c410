#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Template.h"

class CharacterEmotions;
class ForemanEmotions;
class ParticleEffect;

/// An emoji that pops over a head: the glyph swells in, floats up a little and fades, a few sparks of `sparkles`
/// burst as it is played, and it removes itself when it is done. Built under a speech bubble it joins the bubble's
/// world canvas; built anywhere else it brings a world canvas of its own.
Template<ParticleEffect> EmojiPop(const std::string& glyph, Color sparkles);

/// The colonists' emoji rows and show chances of every kind, from content/characters/emotions.yaml.
void FillCharacterEmotions(CharacterEmotions& emotions);
/// The foreman's emoji rows and show chances of his four kinds, from the same file.
void FillForemanEmotions(ForemanEmotions& emotions);
