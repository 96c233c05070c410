/*
 * Flies the plane over the map, with a firework and a hint timer running beside the flight. `Call`
 * starts all three at once and waits for none. From there the fly animation leads: its events
 * reach `PlaneMoving`, which drops the chest and passes the end of the flight back to
 * `DailyPlane`.
 */
#include "events/DailyPlane.h"

#include "events/DailyChest.h"
#include "frame/AudioManager.h"
#include "frame/PopUp.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr const char* kEngineSound = "airplane";

}  // namespace

void DailyPlane::Call() {
    StartRoutine(Firework());
    MovePlane();
    StartRoutine(PopUp::CloseSelfAfter(_crystalPopUp, kHintSeconds));
}

// Counted from the call, the firework shows at 5 s, sounds at 5.5 s and goes at 8.5 s. Its
// reference is read again after the waits, as the object may have gone meanwhile.
Routine DailyPlane::Firework() {
    co_await Seconds{kFireworkDelay};
    if (SceneObject* firework = _firework.Get()) firework->SetActive(true);
    co_await Seconds{kFireworkSoundDelay};
    if (AudioManager* audio = AudioManager::instance) audio->Play("firework");
    co_await Seconds{kFireworkSeconds};
    if (SceneObject* firework = _firework.Get()) firework->SetActive(false);
}

void DailyPlane::MovePlane() {
    Animator* animator = _anim;
    if (!animator) return;
    SceneObject& flight = animator->Object();
    flight.SetActive(false);  // a flight still on starts over
    if (SceneObject* start = _flightStart.Get()) {
        // Placed while hidden, so the jump back to the start is not seen.
        flight.SetPosition(start->Position());
        flight.SetRotation(start->Rotation());
    }
    flight.SetActive(true);
    if (SceneObject* model = _planeModel.Get()) model->SetActive(true);
    animator->Play(kFlyState);
}

void DailyPlane::OnCompleteFly() {
    if (AudioManager* audio = AudioManager::instance) audio->Stop(kEngineSound);
    if (SceneObject* model = _planeModel.Get()) model->SetActive(false);
}

// The names must match the events in the animation clip exactly, or the hook does not run.
void PlaneMoving::OnCreate() {
    AnimationEvents::Listen(*this, "Release", [this](const AnimationEvent&) { Release(); });
    AnimationEvents::Listen(*this, "CompleteFly", [this](const AnimationEvent&) {
        if (DailyPlane* plane = _dailyPlane) plane->OnCompleteFly();
    });
    AnimationEvents::Listen(*this, "FinishFly", [this](const AnimationEvent&) { FinishFly(); });
}

void PlaneMoving::Release() {
    DailyChest* chest = _dailyChest;
    SceneObject* plane = _plane.Get();
    // Passes the plane's position at the moment of the event, which is where the fall begins.
    if (chest && plane) chest->Release(*plane);
}

// Hides the object that carries these hooks, whereas `OnCompleteFly` hides only the plane's model.
void PlaneMoving::FinishFly() { Object().SetActive(false); }
