#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class Character;
class CharacterAnimator;
class CharacterStats;
class NavAgent;

/// Sends a character's path agent to a point after a short start delay, tells the character when it has arrived and
/// can stop it at once. It sets how near counts as arrived; the pace comes from the animation's root motion.
class CharacterMover : public Component {
public:
    void Init(Character& character, CharacterAnimator& animator);
    /// The move order; arrival is reported once, and only for an order whose start delay has run out.
    void MoveToPoint(Vec3 position, float waitDuration, bool isRunning);
    /// Stops at once, without arrival.
    void ResetPath();
    /// Recomputes the arrival distance from the stats.
    void SetData(CharacterStats& stats, bool isShop);
    void SetFPSMultiplier(int multiplier) { _fpsMultiplier = static_cast<float>(multiplier); }
    void StopFinishEventAnimation();

    bool IsMoving() const { return _isMoving; }
    NavAgent& Agent() const { return *_agent; }

    /// Raised last on arrival.
    Event<> OnTargetReached;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Arrived();

    Ref<NavAgent> _agent;
    Ref<Character> _character;
    Ref<CharacterAnimator> _animator;
    Tween _waitBeforeMoveTween;
    bool _isMoving = false;
    float _fpsMultiplier = 1;
    int _order = 0;  // the move order whose arrival may still be reported
};
