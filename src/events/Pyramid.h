#pragma once

#include "events/UniqueStation.h"
#include "frame/TimeWatcher.h"

/// The pyramid's phases: ready for a tap, natives at work, resting on its cool-down.
enum class PyramidStates : int { ReadyToSummon = 0, Summoning = 1, WaitingSummon = 2 };

/// The pyramid: a tap summons as many native workers as its level for a while, then sends them away and rests. A
/// summoning survives a restart with the seconds it had left.
class Pyramid : public UniqueStation {
public:
    static constexpr const char* kLevelKey = "craft_lvl_unique_pyramid";
    /// Seconds left of the running summoning, 0 when none.
    static constexpr const char* kTimeElapsedKey = "pyrimad_time_elapsed";

    // Set by the scene.
    Ref<PopUp> _workingHint;
    float _defaultDuration = 60;  // seconds of one summoning
    Ref<SceneObject> _exitPoint;  // where the natives start their run

    PyramidStates State() const { return _state; }
    float SecondsLeft() const { return _currentDurationTimer; }

    void Buy() override;
    int Priority() const override { return 10; }
    void UpdateView() override;

protected:
    std::string_view LevelKey() const override { return kLevelKey; }
    void SetUp() override;
    void OnBuilt() override { UpgradeLvl(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void FirstBuilt();
    void Initialise();
    void UpgradeLvl();
    void TimerFinished();
    /// Tops the natives up to the level and keeps them idle at the pyramid.
    void SpawnNatives() const;
    void SetNativesToWork();
    void FinishSummoning();
    std::string WorkingText() const;

    PyramidStates _state = PyramidStates::ReadyToSummon;
    float _currentDurationTimer = 0;
    bool _initialised = false;
    TimeWatcher _timeWatcher;
};
