#pragma once

#include "platform/scene/Component.h"

class AroundPlacer;

/// A construction site. Only what the storages read is here yet.
class BuildingBase : public Component {
public:
    /// The stand positions around the site, set in the scene.
    ::AroundPlacer* AroundPlacer() const { return _placer; }

    Ref<::AroundPlacer> _placer;
};
