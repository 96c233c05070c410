#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class KestCollectableResource;

/// A collider's tag, which the hero's collector reads to know a node's collider.
class ColliderTag : public Component {
public:
    explicit ColliderTag(std::string tag) : _tag(std::move(tag)) {}

    std::string _tag;
};

/// The nodes of one stand of the scene, kept together for the one who lays the scene out; no code reads it.
class ResourceGroup : public Component {
public:
    std::vector<Ref<KestCollectableResource>> _resources;
};
