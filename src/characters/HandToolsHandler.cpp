/*
 * Passes one particle parent to the five single tools and then to each entry of the weapon list,
 * skipping empty slots.
 */
#include "characters/HandToolsHandler.h"

#include "characters/HandTool.h"

void HandToolsHandler::Init(SceneObject& handler) {
    HandTool* tools[] = {_axe.Get(), _pickaxe.Get(), _hammer.Get(), _fishingRog.Get(), _shovel.Get()};
    for (HandTool* tool : tools) {
        if (tool) tool->Init(handler);
    }
    for (const Ref<Sword>& sword : _swords) {
        if (Sword* held = sword.Get()) held->Init(handler);
    }
}
