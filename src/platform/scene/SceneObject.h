#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Component;

/// A node of the scene tree: a pose, the components that give it behaviour, and its children.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, for error texts.
    std::string Path() const;
    static int LiveCount();

    // The tree.
    SceneObject& AddChild(std::string name, Vec3 localPosition = Vec3{0});
    /// The start of a template: nothing in it runs until it is shown.
    SceneObject& AddHiddenChild(std::string name, Vec3 localPosition = Vec3{0});
    SceneObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// The first descendant of that name, depth first, or null.
    SceneObject* FindDescendant(std::string_view name) const;
    bool IsInside(const SceneObject& ancestor) const;
    void SetParent(SceneObject& parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// An index past the end makes it the last child.
    void SetSiblingIndex(int index);

    /// Showing runs the create and enable steps of the whole subtree at once; hiding runs the disable steps and ends
    /// its routines.
    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Whether it and all its ancestors are shown, in a scene that runs.
    bool IsActive() const { return _active; }
    /// Takes effect at the end of the frame.
    void Destroy();
    bool IsDestroyPending() const { return _destroyPending; }
    /// Moves it out of the scene, so that it outlives a scene switch.
    void SurviveSceneSwitch();

    /// On an active object the component's create and enable steps run at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// The first component of that class or interface, or null. Remembered by the object until a component is
    /// added, for the game asks the same objects the same questions every frame.
    template <class T>
    T* Find() const {
        const std::type_info* type = &typeid(T);
        for (const auto& [asked, answer] : _found) {
            if (asked == type) return static_cast<T*>(answer);
        }
        T* found = nullptr;
        for (const auto& component : _components) {
            if ((found = dynamic_cast<T*>(component.get()))) break;
        }
        _found.emplace_back(type, const_cast<void*>(static_cast<const void*>(found)));
        return found;
    }
    /// Throws when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    /// On this object or the nearest ancestor.
    template <class T>
    T* FindInParents() const {
        if (T* found = Find<T>()) return found;
        return _parent ? _parent->FindInParents<T>() : nullptr;
    }
    /// On this object and below it, depth first.
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeHidden = false) const {
        std::vector<T*> all;
        for (Component* component : ComponentsBelow(includeHidden)) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }
    template <class T>
    T* FindInChildren(bool includeHidden = false) const {
        const std::vector<T*> all = FindAllInChildren<T>(includeHidden);
        return all.empty() ? nullptr : all.front();
    }

    // The pose within the parent.
    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    // The pose in the world.
    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Scale() const { return World().scale; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point);
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from an earlier reading whenever the world pose may have changed since.
    std::uint32_t PoseVersion() const { return World(), _poseVersion; }

private:
    friend class LifeCycle;
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    const Pose& World() const {
        if (_worldStale) RefreshWorld();
        return _world;
    }
    void RefreshWorld() const;
    void MarkMoved();
    void Adopt(Component* component);
    std::unique_ptr<SceneObject> Detach();
    std::vector<Component*> ComponentsBelow(bool includeHidden) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    // The answers of `Find` so far, by the class asked for; null for none.
    mutable std::vector<std::pair<const std::type_info*, void*>> _found;
    Pose _local;
    mutable Pose _world;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _worldStale = true;
    bool _activeSelf = true;
    bool _active = false;
    bool _sceneRoot = false;  // the root of a running scene, which is shown by itself
    bool _destroyPending = false;
};
