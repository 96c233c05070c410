#pragma once

#include <optional>
#include <vector>

#include "platform/camera/CameraMath.h"
#include "platform/scene/Component.h"

/// Weighted things that a follow camera keeps in view together.
class TargetGroup : public Component {
public:
    struct Member {
        Ref<SceneObject> target;
        float weight = 1;
        float radius = 5;  // metres
    };

    void Add(SceneObject& target, float weight = 1, float radius = 5);
    /// Removing one that is not a member changes nothing.
    void Remove(const SceneObject& target);
    void Clear() { _members.clear(); }
    bool Contains(const SceneObject& target) const;
    /// The members whose target still exists.
    std::vector<Member> Members() const;
    bool IsEmpty() const { return Members().empty(); }
    /// The weighted centre of the members; none when no member with weight is left.
    std::optional<Vec3> Centre() const;

private:
    std::vector<Member> _members;
};

/// One way of looking at the world. Of the enabled virtual cameras the one with the highest priority is live and
/// moves the main camera; a change of the live one blends over `_blendSeconds`. It looks from its own object, or,
/// while it follows a group or an object, moves that object to frame it.
class VirtualCamera : public Component {
public:
    ~VirtualCamera() override;

    float _fieldOfView = 32;   // degrees
    float _blendSeconds = -1;  // the blend into this camera; below 0 the default of `Cameras`

    // Framing while following: the focus at `_screenY` from the top (0 top, 1 bottom), `_distance` metres away.
    Ref<TargetGroup> _followGroup;
    Ref<SceneObject> _followObject;
    float _screenY = 0.5f;
    float _distance = 65;
    float _damping = 0;  // seconds to close most of the way; 0 follows at once

    int Priority() const { return _priority; }
    /// A camera raised to the same priority as the live one takes over.
    void SetPriority(int priority);
    void Follow(TargetGroup& group);
    void Follow(SceneObject& target);
    void StopFollowing();
    bool IsFollowing() const { return _followGroup || _followObject; }

    CameraView View() const;
    /// For the camera system: moves a following camera toward its framing.
    void Track(float realSeconds);
    /// Orders cameras of equal priority: the higher was raised or enabled later.
    std::uint64_t Stamp() const { return _stamp; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int _priority = 0;
    std::uint64_t _stamp = 0;
};
