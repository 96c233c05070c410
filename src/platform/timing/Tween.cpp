#include "platform/timing/Tween.h"

#include <cmath>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/timing/Time.h"

// Sums of float frame times fall a hair short of a round number of seconds; so much short still counts as there.
constexpr double kTimeTolerance = 1e-6;

/// A running animation or delayed call. It takes its starting values when it begins, then shows the value of its own
/// clock on every step.
struct TweenState {
    virtual ~TweenState() = default;

    /// Takes the starting values.
    virtual void Begin() {}
    /// Shows the eased share of the way, which may overshoot 0 or 1.
    virtual void Apply(float /*eased*/) {}
    /// Shows exactly the start or the end.
    virtual void ApplyExact(bool /*atEnd*/) {}
    /// Moves its clock on by `seconds`; true once it has ended on its own.
    virtual bool Advance(float seconds);
    /// Jumps to where it ends.
    virtual void JumpToEnd();
    /// Sets its clock back to its start, as a sequence that plays it again does.
    virtual void Restart() {}

    bool OwnersAlive() const {
        for (const Life& link : links) {
            if (!link.IsAlive()) return false;
        }
        return true;
    }
    bool IsForever() const { return loops == kForever; }
    /// Seconds from its start to its end after the delay; for endless loops, one pass.
    virtual float Span() const { return duration * static_cast<float>(IsForever() ? 1 : std::max(1, loops)); }
    /// Shows the value at `time` seconds after the delay, within `Span`.
    virtual void Evaluate(float time);
    bool EndsAtTarget() const { return kind == LoopKind::Restart || IsForever() || std::max(1, loops) % 2 == 1; }
    /// Runs the completion and the kill callbacks.
    void Finish();
    /// Takes what is left of the delay out of `step`; false while the delay lasts.
    bool PassDelay(double& step) {
        if (delayLeft <= 0) return true;
        delayLeft -= step;
        if (delayLeft > kTimeTolerance) return false;
        step = std::max(0.0, -delayLeft);
        delayLeft = 0;
        return true;
    }

    std::vector<Life> links;
    /// The object whose scene it belongs to, if its owner is an object or a component; valid while the owner lives.
    const SceneObject* place = nullptr;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopKind kind = LoopKind::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    std::int64_t createdFrame = 0;
    double delayLeft = 0;
    double time = 0;  // seconds since it began, after the delay
    bool begun = false;
    bool ended = false;
    bool inSequence = false;
};

namespace {

struct Registry {
    std::vector<std::shared_ptr<TweenState>> running;
    bool stepping = false;
    std::uint32_t shakeSeed = 0;

    Registry() { running.reserve(1000); }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

template <class State>
std::shared_ptr<State> Start(const Tracked& owner, float seconds) {
    auto state = std::make_shared<State>();
    state->links.push_back(owner.GetLife());
    if (const auto* object = dynamic_cast<const SceneObject*>(&owner)) {
        state->place = object;
    } else if (const auto* component = dynamic_cast<const Component*>(&owner)) {
        state->place = &component->Object();
    }
    state->duration = std::max(0.f, seconds);
    state->createdFrame = Time::Frame();
    TheRegistry().running.push_back(state);
    return state;
}

/// A float between two values, or from what `read` gives when it begins.
struct ValueTween : TweenState {
    std::function<float()> read;
    std::function<void(float)> apply;
    float from = 0;
    float to = 0;

    void Begin() override {
        if (read) from = read();
    }
    void Apply(float eased) override { apply(from + (to - from) * eased); }
    void ApplyExact(bool atEnd) override { apply(atEnd ? to : from); }
};

enum class Channel { Position, LocalPosition, LocalScale };

Vec3 Read(const SceneObject& object, Channel channel) {
    switch (channel) {
        case Channel::Position: return object.Position();
        case Channel::LocalPosition: return object.LocalPosition();
        case Channel::LocalScale: return object.LocalScale();
    }
    return Vec3{0};
}

/// Writes the axes in `mask` and leaves the others as they are, so that tweens on different axes can share an object.
void Write(SceneObject& object, Channel channel, Vec3 value, Vec3 mask) {
    const Vec3 now = Read(object, channel);
    const Vec3 mixed{mask.x != 0 ? value.x : now.x, mask.y != 0 ? value.y : now.y, mask.z != 0 ? value.z : now.z};
    switch (channel) {
        case Channel::Position: object.SetPosition(mixed); break;
        case Channel::LocalPosition: object.SetLocalPosition(mixed); break;
        case Channel::LocalScale: object.SetLocalScale(mixed); break;
    }
}

struct VectorTween : TweenState {
    SceneObject* object = nullptr;
    Channel channel = Channel::Position;
    Vec3 mask{1};
    Vec3 from{0};
    Vec3 to{0};
    float speed = 0;  // metres a second; when set, the duration follows from the distance when it begins

    void Begin() override {
        from = Read(*object, channel);
        if (speed > 0 && !inSequence) duration = Distance(from * mask, to * mask) / speed;
    }
    void Apply(float eased) override { Write(*object, channel, from + (to - from) * eased, mask); }
    void ApplyExact(bool atEnd) override { Write(*object, channel, atEnd ? to : from, mask); }
};

struct RotationTween : TweenState {
    SceneObject* object = nullptr;
    bool local = false;
    bool faceTarget = false;  // turns to face `point`, found when it begins
    Vec3 point{0};
    Quat from = kNoRotation;
    Quat to = kNoRotation;

    void Begin() override {
        from = local ? object->LocalRotation() : object->Rotation();
        if (faceTarget) {
            const Vec3 direction = Flat(point - object->Position());
            to = Length(direction) > 0 ? LookRotation(direction) : from;
        }
    }
    void Set(Quat rotation) {
        if (local) {
            object->SetLocalRotation(rotation);
        } else {
            object->SetRotation(rotation);
        }
    }
    void Apply(float eased) override { Set(Slerp(from, to, eased)); }
    void ApplyExact(bool atEnd) override { Set(atEnd ? to : from); }
};

/// The number of swings out and back in a wobble of `seconds`, at least one.
int SwingsOf(int vibrato, float seconds) {
    return std::max(1, static_cast<int>(std::lround(2.f * static_cast<float>(std::max(0, vibrato)) * seconds)));
}

struct PunchTween : TweenState {
    SceneObject* object = nullptr;
    Channel channel = Channel::LocalPosition;
    Vec3 offset{0};
    int swings = 1;
    float elasticity = 1;
    Vec3 start{0};

    void Begin() override { start = Read(*object, channel); }
    void Apply(float share) override {
        // Half a wave per swing, dying away; the swings through to the other side are scaled by the elasticity.
        float wave = std::sin(kPi * static_cast<float>(swings) * Clamp01(share));
        if (wave < 0) wave *= Clamp01(elasticity);
        Write(*object, channel, start + offset * (wave * (1 - Clamp01(share))), Vec3{1});
    }
    void ApplyExact(bool) override { Write(*object, channel, start, Vec3{1}); }
};

// A repeatable number from -1 to 1 for the `index`th corner of a shake.
float Noise(std::uint32_t seed, std::uint32_t index) {
    std::uint32_t x = seed * 0x9E3779B9u ^ (index + 0x7F4A7C15u) * 0x85EBCA6Bu;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 23) - 1.f;
}

struct ShakeTween : TweenState {
    SceneObject* object = nullptr;
    Vec3 degrees{0};
    int swings = 1;
    std::uint32_t seed = 0;
    Quat start = kNoRotation;

    Vec3 Corner(int index) const {
        // The first and last corner are the start; the others shrink toward the end.
        if (index <= 0 || index >= swings) return Vec3{0};
        const float fade = 1 - static_cast<float>(index) / static_cast<float>(swings);
        const auto at = static_cast<std::uint32_t>(index) * 3;
        return Vec3{Noise(seed, at), Noise(seed, at + 1), Noise(seed, at + 2)} * degrees * fade;
    }
    void Begin() override { start = object->LocalRotation(); }
    void Apply(float share) override {
        const float along = Clamp01(share) * static_cast<float>(swings);
        const int index = std::min(swings - 1, static_cast<int>(along));
        const float within = along - static_cast<float>(index);
        const float smooth = within * within * (3 - 2 * within);
        object->SetLocalRotation(start * Euler(Lerp(Corner(index), Corner(index + 1), smooth)));
    }
    void ApplyExact(bool) override { object->SetLocalRotation(start); }
};

/// Tweens and calls on one clock. Each tween's place on it is where its delay begins.
struct SequenceState : TweenState {
    struct Entry {
        std::shared_ptr<TweenState> tween;  // or a call
        std::function<void()> call;
        float start = 0;
        bool done = false;

        float End() const { return tween ? start + tween->delay + tween->Span() : start; }
    };

    std::vector<Entry> entries;
    float lastStart = 0;
    double position = 0;  // within the pass
    int pass = 0;
    double elapsed = 0;  // over all passes

    SequenceState() { ease = Ease::Linear; }

    float Length() const {
        float length = 0;
        for (const Entry& entry : entries) length = std::max(length, entry.End());
        return length;
    }
    bool Backward() const { return kind == LoopKind::BackAndForth && pass % 2 == 1; }

    /// Plays the entries forward from `position` to `to`, only those whose time lies within.
    void PlayForward(double to) {
        for (Entry& entry : entries) {
            if (entry.done || to + kTimeTolerance < entry.start) continue;
            if (!entry.tween) {
                entry.done = true;
                if (entry.call) Errors::Guard(entry.call);
                continue;
            }
            TweenState& tween = *entry.tween;
            const double local = to - entry.start - tween.delay;
            if (local + kTimeTolerance < 0) continue;
            if (!tween.OwnersAlive()) {
                entry.done = true;
                continue;
            }
            if (!tween.begun) {
                tween.begun = true;
                tween.Begin();
            }
            const bool ends = local + kTimeTolerance >= tween.Span();
            tween.Evaluate(ends ? tween.Span() : static_cast<float>(std::max(0.0, local)));
            if (tween.onUpdate) Errors::Guard(tween.onUpdate);
            if (ends) {
                entry.done = true;
                tween.Finish();
            }
        }
        position = to;
    }

    /// Plays the entries back from `position` to `to`, the last first. Calls and completions do not run backward.
    void PlayBackward(double to) {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (!entry->tween || !entry->tween->begun || entry->start > position || entry->End() < to) continue;
            if (!entry->tween->OwnersAlive()) continue;
            TweenState& tween = *entry->tween;
            tween.Evaluate(std::clamp(static_cast<float>(to - entry->start - tween.delay), 0.f, tween.Span()));
            if (tween.onUpdate) Errors::Guard(tween.onUpdate);
        }
        position = to;
    }

    float Span() const override { return Length() * static_cast<float>(IsForever() ? 1 : std::max(1, loops)); }

    /// Inside another sequence it plays forward to where that one's clock says.
    void Evaluate(float at) override {
        if (at > elapsed) Play(at - elapsed);
    }

    void Rewind() {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            entry->done = false;
            if (!entry->tween || !entry->tween->begun || !entry->tween->OwnersAlive()) continue;
            entry->tween->Restart();
            entry->tween->Evaluate(0);
        }
        position = 0;
    }

    void Restart() override {
        Rewind();
        pass = 0;
        elapsed = 0;
    }

    bool Advance(float seconds) override {
        double left = seconds;
        if (!PassDelay(left)) return false;
        begun = true;
        const bool ends = Play(left);
        if (onUpdate) Errors::Guard(onUpdate);
        return ends;
    }

    /// Moves the clock on by `left` seconds, through as many passes as that takes; true at the end of the last.
    bool Play(double left) {
        const double length = Length();
        elapsed += left;
        for (;;) {
            const double passLeft = Backward() ? position : length - position;
            if (left + kTimeTolerance < passLeft) {
                if (Backward()) {
                    PlayBackward(position - left);
                } else {
                    PlayForward(position + left);
                }
                return false;
            }
            left = std::max(0.0, left - passLeft);
            if (Backward()) {
                PlayBackward(0);
            } else {
                PlayForward(length);
            }
            ++pass;
            if (!IsForever() && pass >= std::max(1, loops)) return true;
            if (kind == LoopKind::Restart) Rewind();
            if (!Backward()) {
                for (Entry& entry : entries) entry.done = false;
            }
            // An empty sequence that loops forever takes one pass a frame.
            if (length <= 0) return false;
        }
    }

    void JumpToEnd() override {
        if (EndsAtTarget()) {
            // Out of a pass going back, the tweens play forward to their ends once more.
            if (Backward()) {
                for (Entry& entry : entries) entry.done = false;
            }
            PlayForward(Length());
        } else {
            if (!Backward()) PlayForward(Length());
            PlayBackward(0);
        }
    }
};

}  // namespace

void TweenState::Evaluate(float at) {
    if (duration <= 0 || (!IsForever() && at >= Span())) {
        ApplyExact(EndsAtTarget());
        return;
    }
    const float passes = at / duration;
    auto pass = static_cast<long>(passes);
    float share = passes - static_cast<float>(pass);
    if (share == 0 && pass > 0) {
        // The very end of the pass before.
        --pass;
        share = 1;
    }
    const bool backward = kind == LoopKind::BackAndForth && pass % 2 == 1;
    if (share >= 1) {
        ApplyExact(!backward);
        return;
    }
    Apply(Eased(ease, backward ? 1 - share : share));
}

bool TweenState::Advance(float seconds) {
    double step = seconds;
    if (!PassDelay(step)) return false;
    if (!begun) {
        begun = true;
        Begin();
    }
    time += step;
    if (IsForever() && duration > 0) {
        // Keeps the clock small, so that an endless loop is as smooth after an hour as at first.
        const double period = duration * (kind == LoopKind::BackAndForth ? 2.0 : 1.0);
        time = std::fmod(time, period);
        if (time < kTimeTolerance || time + kTimeTolerance >= period) time = period;
    }
    const bool ends = !IsForever() && time + kTimeTolerance >= Span();
    Evaluate(ends ? Span() : static_cast<float>(time));
    if (onUpdate) Errors::Guard(onUpdate);
    return ends;
}

void TweenState::JumpToEnd() {
    if (!begun) {
        begun = true;
        Begin();
    }
    ApplyExact(EndsAtTarget());
}

void TweenState::Finish() {
    if (onComplete) Errors::Guard(onComplete);
    if (onKill && OwnersAlive()) Errors::Guard(onKill);
}

Tween Tween::SetEase(Ease ease) const {
    if (auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (auto state = _state.lock()) {
        state->delay = std::max(0.f, seconds);
        if (!state->begun) state->delayLeft = state->delay;
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    if (auto state = _state.lock()) {
        state->loops = count < 0 ? kForever : std::max(1, count);
        state->kind = kind;
    }
    return *this;
}

Tween Tween::InRealTime() const {
    if (auto state = _state.lock()) state->realTime = true;
    return *this;
}

Tween Tween::LinkTo(const Tracked& owner) const {
    if (auto state = _state.lock()) state->links.push_back(owner.GetLife());
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    if (auto state = _state.lock()) state->onUpdate = std::move(call);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    if (auto state = _state.lock()) state->onComplete = std::move(call);
    return *this;
}

Tween Tween::OnKill(std::function<void()> call) const {
    if (auto state = _state.lock()) state->onKill = std::move(call);
    return *this;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && !state->ended && state->OwnersAlive();
}

void Tween::Kill() const {
    const auto state = _state.lock();
    if (!state || state->ended || state->inSequence) return;
    state->ended = true;
    if (state->onKill && state->OwnersAlive()) Errors::Guard(state->onKill);
}

void Tween::Complete() const {
    const auto state = _state.lock();
    if (!state || state->ended || state->inSequence || !state->OwnersAlive()) return;
    state->ended = true;
    state->JumpToEnd();
    if (state->onUpdate) Errors::Guard(state->onUpdate);
    state->Finish();
}

namespace {

/// Takes a tween out of the running list into a sequence; a tween that has begun or ended stays where it is.
std::shared_ptr<TweenState> Adopt(const std::shared_ptr<TweenState>& sequence,
                                  const std::weak_ptr<TweenState>& handle) {
    auto state = handle.lock();
    if (!sequence || !state || state->begun || state->ended || state->inSequence || state == sequence) return nullptr;
    state->inSequence = true;
    // An endless tween would hold the sequence up for ever.
    if (state->IsForever()) state->loops = 1;
    return state;
}

}  // namespace

Sequence Sequence::Append(const Tween& tween) const {
    const auto sequence = std::static_pointer_cast<SequenceState>(_state.lock());
    if (auto state = Adopt(sequence, tween._state)) {
        const float start = sequence->Length();
        sequence->entries.push_back({state, {}, start});
        sequence->lastStart = start;
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto sequence = std::static_pointer_cast<SequenceState>(_state.lock());
    if (auto state = Adopt(sequence, tween._state)) sequence->entries.push_back({state, {}, sequence->lastStart});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = std::static_pointer_cast<SequenceState>(_state.lock())) {
        // An empty call holds the place, so that the length grows.
        const float start = sequence->Length();
        sequence->entries.push_back({nullptr, {}, start + std::max(0.f, seconds)});
        sequence->lastStart = start;
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> call) const {
    if (const auto sequence = std::static_pointer_cast<SequenceState>(_state.lock())) {
        const float start = sequence->Length();
        sequence->entries.push_back({nullptr, std::move(call), start});
        sequence->lastStart = start;
    }
    return *this;
}

namespace Tweens {

Tween Delay(const Tracked& owner, float seconds, std::function<void()> call) {
    auto state = Start<TweenState>(owner, seconds);
    state->onComplete = std::move(call);
    return Tween{state};
}

Sequence NewSequence(const Tracked& owner) { return Sequence{Start<SequenceState>(owner, 0)}; }

Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    auto state = Start<ValueTween>(owner, seconds);
    state->from = from;
    state->to = to;
    state->apply = std::move(apply);
    return Tween{state};
}

Tween To(const Tracked& owner, std::function<float()> read, float to, float seconds, std::function<void(float)> apply) {
    auto state = Start<ValueTween>(owner, seconds);
    state->read = std::move(read);
    state->to = to;
    state->apply = std::move(apply);
    return Tween{state};
}

namespace {

Tween MoveOn(SceneObject& object, Channel channel, Vec3 to, Vec3 mask, float seconds) {
    auto state = Start<VectorTween>(object, seconds);
    state->object = &object;
    state->channel = channel;
    state->to = to;
    state->mask = mask;
    return Tween{state};
}

Tween Turn(SceneObject& object, Quat to, float seconds, bool local) {
    auto state = Start<RotationTween>(object, seconds);
    state->object = &object;
    state->to = to;
    state->local = local;
    return Tween{state};
}

Tween Punch(SceneObject& object, Channel channel, Vec3 offset, float seconds, int vibrato, float elasticity) {
    auto state = Start<PunchTween>(object, seconds);
    state->object = &object;
    state->channel = channel;
    state->offset = offset;
    state->swings = SwingsOf(vibrato, seconds);
    state->elasticity = elasticity;
    state->ease = Ease::Linear;
    return Tween{state};
}

}  // namespace

Tween Move(SceneObject& object, Vec3 to, float seconds) {
    return MoveOn(object, Channel::Position, to, Vec3{1}, seconds);
}
Tween MoveY(SceneObject& object, float to, float seconds) {
    return MoveOn(object, Channel::Position, Vec3{0, to, 0}, kUp, seconds);
}
Tween MoveAtSpeed(SceneObject& object, Vec3 to, float metresPerSecond) {
    auto state = Start<VectorTween>(object, 0);
    state->object = &object;
    state->to = to;
    state->speed = std::max(metresPerSecond, 1e-6f);
    // Known now for a place in a sequence; found again from where it is when it begins on its own.
    state->duration = Distance(object.Position(), to) / state->speed;
    return Tween{state};
}
Tween LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return MoveOn(object, Channel::LocalPosition, to, Vec3{1}, seconds);
}
Tween LocalMoveX(SceneObject& object, float to, float seconds) {
    return MoveOn(object, Channel::LocalPosition, Vec3{to, 0, 0}, kRight, seconds);
}
Tween LocalMoveY(SceneObject& object, float to, float seconds) {
    return MoveOn(object, Channel::LocalPosition, Vec3{0, to, 0}, kUp, seconds);
}
Tween Scale(SceneObject& object, Vec3 to, float seconds) {
    return MoveOn(object, Channel::LocalScale, to, Vec3{1}, seconds);
}
Tween Rotate(SceneObject& object, Quat to, float seconds) { return Turn(object, to, seconds, false); }
Tween LocalRotate(SceneObject& object, Quat to, float seconds) { return Turn(object, to, seconds, true); }

Tween LookAt(SceneObject& object, Vec3 point, float seconds) {
    auto state = Start<RotationTween>(object, seconds);
    state->object = &object;
    state->faceTarget = true;
    state->point = point;
    return Tween{state};
}

Tween PunchPosition(SceneObject& object, Vec3 offset, float seconds, int vibrato, float elasticity) {
    return Punch(object, Channel::LocalPosition, offset, seconds, vibrato, elasticity);
}
Tween PunchScale(SceneObject& object, Vec3 offset, float seconds, int vibrato, float elasticity) {
    return Punch(object, Channel::LocalScale, offset, seconds, vibrato, elasticity);
}

Tween ShakeRotation(SceneObject& object, Vec3 degrees, float seconds, int vibrato) {
    auto state = Start<ShakeTween>(object, seconds);
    state->object = &object;
    state->degrees = degrees;
    state->swings = SwingsOf(vibrato, seconds);
    state->seed = ++TheRegistry().shakeSeed;
    state->ease = Ease::Linear;
    return Tween{state};
}

void KillAllOf(const Tracked& owner) {
    // Copied handles, since a kill callback may start or kill others.
    const auto running = TheRegistry().running;
    for (const auto& state : running) {
        const auto& links = state->links;
        if (std::find(links.begin(), links.end(), owner.GetLife()) != links.end()) Tween{state}.Kill();
    }
}

void KillAll() {
    const auto running = TheRegistry().running;
    for (const auto& state : running) Tween{state}.Kill();
}

void Step() {
    Registry& registry = TheRegistry();
    registry.stepping = true;
    const std::int64_t frame = Time::Frame();
    const float delta = Time::Delta();
    const float realDelta = Time::RealDelta();
    // Tweens started during this step wait for the next frame, so the count is taken first.
    const std::size_t count = registry.running.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& state = *registry.running[i];
        if (state.ended || state.inSequence || state.createdFrame >= frame) continue;
        if (!state.OwnersAlive()) {
            state.ended = true;
            continue;
        }
        // A scene that is being switched away from stands still until it is gone.
        if (state.place && Scenes::IsLeaving(*state.place)) continue;
        bool ends = false;
        try {
            ends = state.Advance(state.realTime ? realDelta : delta);
        } catch (const std::exception&) {
            // A tween that fails once would fail on every frame: it is ended, and the fault reported once.
            state.ended = true;
            Errors::ReportCurrent();
            continue;
        }
        if (ends) {
            state.ended = true;
            state.Finish();
        }
    }
    registry.stepping = false;
    std::erase_if(registry.running, [](const auto& state) { return state->ended || state->inSequence; });
}

void Clear() {
    Registry& registry = TheRegistry();
    registry.shakeSeed = 0;  // a new run shakes as the first did
    for (const auto& state : registry.running) state->ended = true;
    if (!registry.stepping) registry.running.clear();
}

}  // namespace Tweens
