#pragma once

#include "platform/scene/Component.h"
#include "platform/timing/Routine.h"

class Animator;
class DailyChest;
class PopUp;

/// The plane that crosses the map shortly before dawn and drops the daily chest, with a firework a few seconds in.
/// Its fly animation drives the drop and the end through the hooks of `PlaneMoving`.
class DailyPlane : public Component {
public:
    /// The fly animation's state.
    static constexpr const char* kFlyState = "DailyPlaneFly";
    static constexpr float kFireworkDelay = 5;  // seconds into the flight
    static constexpr float kFireworkSoundDelay = 0.5f;
    static constexpr float kFireworkSeconds = 3;
    static constexpr int kHintSeconds = 5;  // the crystal's hint closes this long after each call

    // Set by the scene.
    Ref<SceneObject> _planeModel;  // shown during the flight
    Ref<Animator> _anim;
    Ref<SceneObject> _firework;
    Ref<PopUp> _crystalPopUp;
    Ref<SceneObject> _flightStart;  // where each flight begins

    /// Starts the flight, with the firework and the hint's timer.
    void Call();
    /// Shows the plane at the start of its route and plays its flight.
    void MovePlane();
    /// The end of the flight: the engine's sound stops and the plane goes.
    void OnCompleteFly();

private:
    Routine Firework();
};

/// The hooks of the plane's fly animation: the drop, and the end of the flight.
class PlaneMoving : public Component {
public:
    // Set by the scene.
    Ref<DailyChest> _dailyChest;
    Ref<SceneObject> _plane;  // where the chest leaves the plane
    Ref<DailyPlane> _dailyPlane;

    void Release();
    void FinishFly();

protected:
    void OnCreate() override;
};
