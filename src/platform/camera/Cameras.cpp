/*
 * Keeps the list of registered virtual cameras and the blend in one shared state, and writes the
 * resulting view to the main camera. A step first lets following cameras move their objects and
 * picks the best camera only then, so the view read from it already holds this frame's movement. A
 * change of the best camera starts a blend from the last output, which is why that output is kept
 * between steps.
 */
#include "platform/camera/Cameras.h"

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/timing/Time.h"

namespace {

struct System {
    std::vector<VirtualCamera*> cameras;
    Ref<VirtualCamera> live;
    CameraView output;
    bool hasOutput = false;
    CameraView blendFrom;
    float blendElapsed = 0;
    float blendSeconds = 0;
    bool blending = false;
    float defaultBlend = 1;
    std::uint64_t stamps = 0;
};

System& State() {
    static System system;
    return system;
}

VirtualCamera* Best() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : State().cameras) {
        // Equal priorities fall to the later stamp: two cameras of priority 5 with stamps 3 and 7
        // give the second, wherever they stand in the list.
        if (!best || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->Stamp() > best->Stamp())) {
            best = camera;
        }
    }
    return best;
}

}  // namespace

namespace Cameras {

void Step() {
    System& s = State();
    const float seconds = Time::RealDelta();
    // Walks a copy, since a camera registered or unregistered while another tracks would
    // invalidate iterators into the list itself.
    for (VirtualCamera* camera : std::vector<VirtualCamera*>(s.cameras)) {
        if (camera->IsFollowing()) camera->Track(seconds);
    }
    VirtualCamera* best = Best();
    if (best != s.live.Get()) {
        const float blend = best && best->_blendSeconds >= 0 ? best->_blendSeconds : s.defaultBlend;
        s.blending = s.hasOutput && best && blend > 0;
        // Starting from the last output rather than the old camera's view lets a change in the
        // middle of a blend go on without a jump.
        s.blendFrom = s.output;
        s.blendElapsed = 0;
        s.blendSeconds = blend;
        s.live = best;
    } else if (s.blending) {
        s.blendElapsed += seconds;
    }
    // With no camera registered the main camera is left where the last step put it.
    if (!best) return;
    const CameraView target = best->View();
    if (s.blending && s.blendElapsed < s.blendSeconds) {
        s.output = CameraMath::Blend(s.blendFrom, target, CameraMath::EaseInOut(s.blendElapsed / s.blendSeconds));
    } else {
        s.blending = false;
        s.output = target;
    }
    s.hasOutput = true;
    if (Camera* main = Camera::Main()) {
        main->Object().SetPosition(s.output.position);
        main->Object().SetRotation(s.output.rotation);
        main->_fieldOfView = s.output.fieldOfView;
    }
}

VirtualCamera* Live() { return State().live.Get(); }
bool IsBlending() { return State().blending; }
CameraView Output() { return State().output; }
void SetDefaultBlend(float seconds) { State().defaultBlend = std::max(0.f, seconds); }

void Register(VirtualCamera& camera) {
    Unregister(camera);
    State().cameras.push_back(&camera);
}

void Unregister(VirtualCamera& camera) { std::erase(State().cameras, &camera); }

std::uint64_t NextStamp() { return ++State().stamps; }

void Clear() {
    System& s = State();
    // The registered cameras stay; with no output to blend from, the next step cuts straight to
    // the best one.
    s.live = nullptr;
    s.hasOutput = false;
    s.blending = false;
}

}  // namespace Cameras
