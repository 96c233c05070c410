#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class NavAgent;
class PetSpawnGems;
class PopUp;

/// Marks a way point of a pet.
class PetWaytPoint : public Component {};
/// Marks the pet's tappable body.
class PetClickable : public Component {};

/// A pet's walk between its way points: it halts when its gem offer opens, sits until the offer is collected and then
/// walks on to another point. The first pet runs a short tutorial the first time it comes out: the camera follows
/// it, the clock stops, an advice introduces it and a tooltip asks for the tap that ends it.
class PetMoving : public Component {
public:
    /// 1 once the pet tutorial has ended.
    static constexpr std::string_view IsFirstSpawn = "first_pet_spawn";
    /// Followed by the pet id: 1 once that pet's first advice has been shown.
    static constexpr std::string_view IsCurrentPetFistSpawn = "current_pet_first_spawn_";
    static constexpr int kTutorialPet = 0;
    static constexpr int kTutorialAdvice = 0;
    static constexpr float kHaltSeconds = 0.3f;
    static constexpr float kSitDelay = 0.5f;
    static constexpr float kFirstWalkDelay = 1;    // seconds after the start
    static constexpr float kTutorAdviceDelay = 1;  // seconds after the tutorial starts, and after it ends
    static constexpr float kWalkAfterTutor = 3;    // seconds of real time after the pet's own advice opens

    // Set by the scene.
    int _id = 0;
    int _adviceId = 1;
    Ref<SceneObject> _parentWayPoints;
    Ref<NavAgent> _agent;
    Ref<PetSpawnGems> _spawnGems;
    Ref<PopUp> _toolTip;
    float _speed = 1.5f;  // metres a second

    Event<> OnStartMove;
    Event<> OnFastIdle;
    Event<> OnStopMoving;
    Event<> OnCollecting;
    Event<> OnSit;

    float MoveSpeed() const { return _speed; }
    static std::string FirstSpawnKey(int petId);

    void GoToRandomPoint(bool isTutor);
    void Reached();
    void CollectFromGround();
    void StopForSecond();
    void ActivateTutorial();
    void DeactivateTutorial();
    void ReachedFirstTutorPoint();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void FirstWalk();
    void ShowTutorAdvice();
    void EndTutorAdvice();
    void SitSoon();
    void SetMaxSpeed(float speed);

    std::vector<Ref<PetWaytPoint>> _listWayPoints;
    Ref<PetWaytPoint> _currentPoint;
    float _defaultSpeed = 1.5f;
    Tween _waitOnPointTween;
    Tween _waitBeforeGoToIdle;
    Tween _waitBeforeSitTween;
    Tween _showTutorPopUpTween;
    Tween _waitBeforeDeactivateTutor;
};
