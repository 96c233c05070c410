/*
 * Maps a resource type to its attach point and its height per piece, with a fallback for types
 * that have no entry of their own.
 */
#include "combat/EnemyResourceHandler.h"

#include "economy/ResourceType.h"

SceneObject& EnemyResourceHandler::GetHandler(ResourceType type) const {
    SceneObject* handler = nullptr;
    switch (type) {
        case ResourceType::Tree: handler = _woodHandler; break;
        case ResourceType::Stone: handler = _stoneHandler; break;
        case ResourceType::Food: handler = _foodHandler; break;
        case ResourceType::Iron: handler = _ironHandler; break;
        default: break;
    }
    // An attach point left unset in the scene also falls back to the own object, so the returned
    // reference is never null.
    return handler ? *handler : Object();
}

float EnemyResourceHandler::GetAddition(ResourceType type) const {
    switch (type) {
        case ResourceType::Tree: return _woodAddition;
        case ResourceType::Stone: return _stoneAddition;
        case ResourceType::Food: return _foodAddition;
        case ResourceType::Iron: return _ironAddition;
        default: return 0;
    }
}
