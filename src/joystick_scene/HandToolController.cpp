/*
 * Tracks one current tool and shows or hides its object. Choosing a tool or weapon first hides the
 * old one, so the hand holds at most one, and the clip event acts on whichever is current.
 */
#include "joystick_scene/HandToolController.h"

#include "characters/HandTool.h"
#include "characters/HandToolsHandler.h"
#include "joystick_scene/ResourceCollector.h"
#include "platform/animation/AnimationEvents.h"

void HandToolController::OnCreate() {
    AnimationEvents::Listen(*this, "SpawnParticle", [this](const AnimationEvent&) { SpawnParticle(); });
}

void HandToolController::Init(SceneObject& particleHandler) {
    // The grab point is optional; without it the holder keeps its parent.
    if (SceneObject* grab = _toolsGrabPoint) _toolHandler->Object().SetParent(*grab, false);
    _toolHandler->Init(particleHandler);
}

void HandToolController::Show(HandTool* tool) {
    _currentTool = tool;
    if (tool) tool->Object().SetActive(true);
}

void HandToolController::SetCurrentTool(ResourceType type) {
    DeactivateCurrentTool();
    HandToolsHandler& tools = *_toolHandler;
    switch (type) {
        case ResourceType::Stone:
        case ResourceType::Iron: Show(tools.GetPickaxe()); break;
        case ResourceType::Tree: Show(tools.GetAxe()); break;
        // Other types leave the hand empty, as the previous tool is already put away.
        default: break;
    }
}

void HandToolController::SetCurrentWeapon() {
    DeactivateCurrentTool();
    // Index 1 needs a holder with at least two swords.
    Show(_toolHandler->Swords().at(1).Get());
}

void HandToolController::DeactivateCurrentTool() {
    if (HandTool* tool = _currentTool) tool->Object().SetActive(false);
    _currentTool = nullptr;
}

void HandToolController::ActivateCurrentTool(bool state) {
    // Unlike DeactivateCurrentTool, this keeps _currentTool, so a hidden tool can be shown again.
    if (HandTool* tool = _currentTool) tool->Object().SetActive(state);
}

void HandToolController::SpawnParticle() {
    // A hidden tool plays no effect, but the collector is still told to shake.
    if (HandTool* tool = _currentTool; tool && tool->Object().IsActiveSelf()) tool->PlayParticle(*tool);
    if (ResourceCollector* collector = _resourceCollector) collector->ShakeResource();
}
