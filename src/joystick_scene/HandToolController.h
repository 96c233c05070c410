#pragma once

#include "economy/ResourceType.h"
#include "platform/scene/Component.h"

class HandTool;
class HandToolsHandler;
class ResourceCollector;

/// The tool in the hero's hand: the axe for trees, the pickaxe for stone and iron, bare hands for food, the sword in a
/// fight. The tool-hit clip event plays the shown tool's hit and shakes the node being gathered.
class HandToolController : public Component {
public:
    // Set by the scene.
    Ref<ResourceCollector> _resourceCollector;
    Ref<HandToolsHandler> _toolHandler;
    Ref<SceneObject> _toolsGrabPoint;

    /// The tool holder goes into the hand; the tools' hit effects play under `particleHandler`.
    void Init(SceneObject& particleHandler);
    void SetCurrentTool(ResourceType type);
    /// Shows the second sword of the holder.
    void SetCurrentWeapon();
    void DeactivateCurrentTool();
    void ActivateCurrentTool(bool state);
    /// The tool-hit clip event.
    void SpawnParticle();

    HandTool* CurrentTool() const { return _currentTool; }

private:
    void OnCreate() override;
    void Show(HandTool* tool);

    Ref<HandTool> _currentTool;
};
