#pragma once

#include "platform/scene/Component.h"

enum class ResourceType : int;

/// Where a raider carries what it plunders: one attach point on the hips for each resource, with the height that each
/// further piece adds.
class EnemyResourceHandler : public Component {
public:
    // Scene data.
    Ref<SceneObject> _woodHandler;
    Ref<SceneObject> _stoneHandler;
    Ref<SceneObject> _foodHandler;
    Ref<SceneObject> _ironHandler;
    float _woodAddition = 0;  // metres per piece
    float _stoneAddition = 0;
    float _foodAddition = 0;
    float _ironAddition = 0;

    /// The attach point of that resource; the handler's own object for any other.
    SceneObject& GetHandler(ResourceType type) const;
    /// The height each piece of that resource adds, or 0.
    float GetAddition(ResourceType type) const;
};
