/*
 * Drives the tween system by hand, without the engine, in frames of chosen length. Frame keeps the
 * order of clock, game code, tweens, so a tween made in the update part must not move until the
 * next call. Record and Note build callbacks that append to _values and _calls, and many tests
 * compare these lists with what should have happened, and in which order. Tweens and the time
 * scale are shared by the tests, so the fixture resets them before and after each one. The
 * replaced global operator new counts allocations for the test that a steady run makes none.
 */
#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/timing/Time.h"
#include "platform/timing/Tween.h"

// Counts every allocation of the program, so that a test can show that a stretch of frames makes none. The address
// sanitizer brings its own allocator, and there the count is not kept.
namespace {
// Atomic, as another thread may allocate too; its constant initialisation makes it usable by
// allocations that run before main.
std::atomic<long> gAllocations{0};
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
    ++gAllocations;
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
// Must be replaced together with new, since memory from malloc has to go back through free; the
// sized form below does the same.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
constexpr bool kCountsAllocations = true;
#else
constexpr bool kCountsAllocations = false;
#endif

namespace {

class Owner : public Tracked {};

/// Frames of the engine's order: the clock, what the game does in its updates, then the tweens.
class Tweening : public testing::Test {
protected:
    Tweening() {
        Tweens::Clear();
        Time::Reset();
        Time::SetScale(1);
        Frame(0);  // any frame before the tests' own
    }
    ~Tweening() override {
        // Comes before the members are destroyed, as the callbacks of tweens that still run refer
        // to this fixture and its lists.
        Tweens::Clear();
        Time::SetScale(1);
    }

    void Frame(float seconds, const std::function<void()>& update = {}) {
        Time::BeginFrame(seconds);
        // An empty std::function throws when called, and plain frames pass none.
        if (update) update();
        Tweens::Step();
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    /// Frames of a sixteenth of a second, which add up without rounding, for `seconds`.
    void Play(float seconds) { Frames(static_cast<int>(seconds * 16), 1.f / 16); }

    Owner _owner;
    std::vector<float> _values;
    std::vector<std::string> _calls;
    std::function<void(float)> Record() {
        return [this](float value) { _values.push_back(value); };
    }
    std::function<void()> Note(std::string what) {
        // The text is captured by copy, as the callback outlives this call.
        return [this, what] { _calls.push_back(what); };
    }
};

TEST_F(Tweening, BeginsWithTheNextFrameAndEndsExactlyOnItsTarget) {
    Tween tween;
    Frame(0.0625f, [&] { tween = Tweens::Value(_owner, 0.1f, 0.3f, 1, Record()).OnComplete(Note("complete")); });
    EXPECT_TRUE(_values.empty()) << "nothing moves in the frame it is made";
    EXPECT_TRUE(tween.IsActive());

    Play(0.5f);
    ASSERT_EQ(_values.size(), 8u);
    // Eight frames of 1/16 are half of the second. Quadratic out then gives 1 - 0.5 * 0.5 = 0.75
    // of the way from 0.1 to 0.3, which is 0.25.
    EXPECT_FLOAT_EQ(_values.back(), 0.1f + 0.2f * 0.75f) << "the default easing is quadratic out";
    for (int i = 0; i < 14; ++i) Frame(1.f / 30);
    EXPECT_TRUE(_calls.empty());
    Frame(1.f / 30);
    // The fifteenth frame of 1/30 brings the sum to 1 only within rounding, so one more frame
    // makes sure that the end is reached.
    Frame(0.1f);
    EXPECT_EQ(_values.back(), 0.3f) << "exactly, not nearly";
    EXPECT_EQ(_calls, std::vector<std::string>{"complete"});
    EXPECT_FALSE(tween.IsActive());
    const auto count = _values.size();
    Frame(0.1f);
    EXPECT_EQ(_values.size(), count) << "an ended tween is left alone";
    for (std::size_t i = 1; i < _values.size(); ++i) EXPECT_GE(_values[i], _values[i - 1]);
}

TEST_F(Tweening, ADelayOfZeroEndsNextFrameAndNeverInline) {
    Frame(0.125f, [&] {
        Tweens::Delay(_owner, 0, Note("zero"));
        Tweens::Delay(_owner, 0.5f, Note("half"));
        EXPECT_TRUE(_calls.empty());
    });
    EXPECT_TRUE(_calls.empty());
    Frame(0.125f);
    EXPECT_EQ(_calls, std::vector<std::string>{"zero"});
    // A frame counts as a tenth of a second at most, so 0.125 is taken as 0.1: four frames make
    // 0.4 and only the fifth reaches 0.5.
    Frames(3, 0.125f);
    EXPECT_EQ(_calls.size(), 1u);
    Frame(0.125f);
    EXPECT_EQ(_calls, (std::vector<std::string>{"zero", "half"}));
}

TEST_F(Tweening, ADelayMadeByACompletionWaitsForTheNextFrameToo) {
    Tweens::Delay(_owner, 0, [&] {
        _calls.push_back("first");
        Tweens::Delay(_owner, 0, Note("second"));
    });
    // The delay made inside this step must not run in it, or a chain of zero delays could keep a
    // single frame from ending.
    Frame(0.1f);
    EXPECT_EQ(_calls, std::vector<std::string>{"first"});
    Frame(0.1f);
    EXPECT_EQ(_calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Tweening, AKilledOneNeverCompletesButItsKillCallbackRunsAtOnce) {
    Tween killed = Tweens::Value(_owner, 0, 1, 1, Record()).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frame(0.1f);
    killed.Kill();
    EXPECT_EQ(_calls, std::vector<std::string>{"kill"});
    // A second kill through the same handle finds nothing to end and must not call back again.
    killed.Kill();
    Frames(20, 0.1f);
    EXPECT_EQ(_calls, std::vector<std::string>{"kill"});
    EXPECT_EQ(_values.size(), 1u);

    _calls.clear();
    Tweens::Delay(_owner, 0.2f, Note("complete")).OnKill(Note("kill"));
    Frames(3, 0.1f);
    EXPECT_EQ(_calls, (std::vector<std::string>{"complete", "kill"})) << "an end on its own kills after completing";
}

TEST_F(Tweening, OneLinkedToADestroyedOwnerEndsWithoutAWord) {
    auto owner = std::make_unique<Owner>();
    Owner other;
    Tween tween = Tweens::Value(*owner, 0, 1, 1, Record()).OnComplete(Note("complete")).OnKill(Note("kill"));
    // Owned by one object and linked to another: the end of the linked one is enough to end it.
    Tween linked = Tweens::Delay(other, 0.5f, Note("linked")).LinkTo(*owner);
    Frame(0.1f);
    owner.reset();
    // Both are over as soon as the owner is gone, before another frame runs.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(linked.IsActive());
    Frames(20, 0.1f);
    EXPECT_TRUE(_calls.empty());
    EXPECT_EQ(_values.size(), 1u);
    tween.Kill();
    tween.Complete();
    EXPECT_TRUE(_calls.empty());
}

TEST_F(Tweening, CompleteJumpsToTheEndAndCompletesNow) {
    Tween tween = Tweens::Value(_owner, 2, 4, 10, Record()).SetDelay(5).OnComplete(Note("complete"));
    Frame(0.1f);
    // It is still in its 5 second delay, so no value has been written yet and the only one is the
    // target.
    tween.Complete();
    EXPECT_EQ(_values, std::vector<float>{4});
    EXPECT_EQ(_calls, std::vector<std::string>{"complete"});
    tween.Complete();
    Frame(0.1f);
    EXPECT_EQ(_calls.size(), 1u);
}

TEST_F(Tweening, LoopsRestartOrGoBackAndForthAndEndOnTheirLastPass) {
    struct Case {
        int loops;
        LoopKind kind;
        std::vector<float> atEachHalfSecond;
    };
    // An even number of back and forth passes ends at the start value, an odd one at the target.
    const Case cases[] = {
        {3, LoopKind::Restart, {0.5f, 0, 0.5f, 0, 0.5f, 1}},
        {2, LoopKind::BackAndForth, {0.5f, 1, 0.5f, 0}},
        {3, LoopKind::BackAndForth, {0.5f, 1, 0.5f, 0, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        _values.clear();
        _calls.clear();
        Tweens::Value(_owner, 0, 1, 1, Record())
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.kind)
            .OnComplete(Note("end"));
        // At the turn of a restarting loop the value is already on its way again.
        std::vector<float> halves;
        for (std::size_t i = 0; i < c.atEachHalfSecond.size(); ++i) {
            Play(0.5f);
            halves.push_back(_values.back());
        }
        for (std::size_t i = 0; i < halves.size(); ++i) {
            if (c.kind == LoopKind::Restart && c.atEachHalfSecond[i] == 0) continue;
            EXPECT_FLOAT_EQ(halves[i], c.atEachHalfSecond[i]) << "at " << i;
        }
        EXPECT_EQ(halves.back(), c.atEachHalfSecond.back());
        EXPECT_EQ(_calls, std::vector<std::string>{"end"});
        const std::size_t count = _values.size();
        Play(0.5f);
        EXPECT_EQ(_values.size(), count);
    }
}

TEST_F(Tweening, AnEndlessLoopStaysInItsRangeAndNeverCompletes) {
    Tween tween = Tweens::Value(_owner, 0, 1, 2, Record())
                      .SetEase(Ease::Linear)
                      .SetLoops(kForever, LoopKind::BackAndForth)
                      .OnComplete(Note("end"));
    Play(60);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(_calls.empty());
    for (float value : _values) ASSERT_TRUE(value >= 0 && value <= 1) << value;
    // Sixty seconds are fifteen whole swings there and back: the value is at the start again.
    EXPECT_EQ(_values.back(), 0);
    // One pass is 32 frames, so 32 before the last value the swing was at its far end.
    EXPECT_EQ(_values[_values.size() - 33], 1);
}

TEST_F(Tweening, RealTimeOnesIgnoreTheTimeScale) {
    Time::SetScale(0);
    Tweens::Delay(_owner, 0.3f, Note("game"));
    Tweens::Delay(_owner, 0.3f, Note("real")).InRealTime();
    // Half a second of real time passes, and none of game time.
    Frames(5, 0.1f);
    EXPECT_EQ(_calls, std::vector<std::string>{"real"});
    Time::SetScale(2);
    // At a scale of 2, each frame adds 0.2 of game time, so the second one passes 0.3.
    Frames(2, 0.1f);
    EXPECT_EQ(_calls, (std::vector<std::string>{"real", "game"}));
}

TEST_F(Tweening, KillAllOfEndsOnlyThatOwnersTweens) {
    Owner other;
    Tweens::Delay(_owner, 0.1f, Note("mine")).OnKill(Note("mine killed"));
    Tweens::Delay(other, 0.1f, Note("other"));
    Tweens::Delay(other, 0.1f, Note("linked")).LinkTo(_owner).OnKill(Note("linked killed"));
    // Covers tweens that are only linked to the owner, and calls the kill callbacks before it
    // returns.
    Tweens::KillAllOf(_owner);
    EXPECT_EQ(_calls, (std::vector<std::string>{"mine killed", "linked killed"}));
    Frame(0.2f);
    EXPECT_EQ(_calls.back(), "other");
    EXPECT_EQ(_calls.size(), 3u);
}

TEST_F(Tweening, ASequencePlaysInTurnAndEachTweenTakesItsStartWhenItsTurnComes) {
    float height = 0;
    // The start is asked for through this function, so the test can change height between steps
    // and see when it is read.
    auto read = [&] { return height; };
    auto write = [&](float value) { height = value; };
    float joined = 0;
    // Timeline in seconds: the first and the joined tween from 0, middle at 1, interval to 1.5,
    // second tween to 2.5, then up, last and done.
    Sequence sequence = Tweens::NewSequence(_owner)
                            .Append(Tweens::To(_owner, read, 1, 1, write).SetEase(Ease::Linear))
                            .Join(Tweens::Value(_owner, 0, 10, 0.5f, [&](float v) { joined = v; }))
                            .AppendCallback(Note("middle"))
                            .AppendInterval(0.5f)
                            .Append(Tweens::To(_owner, read, 3, 1, write).SetEase(Ease::Linear).OnComplete(Note("up")))
                            .AppendCallback(Note("last"));
    sequence.OnComplete(Note("done"));
    height = 0.5f;  // the first tween starts from here, as it begins only with the next frame

    Play(0.5f);
    EXPECT_FLOAT_EQ(height, 0.75f);
    EXPECT_EQ(joined, 10) << "joined, it ran beside the first";
    Play(0.5f);
    EXPECT_EQ(height, 1);
    EXPECT_EQ(_calls, std::vector<std::string>{"middle"});
    height = 2;  // moved by something else during the interval
    Play(0.5f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(height, 2.5f) << "the second took its start when its turn came";
    Play(0.5f);
    EXPECT_EQ(height, 3);
    EXPECT_EQ(_calls, (std::vector<std::string>{"middle", "up", "last", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweening, ARestartingSequenceRewindsAndRunsItsCallsOnEveryPass) {
    float value = 0;
    Tweens::NewSequence(_owner)
        .Append(Tweens::Value(_owner, 0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear))
        .AppendCallback(Note("pass"))
        .SetLoops(3)
        .OnComplete(Note("done"));
    Play(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // 1.25 seconds in all: one full pass, then a quarter of the second.
    Play(0.75f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(_calls, std::vector<std::string>{"pass"});
    // 3.25 seconds go past the end of the third pass; the value stays at 1 and is not rewound
    // after it.
    Play(2);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(_calls, (std::vector<std::string>{"pass", "pass", "pass", "done"}));
}

TEST_F(Tweening, ADelayedSequenceWaitsAndReportsEachStep) {
    float value = -1;
    int updates = 0;
    Tweens::NewSequence(_owner)
        .Append(Tweens::Value(_owner, 0, 1, 0.5f, [&](float v) { value = v; }))
        .SetDelay(0.5f)
        .OnUpdate([&] { ++updates; });
    // Seven frames of 1/16, one short of the delay.
    Play(0.4375f);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(updates, 0);
    Play(0.0625f);
    EXPECT_EQ(value, 0) << "begun, at its start";
    Play(0.5f);
    EXPECT_EQ(value, 1);
    // One update in the frame that ended the delay and eight while the tween ran; the seven
    // waiting frames gave none.
    EXPECT_EQ(updates, 9);
}

TEST_F(Tweening, ASequenceInASequencePlaysInItsTurn) {
    std::vector<std::string> order;
    float inner = 0;
    Sequence nested = Tweens::NewSequence(_owner)
                          .AppendCallback([&] { order.push_back("inner start"); })
                          .Append(Tweens::Value(_owner, 0, 1, 0.5f, [&](float v) { inner = v; }))
                          .AppendCallback([&] { order.push_back("inner end"); });
    Tweens::NewSequence(_owner)
        .AppendInterval(0.5f)
        .Append(nested)
        .AppendCallback([&] { order.push_back("outer end"); })
        .SetLoops(2);
    Play(0.5f);
    EXPECT_TRUE(order.empty());
    Play(0.25f);
    // A quarter of a second into the inner tween, its default easing stands at 0.75.
    EXPECT_GT(inner, 0.5f);
    EXPECT_LT(inner, 1);
    Play(0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"inner start", "inner end", "outer end"}));
    Play(1);
    EXPECT_EQ(order.size(), 6u) << "the second pass plays the inner one again";
    EXPECT_EQ(inner, 1);
}

TEST_F(Tweening, KillingASequenceStopsWhatIsInIt) {
    float value = 0;
    Sequence sequence = Tweens::NewSequence(_owner).Append(
        Tweens::Value(_owner, 0, 1, 1, [&](float v) { value = v; }).OnComplete(Note("inner")));
    sequence.OnKill(Note("killed"));
    Play(0.5f);
    const float stopped = value;
    sequence.Kill();
    // Two seconds are more than the inner tween had left, so it would have moved and completed if
    // it still ran.
    Frames(20, 0.1f);
    EXPECT_EQ(value, stopped);
    EXPECT_EQ(_calls, std::vector<std::string>{"killed"});
}

TEST_F(Tweening, AFaultInACallbackIsReportedAndTheOthersGoOn) {
    Tweens::Value(_owner, 0, 1, 0.1f, [](float) { throw std::runtime_error("a bad tween"); });
    Tweens::Delay(_owner, 0.1f, [] { throw std::runtime_error("a bad call"); }).OnKill(Note("killed after all"));
    Tweens::Delay(_owner, 0.1f, Note("good"));
    Errors::Clear();
    // Counted as 0.1, this frame is the end of each of the three, so both faults fall into one
    // step.
    Frame(0.2f);
    EXPECT_EQ(_calls, (std::vector<std::string>{"killed after all", "good"}));
    EXPECT_EQ(Errors::All().size(), 2u);
    Errors::Clear();
}

TEST_F(Tweening, AThousandRunningTweensStepWithoutAllocating) {
    if (!kCountsAllocations) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    std::vector<float> values(1000);
    for (int i = 0; i < 1000; ++i) {
        // A hundred seconds and endless loops: none of them ends while the count runs.
        Tweens::Value(_owner, 0, 1, 100, [&values, i](float v) { values[i] = v; }).SetLoops(kForever);
    }
    // Lets the tweens begin first, so what their start may allocate stays out of the count.
    Frames(2, 1.f / 60);
    const long before = gAllocations;
    Frames(60, 1.f / 60);
    EXPECT_EQ(gAllocations - before, 0);
    // Shows that the last of them really ran, as a step that did nothing would not allocate
    // either.
    EXPECT_GT(values[999], 0);
}

}  // namespace

namespace {

TEST_F(Tweening, CompletingASequenceRunsWhatIsLeftOfItAndLandsWhereItsLastPassEnds) {
    struct Case {
        int loops;
        LoopKind kind;
        float end;
    };
    for (const Case& c :
         {Case{1, LoopKind::Restart, 2}, Case{2, LoopKind::BackAndForth, 0}, Case{3, LoopKind::BackAndForth, 2}}) {
        SCOPED_TRACE(c.loops);
        float value = -1;
        _calls.clear();
        Sequence sequence = Tweens::NewSequence(_owner)
                                .Append(Tweens::Value(_owner, 0, 1, 1, [&](float v) { value = v; }))
                                .AppendCallback(Note("between"))
                                .Append(Tweens::Value(_owner, 1, 2, 1, [&](float v) { value = v; }));
        sequence.SetLoops(c.loops, c.kind).OnComplete(Note("done"));
        Play(1.5f);
        sequence.Complete();
        // Two back and forth passes land on 0, where the first tween starts; one or three land on
        // 2.
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(_calls.back(), "done");
        EXPECT_FALSE(sequence.IsActive());
    }
}

}  // namespace
