#pragma once

#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/timing/Ease.h"

class SceneObject;
class Tracked;
struct TweenState;

enum class LoopKind { Restart, BackAndForth };
inline constexpr int kForever = -1;

/// Names a running animation or delayed call. It begins with the next frame and ends exactly on its target. It runs
/// while its owner is hidden and is killed when that is destroyed. An empty or ended handle is harmless.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// The default is quadratic out; punches, shakes and sequences keep their own curve and default to linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or `kForever`.
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    Tween InRealTime() const;
    /// Also ends it when `owner` is destroyed.
    Tween LinkTo(const Tracked& owner) const;
    Tween OnUpdate(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;
    /// Runs whenever it ends while its owners exist: at once on `Kill`, or after the completion callback.
    Tween OnKill(std::function<void()> call) const;

    bool IsActive() const;
    /// Stops it where it is; it never completes. A tween inside a sequence goes with its sequence.
    void Kill() const;
    /// Jumps to the end and completes it now.
    void Complete() const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> _state;
};

/// Tweens played one after another. Each takes its starting value when its turn comes. Only a tween that has not begun
/// can join one; an endless one plays a single pass there. Going back, in a back-and-forth loop, runs no calls.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(const Tween& tween) const;
    /// Starts together with the one appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> call) const;
};

/// Starts tweens. Each is linked to the object it moves, or to the owner it is given.
namespace Tweens {

Tween Delay(const Tracked& owner, float seconds, std::function<void()> call);
Sequence NewSequence(const Tracked& owner);
/// Calls `apply` with the eased value on every frame.
Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);
/// The same, from whatever `read` gives when the tween begins.
Tween To(const Tracked& owner, std::function<float()> read, float to, float seconds, std::function<void(float)> apply);

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween MoveY(SceneObject& object, float to, float seconds);
Tween MoveAtSpeed(SceneObject& object, Vec3 to, float metresPerSecond);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
Tween LocalMoveX(SceneObject& object, float to, float seconds);
Tween LocalMoveY(SceneObject& object, float to, float seconds);
Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Rotate(SceneObject& object, Quat to, float seconds);
Tween LocalRotate(SceneObject& object, Quat to, float seconds);
/// Turns about the upright axis to face a point.
Tween LookAt(SceneObject& object, Vec3 point, float seconds);

/// Swings out by `offset` and back to where it began, `vibrato` times a second and at least once. `elasticity`, 0 to 1,
/// is how far it swings through to the other side.
Tween PunchPosition(SceneObject& object, Vec3 offset, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneObject& object, Vec3 offset, float seconds, int vibrato = 10, float elasticity = 1);
/// Trembles by up to `degrees` about each axis, dying away to where it began.
Tween ShakeRotation(SceneObject& object, Vec3 degrees, float seconds, int vibrato = 10);

/// For anything with `Alpha` and `SetAlpha`.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    return To(
        target, [&target] { return target.Alpha(); }, to, seconds, [&target](float alpha) { target.SetAlpha(alpha); });
}

/// Kills the tweens linked to `owner`.
void KillAllOf(const Tracked& owner);
void KillAll();

// For the frame loop.
void Step();
void Clear();

}  // namespace Tweens
