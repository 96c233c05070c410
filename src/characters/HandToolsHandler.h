#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Axe;
class FishingRog;
class Hammer;
class HandTool;
class Pickaxe;
class Shovel;
class Sword;

/// The tools one carrier holds as hidden children; its animator shows one at a time.
class HandToolsHandler : public Component {
public:
    // Set by the scene.
    Ref<Axe> _axe;
    Ref<Pickaxe> _pickaxe;
    Ref<Hammer> _hammer;
    Ref<FishingRog> _fishingRog;
    Ref<Shovel> _shovel;
    std::vector<Ref<Sword>> _swords;  // [0] the club, [1] the sword

    Axe* GetAxe() const { return _axe; }
    Pickaxe* GetPickaxe() const { return _pickaxe; }
    Hammer* GetHammer() const { return _hammer; }
    FishingRog* GetFishingRog() const { return _fishingRog; }
    Shovel* GetShovel() const { return _shovel; }
    const std::vector<Ref<Sword>>& Swords() const { return _swords; }

    /// Gives every tool, each weapon included, the same parent for its live hit particles.
    void Init(SceneObject& handler);
};
