#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

/// Builds a hidden object tree under `parent` and returns its root, or the component on its root that stands for it.
template <class T>
using Template = std::function<T&(SceneObject& parent)>;

inline SceneObject& ObjectOf(SceneObject& object) { return object; }
inline SceneObject& ObjectOf(const Component& component) { return component.Object(); }

/// Builds a copy under `parent`, at the template's own local pose, and shows it.
template <class T>
T& Instantiate(const Template<T>& source, SceneObject& parent) {
    T& made = source(parent);
    ObjectOf(made).SetActive(true);
    return made;
}

/// Builds a copy at a place in the world and shows it.
template <class T>
T& Instantiate(const Template<T>& source, Vec3 position, Quat rotation = kNoRotation,
               SceneObject& parent = Scenes::Root()) {
    T& made = source(parent);
    ObjectOf(made).SetPosition(position);
    ObjectOf(made).SetRotation(rotation);
    ObjectOf(made).SetActive(true);
    return made;
}
