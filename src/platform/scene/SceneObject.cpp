/*
 * Keeps the scene tree and works out world poses on demand. A parent owns its children through
 * unique pointers, while a child points back with a bare one. The pose setters write the local
 * pose and mark the subtree stale; the next read of a world pose refreshes stale ancestors first,
 * then the object. Changes to the tree or to visibility are recorded here before LifeCycle is
 * told, so the component steps it runs already see the new state.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>

#include "platform/scene/Component.h"
#include "platform/scene/LifeCycle.h"
#include "platform/scene/Scenes.h"

namespace {

int& Live() {
    static int live = 0;
    return live;
}

// A zero scale has no inverse; what it flattened stays flat.
Vec3 Divided(Vec3 value, Vec3 by) {
    return {by.x != 0 ? value.x / by.x : 0, by.y != 0 ? value.y / by.y : 0, by.z != 0 ? value.z / by.z : 0};
}

// The demangler returns a buffer from malloc, so the text is copied before the buffer is freed. If
// demangling fails, the raw name is used, and freeing null does nothing.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : type.name();
    std::free(name);
    return text;
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) { ++Live(); }

SceneObject::~SceneObject() {
    // The components go before the children, each while the tree above it still stands.
    _found.clear();
    _components.clear();
    _children.clear();
    --Live();
}

int SceneObject::LiveCount() { return Live(); }

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

// ---- The tree

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    auto child = std::make_unique<SceneObject>(std::move(name));
    child->_parent = this;
    child->_local.position = localPosition;
    SceneObject& added = *_children.emplace_back(std::move(child));
    LifeCycle::Refresh(added);
    return added;
}

// The flag is set before the child joins the tree and LifeCycle isn't told, since a hidden object
// has no steps to run. A later SetActive(true) brings them.
SceneObject& SceneObject::AddHiddenChild(std::string name, Vec3 localPosition) {
    auto child = std::make_unique<SceneObject>(std::move(name));
    child->_parent = this;
    child->_local.position = localPosition;
    child->_activeSelf = false;
    return *_children.emplace_back(std::move(child));
}

// The object itself isn't tested. A child's whole subtree is searched before its next sibling, so
// with children A and B, a B inside A is found before the B beside it.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

// An object counts as inside itself, which SetParent relies on to refuse putting an object under
// itself as well as under a descendant.
bool SceneObject::IsInside(const SceneObject& ancestor) const {
    for (const SceneObject* at = this; at; at = at->_parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

// The object becomes the last child of the new parent. Both checks come before any change, so a
// throw leaves the tree as it was. A root is refused because no parent holds the pointer that
// would be handed over.
void SceneObject::SetParent(SceneObject& parent, bool keepWorldPose) {
    if (&parent == _parent) return;
    if (parent.IsInside(*this)) throw std::logic_error(Path() + " cannot be put under " + parent.Path());
    if (!_parent) throw std::logic_error(Path() + " is a root and cannot be put under another object");
    // A copy, taken while the old parent still counts; afterwards the same pose can't be worked
    // out any more.
    const Pose world = World();
    std::unique_ptr<SceneObject> moved = Detach();
    _parent = &parent;
    parent._children.push_back(std::move(moved));
    if (keepWorldPose) {
        const Pose& above = parent.World();
        _local.position = parent.ToLocal(world.position);
        _local.rotation = Inverse(above.rotation) * world.rotation;
        _local.scale = Divided(world.scale, above.scale);
    }
    // MarkMoved stops at a stale object, so the flag must be clear here for the mark to reach the
    // children.
    _worldStale = false;
    MarkMoved();
    LifeCycle::Refresh(*this);
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& child) { return child.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

// Out of range values are clamped, and the other siblings keep their order. In A B C D, moving A
// to 2 gives B C A D, and moving D to 1 gives A D B C.
void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    } else if (to < from) {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

// Needs a parent, which the caller checks. The returned pointer is the sole owner, so dropping it
// destroys the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto found = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> detached = std::move(*found);
    siblings.erase(found);
    _parent = nullptr;
    return detached;
}

// ---- Life

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    LifeCycle::Refresh(*this);
}

void SceneObject::Destroy() { LifeCycle::QueueDestroy(*this); }

void SceneObject::SurviveSceneSwitch() {
    if (!IsInside(Scenes::PersistentRoot())) SetParent(Scenes::PersistentRoot(), true);
}

// Takes ownership of the component. The remembered answers go before the steps run, because an
// earlier "none" may now be wrong and a create step may already ask for the new component.
void SceneObject::Adopt(Component* component) {
    component->_object = this;
    _components.emplace_back(component);
    _found.clear();
    if (_active) LifeCycle::Added(*component);
}

// Hidden is judged by each object's own flag, not by its ancestors: a hidden object cuts off its
// whole subtree, but asking below a hidden ancestor still gives results.
std::vector<Component*> SceneObject::ComponentsBelow(bool includeHidden) const {
    std::vector<Component*> all;
    if (!includeHidden && !_activeSelf) return all;
    for (const auto& component : _components) all.push_back(component.get());
    for (const auto& child : _children) {
        const std::vector<Component*> below = child->ComponentsBelow(includeHidden);
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

// ---- The pose

void SceneObject::SetLocalPosition(Vec3 position) {
    _local.position = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    _local.rotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _local.scale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    _local.position = _parent ? _parent->ToLocal(position) : position;
    MarkMoved();
}

void SceneObject::SetRotation(Quat rotation) {
    _local.rotation = _parent ? Inverse(_parent->Rotation()) * rotation : rotation;
    MarkMoved();
}

// A point that practically coincides with the object gives no direction, so the rotation stays.
void SceneObject::LookAt(Vec3 point) {
    const Vec3 direction = point - Position();
    if (Length(direction) > 1e-9f) SetRotation(LookRotation(direction));
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    const Pose& world = World();
    return world.position + world.rotation * (world.scale * localPoint);
}

// Undoes ToWorld in reverse order: offset, rotation, scale. With position (10, 0, 0), no rotation
// and scale 2, the world point (12, 0, 0) becomes (1, 0, 0).
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Pose& world = World();
    return Divided(Inverse(world.rotation) * (worldPoint - world.position), world.scale);
}

// World() on the parent climbs as far as there are stale ancestors, so a fresh object never has a
// stale one above it. The version rises here and not in MarkMoved: several moves between two reads
// count as one.
void SceneObject::RefreshWorld() const {
    if (_parent) {
        const Pose& above = _parent->World();
        _world.position = above.position + above.rotation * (above.scale * _local.position);
        _world.rotation = above.rotation * _local.rotation;
        _world.scale = above.scale * _local.scale;
    } else {
        _world = _local;
    }
    _worldStale = false;
    ++_poseVersion;
}

void SceneObject::MarkMoved() {
    // A stale object's whole subtree is stale already.
    if (_worldStale) return;
    _worldStale = true;
    for (const auto& child : _children) child->MarkMoved();
}
