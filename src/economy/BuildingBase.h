#pragma once

#include "platform/scene/Component.h"

class AroundPlacer;

/// A construction site. Only what the storages read is here yet.
class BuildingBase : public Component {
public:
    /// The stand positions around the site, set in the scene.
    ::AroundPlacer* AroundPlacer() const { return _placer; }
    /// One builder's hammer hit. The site's progress comes with the construction sites.
    void AddBuildingProgress() {}

    Ref<::AroundPlacer> _placer;
};
