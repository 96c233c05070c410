#pragma once

class InstanceCollection;
class SpellButtonsContainer;
struct Hud;

/// The spell panel of raids and boss fights, low on the screen above the bottom buttons and outside the root that
/// the screen modes of events hide: three round slots, five spells to draw them from, and the no-target message.
/// It starts hidden; the raid and the boss fight show it.
SpellButtonsContainer& PutSpellPanel(Hud& hud, InstanceCollection& registry);
