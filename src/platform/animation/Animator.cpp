/*
 * Plays an animator controller's state machine on a scene object and turns it into part poses.
 * Animation::Step advances the running animators: an advance takes at most one transition, moves
 * the phases, fires clip events and passes on root motion. EvaluatePose samples the states that
 * show, blends them and bends the arm towards its target. Two counters tie this together:
 * `_generation` tells a method that called out to behaviours or listeners that the state was
 * replaced meanwhile and it must stop, and `_changes` dates the cached poses.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <set>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/AnimatorBehaviour.h"
#include "platform/animation/BodyIK.h"
#include "platform/core/Errors.h"
#include "platform/navigation/RootMotionReceiver.h"
#include "platform/timing/Time.h"

namespace {

// A frame of 0.1 s at a pace of 10 crosses a clip of 0.01 s a hundred times; more than this many loops in one step
// means a fault, not a game.
constexpr int kMostLoopsAStep = 10000;
// The states being left that still show; older ones are dropped.
constexpr std::size_t kMostFading = 4;
// A state left with less than this share of the pose is not carried into the next fade.
constexpr float kLeastWeight = 0.01f;

// The enabled animators, in the order they were enabled. The pointers do not own, so both
// OnDisable and the destructor take theirs out.
std::vector<Animator*>& Running() {
    static std::vector<Animator*> running;
    return running;
}

const char* KindName(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Bool: return "bool";
        case ParameterKind::Int: return "int";
        case ParameterKind::Float: return "float";
        case ParameterKind::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

Animator::Animator(const std::string& controllerName) : Animator(Controllers::Get(controllerName)) {}

// Only a pointer is kept, so the controller must outlive the animator. `_values` is sized before
// ResetState, which fills it with the defaults by index.
Animator::Animator(const AnimatorController& controller) : _controller(&controller) {
    _values.resize(controller.parameters.size());
    _behaviours.resize(controller.states.size());
    ResetState();
}

Animator::~Animator() { std::erase(Running(), this); }

void Animator::OnCreate() {
    // Told once for each controller and name, not for every animator that plays it.
    static std::set<std::pair<std::string, std::string>> reported;
    // `_behaviours` runs parallel to the controller's states. A name that is not registered adds
    // nothing, and its state still plays.
    for (std::size_t state = 0; state < _controller->states.size(); ++state) {
        for (const std::string& name : _controller->states[state].behaviours) {
            if (auto behaviour = AnimatorBehaviours::Create(name)) {
                _behaviours[state].push_back(std::move(behaviour));
            } else if (reported.emplace(_controller->name, name).second) {
                Errors::Report(Object().Path() + ": the animator behaviour \"" + name + "\" of state \"" +
                               _controller->states[state].name + "\" in " + _controller->name + " is not registered");
            }
        }
    }
}

void Animator::OnEnable() { Running().push_back(this); }

// Exit behaviours are not called here. An animator enabled again starts in the default state with
// default parameters, and its enter behaviours run at its next Advance.
void Animator::OnDisable() {
    std::erase(Running(), this);
    ResetState();
}

// Returns the index into `_values`, or -1 after reporting an unknown id or a parameter of another
// kind. `name` serves only the message, so it may be empty.
int Animator::Parameter(ParameterId id, std::string_view name, ParameterKind kind) const {
    const int index = _controller->FindParameter(id);
    const std::string who = Object().Path() + " (" + _controller->name + ")";
    const std::string what = name.empty() ? "with id " + std::to_string(id) : "\"" + std::string{name} + "\"";
    if (index < 0) {
        Errors::Report(who + " has no parameter " + what);
        return -1;
    }
    if (_controller->parameters[index].kind != kind) {
        Errors::Report(who + ": the parameter \"" + _controller->parameters[index].name + "\" is a " +
                       KindName(_controller->parameters[index].kind) + ", not a " + KindName(kind));
        return -1;
    }
    return index;
}

void Animator::Set(ParameterId id, std::string_view name, ParameterKind kind, float value) {
    const int index = Parameter(id, name, kind);
    // An unchanged value leaves `_changes` alone, so that setting the same parameter every frame
    // does not throw away the cached pose.
    if (index < 0 || _values[index] == value) return;
    _values[index] = value;
    ++_changes;
}

float Animator::Value(ParameterId id, std::string_view name, ParameterKind kind) const {
    const int index = Parameter(id, name, kind);
    return index < 0 ? 0 : _values[index];
}

// Whole cycles plus the place in the current one: two wraps and a phase of 0.25 give 2.25. A state
// that does not loop counts no cycles and stops at 1.
float Animator::NormalizedTime() const { return static_cast<float>(_current.cycles) + _current.phase; }

// Parameters return to their defaults too. BindModel is called directly because SetModel skips a
// model that is already bound.
void Animator::Rebind() {
    ResetState();
    _trackParts.clear();
    if (_model) BindModel(*_model);
}

// Cuts to the state without a fade and leaves the parameters as they are. An empty name means the
// default state; an unknown one is reported and changes nothing.
void Animator::Play(std::string_view stateName) {
    const int state = stateName.empty() ? _controller->defaultState : _controller->FindState(stateName);
    if (state < 0) {
        Errors::Report(Object().Path() + " (" + _controller->name + ") has no state \"" + std::string{stateName} +
                       "\"");
        return;
    }
    ++_changes;
    // If an exit behaviour itself calls Play or resets the animator, the number moves on, and that
    // later request wins over this one.
    const unsigned generation = ++_generation;
    if (_entered) {
        for (auto& behaviour : _behaviours[_current.state]) {
            Errors::Guard([&] { behaviour->OnStateExit(*this); });
            if (_generation != generation) return;  // an exit reset the animator
        }
    }
    _current = Playing{state};
    _fading.clear();
    _fadeProgress = 1;
    _fadeSeconds = 0;
    _rootDelta = Vec3{0};
    EnterCurrent();
}

void Animator::ResetState() {
    ++_changes;
    for (std::size_t i = 0; i < _values.size(); ++i) _values[i] = _controller->parameters[i].defaultValue;
    _current = Playing{_controller->defaultState};
    _fading.clear();
    _fadeProgress = 1;
    _fadeSeconds = 0;
    _entered = false;
    _rootDelta = Vec3{0};
    // Makes a loop over behaviours or events that is under way stop once the callback that led
    // here returns.
    ++_generation;
}

void Animator::EnterCurrent() {
    // Set before the calls, so that a behaviour which switches state from its enter step still has
    // the exit behaviours run.
    _entered = true;
    const unsigned generation = _generation;
    for (auto& behaviour : _behaviours[_current.state]) {
        Errors::Guard([&] { behaviour->OnStateEnter(*this); });
        if (_generation != generation) return;
    }
}

// Bools and triggers are stored as floats like the numbers, with 0 as false.
bool Animator::Holds(const TransitionCondition& condition) const {
    using Test = TransitionCondition::Test;
    const float value = _values[condition.parameter];
    switch (condition.test) {
        case Test::IsTrue: return value != 0;
        case Test::IsFalse: return value == 0;
        case Test::Equal: return value == condition.value;
        case Test::NotEqual: return value != condition.value;
        case Test::Greater: return value > condition.value;
        case Test::Less: return value < condition.value;
        case Test::GreaterOrEqual: return value >= condition.value;
        case Test::LessOrEqual: return value <= condition.value;
    }
    return false;
}

// The first transition that passes wins, so their order in the controller is their priority. A
// negative `from` means any state and a negative `exitTime` means no wait. A transition without
// conditions passes as soon as its exit time is reached.
const AnimatorTransition* Animator::ChooseTransition() const {
    for (const AnimatorTransition& transition : _controller->transitions) {
        if (transition.from >= 0 && transition.from != _current.state) continue;
        // From any state into the state that plays only on a trigger, which restarts it.
        if (transition.from < 0 && transition.to == _current.state && !transition.usesTrigger) continue;
        // The time includes finished cycles, so an exit time of 0.9 is also met at 1.2, not just
        // in the last tenth of a cycle.
        if (transition.exitTime >= 0 && NormalizedTime() < transition.exitTime) continue;
        if (std::all_of(transition.conditions.begin(), transition.conditions.end(),
                        [&](const TransitionCondition& condition) { return Holds(condition); })) {
            return &transition;
        }
    }
    return nullptr;
}

void Animator::Begin(const AnimatorTransition& transition) {
    // Only the triggers of the transition taken are used up; others stay set for a later one. They
    // are cleared before the exit behaviours run, so a trigger set by one of those survives.
    for (const TransitionCondition& condition : transition.conditions) {
        if (_controller->parameters[condition.parameter].kind == ParameterKind::Trigger) {
            _values[condition.parameter] = 0;
        }
    }
    const unsigned generation = ++_generation;
    for (auto& behaviour : _behaviours[_current.state]) {
        Errors::Guard([&] { behaviour->OnStateExit(*this); });
        if (_generation != generation) return;  // an exit reset the animator
    }
    if (transition.fadeSeconds > 0) {
        // Freezes the weights as they show now, so that an interrupted fade does not jump. Halfway
        // from A to B, a transition to C leaves A at 0.5 and B at 0.5; once C has reached 0.25,
        // both count 0.375. Outside a fade the progress is 1, and the state being left gets the
        // full weight.
        for (Playing& fading : _fading) fading.weight *= 1 - _fadeProgress;
        Playing left = _current;
        left.weight = _fadeProgress;
        _fading.push_back(left);
        std::erase_if(_fading, [](const Playing& fading) { return fading.weight < kLeastWeight; });
        // The list grows by one state a transition, so dropping the oldest one is enough.
        if (_fading.size() > kMostFading) _fading.erase(_fading.begin());
        _fadeProgress = 0;
        _fadeSeconds = transition.fadeSeconds;
    } else {
        _fading.clear();
        _fadeProgress = 1;
    }
    _current = Playing{transition.to};
    _entered = false;
    EnterCurrent();
}

// A negative product becomes 0: the state stands still instead of playing backwards.
float Animator::StateSpeed(int state) const {
    const AnimatorState& data = _controller->states[state];
    const float factor = data.speedParameter < 0 ? 1 : _values[data.speedParameter];
    return std::max(data.speed * factor, 0.f);
}

// Gives the motions' weights, which sum to 1 with at most two above zero. The state needs at least
// one motion, and the thresholds must ascend. With a single motion the blend parameter is not
// read.
Animator::Weights Animator::WeightsOf(const AnimatorState& state) const {
    Weights weights{};
    const std::vector<StateMotion>& motions = state.motions;
    const int last = static_cast<int>(motions.size()) - 1;
    if (last == 0) {
        weights[0] = 1;
        return weights;
    }
    const float at = _values[state.blendParameter];
    // Written as a negation so that a NaN parameter also lands on the first motion instead of
    // running through the search below.
    if (!(at > motions.front().threshold)) {
        weights[0] = 1;
    } else if (at >= motions.back().threshold) {
        weights[last] = 1;
    } else {
        // The parameter is below the last threshold here, so the search ends inside the list, and
        // the two thresholds it finds differ, so the division is sound. With thresholds 0, 2 and 6
        // and a value of 3, the share is (3 - 2) / (6 - 2) = 0.25, giving weights 0, 0.75 and
        // 0.25.
        int i = 0;
        while (at >= motions[i + 1].threshold) ++i;
        const float share = (at - motions[i].threshold) / (motions[i + 1].threshold - motions[i].threshold);
        weights[i] = 1 - share;
        weights[i + 1] = share;
    }
    return weights;
}

void Animator::FireBetween(const AnimationClip& clip, float from, float to, bool includeEnd) {
    const unsigned generation = _generation;
    for (const ClipEvent& event : clip.events) {
        const float at = event.time / clip.length;
        if (at < from) continue;
        if (at > to || (at == to && !includeEnd)) break;
        AnimationEvents::Deliver(Object(), {event.function, event.intValue, event.floatValue, event.text});
        if (_generation != generation) return;
    }
}

// Moves one state on by `seconds`, which already include its speed. Returns false when a listener
// replaced the state meanwhile; the caller must then leave the rest of its step undone.
bool Animator::Play(Playing& playing, float seconds, bool fire) {
    const AnimatorState& state = _controller->states[playing.state];
    const Weights weights = WeightsOf(state);
    // Blended clips keep in step: a cycle lasts their weighted length, and the events are those of the clip that
    // counts most.
    float length = 0;
    // Equal weights keep the earlier motion, so exactly one clip supplies the events.
    int leading = 0;
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        // Clips of 1 s and 2 s at weights 0.75 and 0.25 share a cycle of 1.25 s.
        length += weights[i] * state.motions[i].clip->length;
        if (weights[i] > weights[leading]) leading = static_cast<int>(i);
    }
    const AnimationClip& events = *state.motions[leading].clip;
    float left = seconds / length;  // in cycles
    const unsigned generation = _generation;
    // Events in [from, to): an event on a loop's seam fires once, at the start of the next cycle.
    for (int loops = 0; left > 0 && loops < kMostLoopsAStep; ++loops) {
        const float from = playing.phase;
        const float to = from + left;
        if (!state.loop) {
            if (playing.ended) return true;
            // The step that reaches the end includes it, so an event at the very end of the clip
            // still fires. `ended` then keeps later steps from firing it again.
            playing.ended = to >= 1;
            playing.phase = std::min(to, 1.f);
            if (fire) FireBetween(events, from, playing.phase, playing.ended);
            return _generation == generation;
        }
        if (to < 1) {
            playing.phase = to;
            if (fire) FireBetween(events, from, to, false);
            return _generation == generation;
        }
        // Carries the remainder into the next cycle: from phase 0.5 with 2.6 cycles left, three
        // wraps follow and the phase ends at 0.1. Phase and count are updated before the events
        // fire, so a listener that asks for the time sees the new cycle.
        left = to - 1;
        playing.phase = 0;
        ++playing.cycles;
        if (fire) {
            FireBetween(events, from, 1, false);
            if (_generation != generation) return false;
        }
    }
    return _generation == generation;
}

// Both copies must be of the same state, before and after one step; the difference in `cycles`
// gives the number of wraps. `moves` is set when a clip with root motion counts, even if its
// travel is zero, and is never cleared here.
Vec3 Animator::RootTravel(const Playing& before, const Playing& after, bool& moves) const {
    const AnimatorState& state = _controller->states[after.state];
    const Weights weights = WeightsOf(state);
    Vec3 travel{0};
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        const AnimationClip& clip = *state.motions[i].clip;
        if (weights[i] <= 0 || !clip.HasRootMotion()) continue;
        moves = true;
        travel += clip.RootMotionBetween(before.phase * clip.length, after.phase * clip.length,
                                         after.cycles - before.cycles) *
                  weights[i];
    }
    return travel;
}

void Animator::Advance(float seconds) {
    ++_changes;
    _rootDelta = Vec3{0};
    if (!_entered) {
        const unsigned generation = _generation;
        EnterCurrent();
        if (_generation != generation) return;
    }
    if (const AnimatorTransition* transition = ChooseTransition()) {
        // Begin raises the generation once itself; a number beyond that means a behaviour replaced
        // the state during the transition.
        const unsigned generation = _generation + 1;
        Begin(*transition);
        if (_generation != generation) return;
    }
    const float paced = std::max(seconds, 0.f) * _speed;

    // Root motion is the weighted travel of every state that shows.
    Vec3 travel{0};
    bool moves = false;
    const auto play = [&](Playing& playing, float weight, bool fire) {
        const Playing before = playing;
        const bool kept = Play(playing, paced * StateSpeed(playing.state), fire);
        if (kept) travel += RootTravel(before, playing, moves) * weight;
        return kept;
    };
    // Fades run on the animator's pace but not on the state's own speed: 0.05 s of a 0.2 s fade
    // adds 0.25.
    const float fadeStep = _fadeSeconds > 0 ? paced / _fadeSeconds : 1;
    // Kept in a local until the current state has played, so that a listener which resets the
    // animator does not have its fade progress overwritten.
    const float nextProgress = _fading.empty() ? 1 : std::min(_fadeProgress + fadeStep, 1.f);
    // States being left fire no events, so no callback can change `_fading` during this loop.
    for (Playing& fading : _fading) play(fading, fading.weight * (1 - nextProgress), false);
    const unsigned generation = _generation;
    // After a replacement the travel gathered so far belongs to states that no longer play, so it
    // is dropped.
    if (!play(_current, nextProgress, true)) return;
    _fadeProgress = nextProgress;
    if (_fadeProgress >= 1) _fading.clear();
    if (moves) ApplyRootMotion(travel);

    for (auto& behaviour : _behaviours[_current.state]) {
        Errors::Guard([&] { behaviour->OnStateUpdate(*this); });
        if (_generation != generation) return;
    }
}

// Scales the model-space travel, then turns it by the object's rotation: 1.5 forward at scale 2
// becomes 3 along the object's forward. `_rootDelta` is recorded even when nothing takes it.
void Animator::ApplyRootMotion(Vec3 localDelta) {
    SceneObject& object = Object();
    _rootDelta = object.Rotation() * (object.Scale() * localDelta);
    // A receiver on the object comes before one on its parent, and either takes the motion
    // whatever `_applyRootMotion` says. That flag matters only when there is no receiver.
    RootMotionReceiver* receiver = object.Find<RootMotionReceiver>();
    if (!receiver && object.Parent()) receiver = object.Parent()->Find<RootMotionReceiver>();
    if (receiver) {
        receiver->TakeRootMotion(_rootDelta, kNoRotation);
    } else if (_applyRootMotion) {
        object.SetPosition(object.Position() + _rootDelta);
    }
}

void Animator::SetModel(const ModelData& model) {
    if (_model != &model) BindModel(model);
}

// Looks up part names once, so that sampling works with indices. A list in `_trackParts` runs
// parallel to its clip's tracks, with a negative entry for a part the model lacks, which
// SampleClip skips. A clip used by several states is bound and reported once.
void Animator::BindModel(const ModelData& model) {
    ++_changes;
    _model = &model;
    _trackParts.clear();
    for (const AnimatorState& state : _controller->states) {
        for (const StateMotion& motion : state.motions) {
            if (_trackParts.contains(motion.clip)) continue;
            std::vector<int>& parts = _trackParts[motion.clip];
            for (const ClipTrack& track : motion.clip->tracks) {
                parts.push_back(model.Find(track.part));
                if (parts.back() < 0) {
                    Errors::Report("the clip " + motion.clip->name + " moves the part \"" + track.part +
                                   "\", which the model " + model.name + " does not have");
                }
            }
        }
    }
}

// Needs a bound model, since `at` throws for a clip that is not in the table. Only parts with keys
// are written, starting from the model's own rest pose; the others keep what `poses` already
// holds.
void Animator::SampleClip(const AnimationClip& clip, float time, std::span<PartPose> poses) const {
    const std::vector<int>& parts = _trackParts.at(&clip);
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const int part = parts[i];
        if (part < 0) continue;
        const ClipTrack& track = clip.tracks[i];
        const ModelPart& rest = _model->parts[part];
        if (!track.rotation.empty()) {
            poses[part].rotation = rest.rotation * Euler(SampleKeys(track.rotation, time, track.interpolation));
        }
        if (!track.position.empty()) {
            poses[part].position = rest.position + SampleKeys(track.position, time, track.interpolation);
        }
    }
}

namespace {

// Blends `layer` into `poses` by `share`, the layer's part of the weight so far.
void BlendInto(std::span<PartPose> poses, std::span<const PartPose> layer, float share) {
    // Shares of the running total add up to the wanted weights. For 0.5, 0.3 and 0.2 they are 1,
    // 0.3 / 0.8 = 0.375 and 0.2, and the first layer ends at 1 * 0.625 * 0.8 = 0.5. Scale is not
    // blended.
    for (std::size_t i = 0; i < poses.size(); ++i) {
        poses[i].position = Lerp(poses[i].position, layer[i].position, share);
        poses[i].rotation = Slerp(poses[i].rotation, layer[i].rotation, share);
    }
}

// Compares exactly, and lists of different lengths are unequal, so a cache that is still empty
// does not match a model with parts.
bool SamePose(std::span<const PartPose> a, std::span<const PartPose> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PartPose& x, const PartPose& y) {
        return x.position == y.position && x.rotation == y.rotation && x.scale == y.scale;
    });
}

}  // namespace

// `poses` must hold the rest pose on entry, because a single clip writes straight into it.
void Animator::Sample(const Playing& playing, std::span<const PartPose> rest, std::span<PartPose> poses) const {
    const AnimatorState& state = _controller->states[playing.state];
    if (state.motions.size() == 1) {
        const AnimationClip& clip = *state.motions.front().clip;
        SampleClip(clip, playing.phase * clip.length, poses);
        return;
    }
    const Weights weights = WeightsOf(state);
    std::vector<PartPose> layer(rest.size());
    float total = 0;
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        if (weights[i] <= 0) continue;
        const AnimationClip& clip = *state.motions[i].clip;
        // Starting again from rest keeps one clip's parts out of the next layer; a part that a
        // clip does not move blends towards its rest.
        std::copy(rest.begin(), rest.end(), layer.begin());
        SampleClip(clip, playing.phase * clip.length, layer);
        total += weights[i];
        BlendInto(poses, layer, weights[i] / total);
    }
}

// The reach is solved after the cached part, because its target can move while the animator itself
// is unchanged.
void Animator::EvaluatePose(const ModelData& model, std::span<PartPose> poses) {
    SampledPose(model, poses);
    ApplyIK(model, poses);
}

void Animator::SampledPose(const ModelData& model, std::span<PartPose> poses) {
    SetModel(model);
    // The incoming `poses` are the rest pose and part of the key, as a caller may pass other
    // values for the same model.
    if (_cache.changes == _changes && _cache.model == &model && SamePose(_cache.rest, poses)) {
        std::copy(_cache.sampled.begin(), _cache.sampled.end(), poses.begin());
        return;
    }
    const std::vector<PartPose> rest(poses.begin(), poses.end());
    if (_fading.empty()) {
        Sample(_current, rest, poses);
    } else {
        // Blend one state after another, each by its share of the weight so far.
        std::vector<PartPose> layer(rest.size());
        // Dividing by the running total keeps the blend whole even when Begin dropped a state and
        // the weights sum to less than 1.
        float total = 0;
        const auto blend = [&](const Playing& playing, float weight) {
            if (weight <= 0) return;
            std::copy(rest.begin(), rest.end(), layer.begin());
            Sample(playing, rest, layer);
            total += weight;
            BlendInto(poses, layer, weight / total);
        };
        for (const Playing& fading : _fading) blend(fading, fading.weight * (1 - _fadeProgress));
        blend(_current, _fadeProgress);
    }
    _cache.changes = _changes;
    _cache.model = &model;
    _cache.rest = rest;
    _cache.sampled.assign(poses.begin(), poses.end());
}

// Climbs from the part to the root, counting the upper arm itself as under the arm. If the model
// lacks that arm, the index is negative and nothing matches.
bool Animator::UnderReachingArm(int part) const {
    const BodyIK* ik = Object().Find<BodyIK>();
    if (!ik) return false;
    const int arm = _model->Find(ik->_upperArm);
    for (int at = part; at >= 0; at = _model->parts[static_cast<std::size_t>(at)].parent) {
        if (at == arm) return true;
    }
    return false;
}

// A snapshot of what the reach depends on, to compare with the cached one. The target's pose
// version shows that it moved; without an active hand the snapshot is empty.
Animator::Reach Animator::CurrentReach() const {
    const BodyIK* ik = Object().Find<BodyIK>();
    if (!ik || !ik->LeftHand().IsActive()) return {};
    const IKEffector& hand = ik->LeftHand();
    return {hand.target.Get(), hand.target->PoseVersion(), hand.positionWeight, hand.rotationWeight};
}

void Animator::ApplyIK(const ModelData& model, std::span<PartPose> poses) {
    BodyIK* ik = Object().Find<BodyIK>();
    if (!ik || !ik->LeftHand().IsActive()) return;
    // The three parts must be direct parent and child, as the solver bends exactly two bones. The
    // index checks come first, so a missing part is not used to look up a parent.
    const TwoBoneChain chain{model.Find(ik->_upperArm), model.Find(ik->_forearm), model.Find(ik->_hand)};
    if (chain.upper < 0 || chain.lower < 0 || chain.end < 0 || model.parts[chain.lower].parent != chain.upper ||
        model.parts[chain.end].parent != chain.lower) {
        Errors::Report(Object().Path() + ": the model " + model.name + " has no arm chain " + ik->_upperArm + " > " +
                       ik->_forearm + " > " + ik->_hand + " for reaching");
        // Gives the reach up, so that the same report does not return with the next pose.
        ik->ClearLeftHand();
        return;
    }
    const IKEffector& hand = ik->LeftHand();
    const JointPose root{Object().Position(), Object().Rotation(), Object().Scale()};
    // A straight arm bends with its hand going forward and its elbow back.
    SolveTwoBone(model, poses, root, chain, hand.target->Position(), hand.target->Rotation(), hand.positionWeight,
                 hand.rotationWeight, root.rotation * -kRight);
}

// Throws without a model or for an unknown part. Otherwise it answers from the cached world poses,
// so that asking for several joints in a frame evaluates the pose once.
JointPose Animator::JointWorldPose(std::string_view part) {
    if (!_model) throw std::logic_error("the animator of " + Object().Path() + " has no model");
    const int index = _model->Find(part);
    if (index < 0)
        throw std::invalid_argument("the model " + _model->name + " has no part \"" + std::string{part} + "\"");
    const std::uint32_t objectPose = Object().PoseVersion();
    const Reach reach = CurrentReach();
    // Only the reaching arm and what hangs from it follow the grip.
    const bool followsReach = !(_cache.reach == reach) && UnderReachingArm(index);
    // When only the reach changed, a joint outside the arm is answered from the old poses.
    // `_cache.reach` then stays old as well, so a later question about the hand still recomputes.
    if (_cache.worldChanges != _changes || _cache.objectPose != objectPose || _cache.model != _model || followsReach) {
        std::vector<PartPose> pose(_model->parts.size());
        for (std::size_t i = 0; i < pose.size(); ++i) {
            const ModelPart& rest = _model->parts[i];
            pose[i] = {rest.position, rest.rotation, rest.scale};
        }
        EvaluatePose(*_model, pose);
        _cache.world.resize(_model->parts.size());
        ComputeWorldPoses(*_model, pose, {Object().Position(), Object().Rotation(), Object().Scale()}, _cache.world);
        _cache.worldChanges = _changes;
        _cache.objectPose = objectPose;
        _cache.reach = reach;
    }
    return _cache.world[static_cast<std::size_t>(index)];
}

namespace Animation {

void Step() {
    const float seconds = Time::Delta();
    // Works on a copy, because callbacks may enable, disable or destroy animators while the loop
    // runs. A destroyed one then yields null and a disabled one is not running, so both are passed
    // over.
    std::vector<Ref<Animator>> running(Running().begin(), Running().end());
    for (const Ref<Animator>& animator : running) {
        if (Animator* live = animator.Get(); live && live->IsRunning()) {
            Errors::Guard([&] { live->Advance(seconds); });
        }
    }
}

// Animators that still live are not destroyed, but they are no longer stepped until they are
// enabled again.
void Clear() { Running().clear(); }

}  // namespace Animation
