#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/ModelData.h"
#include "platform/scene/Component.h"

class AnimatorBehaviour;

/// Plays a controller on the model of its object: parameters drive transitions between states, each state plays a
/// clip whose events reach the object's components and whose root motion moves the object (or its receiver). It
/// steps in `Animation::Step`, also off screen; poses are computed only when asked. Hiding resets it.
class Animator final : public Component, public PoseSource {
public:
    explicit Animator(const std::string& controllerName);
    explicit Animator(const AnimatorController& controller);
    ~Animator() override;

    static constexpr ParameterId Id(std::string_view name) { return ParameterIdOf(name); }
    const AnimatorController& Controller() const { return *_controller; }

    // Parameters by name or by id. A missing parameter or one of another kind is reported as a fault.
    void SetBool(ParameterId id, bool value) { Set(id, {}, ParameterKind::Bool, value ? 1.f : 0.f); }
    void SetInt(ParameterId id, int value) { Set(id, {}, ParameterKind::Int, static_cast<float>(value)); }
    void SetFloat(ParameterId id, float value) { Set(id, {}, ParameterKind::Float, value); }
    /// Latches until a transition uses it or it is reset.
    void SetTrigger(ParameterId id) { Set(id, {}, ParameterKind::Trigger, 1); }
    void ResetTrigger(ParameterId id) { Set(id, {}, ParameterKind::Trigger, 0); }
    bool GetBool(ParameterId id) const { return Value(id, {}, ParameterKind::Bool) != 0; }
    int GetInt(ParameterId id) const { return static_cast<int>(Value(id, {}, ParameterKind::Int)); }
    float GetFloat(ParameterId id) const { return Value(id, {}, ParameterKind::Float); }
    bool IsTriggerSet(ParameterId id) const { return Value(id, {}, ParameterKind::Trigger) != 0; }
    void SetBool(std::string_view name, bool value) { Set(Id(name), name, ParameterKind::Bool, value ? 1.f : 0.f); }
    void SetInt(std::string_view name, int value) {
        Set(Id(name), name, ParameterKind::Int, static_cast<float>(value));
    }
    void SetFloat(std::string_view name, float value) { Set(Id(name), name, ParameterKind::Float, value); }
    void SetTrigger(std::string_view name) { Set(Id(name), name, ParameterKind::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(Id(name), name, ParameterKind::Trigger, 0); }
    bool GetBool(std::string_view name) const { return Value(Id(name), name, ParameterKind::Bool) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(Value(Id(name), name, ParameterKind::Int)); }
    float GetFloat(std::string_view name) const { return Value(Id(name), name, ParameterKind::Float); }
    bool IsTriggerSet(std::string_view name) const { return Value(Id(name), name, ParameterKind::Trigger) != 0; }
    bool HasParameter(ParameterId id) const { return _controller->FindParameter(id) >= 0; }

    /// Multiplies the pace of everything: clip time, fades, events and root motion. 1 is normal, 0 holds.
    void SetSpeed(float speed) { _speed = std::max(speed, 0.f); }
    float Speed() const { return _speed; }

    // The current state is the one last entered; during a fade the states being left still show.
    const std::string& CurrentStateName() const { return _controller->states[_current.state].name; }
    bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
    /// The current state's play time as a share of its clip, counted over its loops.
    float NormalizedTime() const;
    bool IsInTransition() const { return !_fading.empty(); }

    /// Back to the default state, with every parameter at its default and no fade.
    void Rebind();
    /// Plays the named state, the default one when none is named, from its start and without a fade; the parameters
    /// keep their values. The state left runs its exit steps. An unknown state is reported and nothing changes.
    void Play(std::string_view stateName = {});

    /// Root motion goes to a `RootMotionReceiver` on this object or its parent; without one it moves this object,
    /// unless that is switched off here.
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }
    bool AppliesRootMotion() const { return _applyRootMotion; }
    /// The world change of position of the last step; zero when no clip that shows carries root motion.
    Vec3 RootMotionDelta() const { return _rootDelta; }

    /// The model the joints are those of; the renderer's model also binds it.
    void SetModel(const ModelData& model);
    const ModelData* Model() const { return _model; }
    /// The world pose of a part now, with clips and hand reaching applied. The parts of one pose are computed once,
    /// for all that ask until the animator or its object changes. Throws without a model or for an unknown part.
    JointPose JointWorldPose(std::string_view part);

    void EvaluatePose(const ModelData& model, std::span<PartPose> poses) override;

    /// One frame of `seconds` of game time. `Animation::Step` calls it for every running animator.
    void Advance(float seconds);

private:
    struct Playing {
        int state = 0;
        float phase = 0;     // the share of the current cycle played, 0 to 1
        int cycles = 0;      // loops completed
        bool ended = false;  // a clip that does not loop has reached its end
        float weight = 1;    // for a state being left: its weight when its fade out began
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The index of the parameter, or -1 after reporting a missing one or one of another kind.
    int Parameter(ParameterId id, std::string_view name, ParameterKind kind) const;
    void Set(ParameterId id, std::string_view name, ParameterKind kind, float value);
    float Value(ParameterId id, std::string_view name, ParameterKind kind) const;
    void ResetState();
    void EnterCurrent();
    const AnimatorTransition* ChooseTransition() const;
    bool Holds(const TransitionCondition& condition) const;
    void Begin(const AnimatorTransition& transition);
    float StateSpeed(int state) const;
    using Weights = std::array<float, AnimatorState::kMostBlended>;
    /// How much each clip of the state counts, by its blend parameter.
    Weights WeightsOf(const AnimatorState& state) const;
    /// Moves a state's time on; fires its events when `fire`. Returns false when an event reset this animator.
    bool Play(Playing& playing, float seconds, bool fire);
    /// The events of `clip` between two shares of its cycle.
    void FireBetween(const AnimationClip& clip, float from, float to, bool includeEnd);
    Vec3 RootTravel(const Playing& before, const Playing& after, bool& moves) const;
    void ApplyRootMotion(Vec3 localDelta);
    void BindModel(const ModelData& model);
    void Sample(const Playing& playing, std::span<const PartPose> rest, std::span<PartPose> poses) const;
    void SampleClip(const AnimationClip& clip, float time, std::span<PartPose> poses) const;
    void ApplyIK(const ModelData& model, std::span<PartPose> poses);
    /// What a reaching left hand follows, which the pose depends on as much as on the animator.
    struct Reach {
        const SceneObject* grip = nullptr;
        std::uint32_t gripPose = 0;
        float positionWeight = 0;
        float rotationWeight = 0;
        bool operator==(const Reach&) const = default;
    };
    Reach CurrentReach() const;
    /// Whether the part is the reaching arm's or hangs from it.
    bool UnderReachingArm(int part) const;
    /// The clips' pose from `rest`, before any reaching; sampled again only after a change.
    void SampledPose(const ModelData& model, std::span<PartPose> poses);

    const AnimatorController* _controller;
    std::vector<float> _values;  // by parameter; bools and triggers as 0 or 1
    std::vector<std::vector<std::unique_ptr<AnimatorBehaviour>>> _behaviours;  // by state
    Playing _current;
    std::vector<Playing> _fading;  // states being left, oldest first
    float _fadeProgress = 1;       // 0 to 1, the current state's share
    float _fadeSeconds = 0;
    bool _entered = false;
    unsigned _generation = 0;  // changes whenever the state is reset or a new one begins
    float _speed = 1;
    bool _applyRootMotion = true;
    Vec3 _rootDelta{0};

    // Counts every change that can move the pose: time, parameters, states and the model.
    std::uint64_t _changes = 0;
    struct PoseCache {
        std::uint64_t changes = ~0ull;
        const ModelData* model = nullptr;
        std::vector<PartPose> rest, sampled;
        // The world poses of the parts, while neither the animator nor its object has changed.
        std::uint64_t worldChanges = ~0ull;
        std::uint32_t objectPose = 0;
        Reach reach;
        std::vector<JointPose> world;
    };
    PoseCache _cache;

    const ModelData* _model = nullptr;
    std::unordered_map<const AnimationClip*, std::vector<int>> _trackParts;  // part index of each track, or -1
};
