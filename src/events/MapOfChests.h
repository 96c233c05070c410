#pragma once

#include "platform/scene/Component.h"

/// Places the map's chests on their points.
class MapOfChests : public Component {
public:
    // Glides the camera to the wood chest; comes with the chests.
    void LookAtWoodChest() {}
};
