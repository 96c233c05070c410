#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Data;
struct AnimationClip;

/// The id of an animator parameter, the same for every controller: compute it once from the name and keep it.
using ParameterId = std::uint32_t;

constexpr ParameterId ParameterIdOf(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // 32-bit FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

enum class ParameterKind { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterId id = 0;
    ParameterKind kind = ParameterKind::Bool;
    float defaultValue = 0;  // bools and ints as 0 or 1 and whole numbers
};

/// One test of a transition. Triggers and bools test `true`; the others compare with `value`.
struct TransitionCondition {
    enum class Test { IsTrue, IsFalse, Equal, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual };
    int parameter = 0;  // index into the controller's parameters
    Test test = Test::IsTrue;
    float value = 0;
};

struct AnimatorTransition {
    int from = -1;  // a state index, or -1 for any state
    int to = 0;
    std::vector<TransitionCondition> conditions;
    /// The share of the source state's clip (counted over its loops) before which it cannot fire; below 0, none.
    float exitTime = -1;
    float fadeSeconds = 0;
    /// Whether a condition is a trigger. From any state, only such a transition may restart the state it leads to:
    /// it uses its trigger up, where a bool would restart the state every frame.
    bool usesTrigger = false;
};

/// One clip of a state, and for a blend the parameter value at which it plays alone.
struct StateMotion {
    const AnimationClip* clip = nullptr;
    float threshold = 0;
};

struct AnimatorState {
    static constexpr int kMostBlended = 8;

    std::string name;
    /// One clip, or a blend of clips by a float parameter, thresholds rising: between two neighbours both play,
    /// weighted by where the parameter lies, in step with each other; beyond the ends the end clip plays alone.
    std::vector<StateMotion> motions;
    int blendParameter = -1;
    float speed = 1;
    int speedParameter = -1;  // a float parameter that multiplies `speed`, or -1
    bool loop = false;
    std::vector<std::string> behaviours;
};

/// A state machine from data: parameters, states that play clips, and the transitions between them.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    /// From any state first, then from each state, each group in the file's order.
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    /// The index, or -1.
    int FindParameter(ParameterId id) const;
    int FindState(std::string_view stateName) const;
};

/// Reads a controller from its YAML; `clipNamed` resolves clip names (and throws for a missing one). Bad content
/// throws a `StartError` with file and line.
///
///     parameters:
///       IsStop: bool              # bool, int, float or trigger; 0 or false unless a default is given
///       MoveMultiplier: {kind: float, default: 6}
///       Go: trigger
///     default: Idle               # the first state unless given
///     states:
///       Idle: {clip: worker_idle}
///       Run: {clip: worker_run, speed: 1, speedParameter: MoveMultiplier, loop: true, behaviours: [Name]}
///       Move: {blend: Pace, clips: [[0.5, worker_walk], [1, worker_run]]}   # a float parameter
///     transitions:                # from any state first, then from each state, each in this order
///       - {from: any, to: Run, when: [Go]}
///       - {from: Idle, to: Run, when: ["MoveMultiplier > 0.5", "!IsStop"], fade: 0.15}
///       - {from: Run, to: Idle, exitTime: 1, fade: 0.2}
///
/// A condition is "Name" or "!Name" for a bool or trigger, or "Name <op> value" with ==, !=, <, >, <= or >= (a float
/// takes no == or !=). `exitTime` is the share of the state's clip, counted over its loops, before which the
/// transition cannot fire; `fade` the seconds of the cross-fade. States play their clip's `loop` unless they say.
AnimatorController ParseController(const Data& data, std::string name,
                                   const std::function<const AnimationClip&(const std::string&)>& clipNamed);

namespace Controllers {
/// Reads `content/animation/<name>.yaml` once, with its clips from `content/animation/clips/`. A file that gives only
/// `base: <other>` is the other controller.
const AnimatorController& Get(const std::string& name);
}  // namespace Controllers
