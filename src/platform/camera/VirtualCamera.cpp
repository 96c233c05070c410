/*
 * Finds the point a virtual camera follows, moves the camera's object to frame it, and keeps the
 * camera's place in the shared system. Tracking writes to the object's position and the view is
 * read back from that same object, so tracking has to come first in a frame. Enabling registers
 * the camera; disabling or destroying it unregisters it.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/Cameras.h"

void TargetGroup::Add(SceneObject& target, float weight, float radius) {
    _members.push_back({Ref<SceneObject>(target), weight, radius});
}

void TargetGroup::Remove(const SceneObject& target) {
    std::erase_if(_members, [&](const Member& member) { return member.target.Get() == &target; });
}

bool TargetGroup::Contains(const SceneObject& target) const {
    return std::any_of(_members.begin(), _members.end(),
                       [&](const Member& member) { return member.target.Get() == &target; });
}

std::vector<TargetGroup::Member> TargetGroup::Members() const {
    std::vector<Member> alive;
    for (const Member& member : _members) {
        if (member.target) alive.push_back(member);
    }
    return alive;
}

// Weight 1 at x = 0 and weight 3 at x = 8 give 24 / 4 = 6. Members without a target or a positive
// weight are skipped, and the check on the sum avoids a division by zero.
std::optional<Vec3> TargetGroup::Centre() const {
    Vec3 sum{0};
    float weights = 0;
    for (const Member& member : _members) {
        if (!member.target || member.weight <= 0) continue;
        sum += member.target->Position() * member.weight;
        weights += member.weight;
    }
    if (weights <= 0) return std::nullopt;
    return sum / weights;
}

// The system holds bare pointers, so the camera must leave its list before the memory goes;
// unregistering twice does no harm.
VirtualCamera::~VirtualCamera() { Cameras::Unregister(*this); }

void VirtualCamera::SetPriority(int priority) {
    _priority = priority;
    // A new stamp is taken even when the priority is unchanged, which puts this camera ahead of
    // its equals.
    _stamp = Cameras::NextStamp();
}

void VirtualCamera::Follow(TargetGroup& group) {
    _followGroup = &group;
    _followObject = nullptr;
}

void VirtualCamera::Follow(SceneObject& target) {
    _followObject = &target;
    _followGroup = nullptr;
}

void VirtualCamera::StopFollowing() {
    _followGroup = nullptr;
    _followObject = nullptr;
}

CameraView VirtualCamera::View() const { return {Object().Position(), Object().Rotation(), _fieldOfView}; }

void VirtualCamera::Track(float realSeconds) {
    std::optional<Vec3> focus;
    if (TargetGroup* group = _followGroup) focus = group->Centre();
    // Follow sets one target and clears the other, but the fields are public: with both set, the
    // object wins.
    if (SceneObject* target = _followObject) focus = target->Position();
    if (!focus) return;
    const Vec3 framed = CameraMath::Framed(*focus, Object().Rotation(), _fieldOfView, _distance, _screenY);
    if (_damping <= 0) {
        Object().SetPosition(framed);
        return;
    }
    // Closes 95% of the gap in `_damping` seconds, whatever the frame rate.
    const float share = 1 - std::exp(-3 * realSeconds / _damping);
    // With a damping of 1 and a step of 0.05 seconds the share is 1 - e^-0.15, about 0.14 of the
    // remaining gap.
    Object().SetPosition(Lerp(Object().Position(), framed, share));
}

void VirtualCamera::OnEnable() {
    _stamp = Cameras::NextStamp();
    Cameras::Register(*this);
}

void VirtualCamera::OnDisable() { Cameras::Unregister(*this); }
