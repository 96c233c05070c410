/*
 * Throws random tween starts, kills, completions, destructions and time scales at the engine and
 * checks the callbacks that come back. Act picks one action, and the callbacks it attaches may
 * call Act again, so the set of tweens also changes from inside callbacks. Each tween started by
 * Act gets a Record, which its callbacks fill in; the test reads the records only after a last
 * stretch at normal speed. The draws come from one generator with a fixed seed, so their order
 * decides the whole run.
 */
#include <random>

#include <gtest/gtest.h>

#include "platform/timing/Time.h"
#include "platform/timing/Tween.h"
#include "support/EngineTest.h"

namespace {

/// What happened to one tween that the game started.
struct Record {
    int completes = 0;
    int kills = 0;
    // Set when the kill callback comes with no completion before it; an end on its own completes
    // first and so leaves this false.
    bool killedFirst = false;
    bool calledWhileGone = false;
};

class TweenFuzz : public EngineTest {
protected:
    SceneObject& AnyObject() {
        if (_objects.empty() || _random() % 8 == 0) {
            // About an eighth of the picks add a fresh object even when there are some, and about
            // a third of those start hidden, since tweens run on hidden objects too.
            _objects.push_back(&Root().AddChild("thing", {float(_random() % 5), 0, 0}));
            if (_random() % 3 == 0) _objects.back()->SetActive(false);
        }
        return *_objects[_random() % _objects.size()];
    }

    Tween StartOne(SceneObject& object) {
        const float seconds = float(_random() % 5) * 0.1f;
        switch (_random() % 9) {
            case 0: return Tweens::Move(object, {1, 2, 3}, seconds);
            case 1: return Tweens::LocalMoveY(object, 2, seconds).SetLoops(int(_random() % 4), LoopKind::BackAndForth);
            case 2: return Tweens::Scale(object, Vec3{2}, seconds);
            case 3: return Tweens::PunchPosition(object, {0, 1, 0}, seconds, int(_random() % 12), 0.5f);
            case 4: return Tweens::ShakeRotation(object, {5, 5, 5}, seconds);
            case 5: return Tweens::LookAt(object, {3, 0, 3}, seconds);
            case 6: return Tweens::MoveAtSpeed(object, {0, 0, 9}, 1 + float(_random() % 20));
            case 7: return Tweens::Delay(object, seconds, [this] { Act(); });
            default: {
                SceneObject& other = AnyObject();
                return Tweens::NewSequence(object)
                    .Append(Tweens::LocalMoveX(object, 1, seconds))
                    .Join(Tweens::Scale(other, Vec3{0.5f}, seconds))
                    .AppendInterval(seconds)
                    .AppendCallback([this] { Act(); })
                    .Append(Tweens::PunchScale(other, Vec3{0.1f}, seconds))
                    .SetLoops(int(_random() % 3), _random() % 2 ? LoopKind::Restart : LoopKind::BackAndForth);
            }
        }
    }

    /// One random thing the game might do, also from inside a callback.
    void Act() {
        // Callbacks can nest: three levels may act, and a fourth returns at once, which bounds the
        // recursion.
        if (++_depth > 3) {
            --_depth;
            return;
        }
        switch (_random() % 10) {
            case 0:
            case 1:
            case 2:
            case 3: {
                SceneObject& object = AnyObject();
                // An index and not a reference, because a nested Act can grow the vector and move
                // its elements.
                const std::size_t index = _records.size();
                _records.emplace_back();
                // Reads as empty once the object is gone, which is how the callbacks notice a late
                // call.
                Ref<SceneObject> owner = object;
                Tween tween = StartOne(object);
                tween.SetDelay(_random() % 4 == 0 ? 0.2f : 0).OnComplete([this, index, owner] {
                    Record& record = _records[index];
                    ++record.completes;
                    if (!owner) record.calledWhileGone = true;
                    // Comes last, as Act may add a record and leave the reference above dangling.
                    if (_random() % 3 == 0) Act();
                });
                tween.OnKill([this, index, owner] {
                    Record& record = _records[index];
                    if (record.completes == 0) record.killedFirst = true;
                    ++record.kills;
                    if (!owner) record.calledWhileGone = true;
                });
                if (_random() % 2) tween.InRealTime();
                _handles.push_back(tween);
                break;
            }
            case 4:
                // Handles of ended tweens stay in the list, so this also tries to kill what is
                // already over.
                if (!_handles.empty()) _handles[_random() % _handles.size()].Kill();
                break;
            case 5:
                if (!_handles.empty()) _handles[_random() % _handles.size()].Complete();
                break;
            case 6:
                if (!_objects.empty()) {
                    const std::size_t at = _random() % _objects.size();
                    _objects[at]->Destroy();
                    // The raw pointer must leave the list with its object, or a later pick would
                    // use a destroyed one.
                    _objects.erase(_objects.begin() + static_cast<std::ptrdiff_t>(at));
                }
                break;
            case 7:
                if (!_objects.empty()) Tweens::KillAllOf(*_objects[_random() % _objects.size()]);
                break;
            case 8:
                if (!_objects.empty()) _objects[_random() % _objects.size()]->SetActive(_random() % 2);
                break;
            default: Time::SetScale(float(_random() % 3)); break;
        }
        --_depth;
    }

    std::mt19937 _random{7};
    std::vector<SceneObject*> _objects;
    std::vector<Tween> _handles;
    std::vector<Record> _records;
    int _depth = 0;
};

TEST_F(TweenFuzz, AnyMixOfStartsKillsCompletionsAndDestructionKeepsTheRules) {
    for (int frame = 0; frame < 3000; ++frame) {
        for (int action = int(_random() % 4); action > 0; --action) Act();
        Step();
        if (frame % 500 == 0) _handles.clear();
    }
    // The last random scale may be 0, which would leave the game-time tweens standing for the
    // whole final stretch.
    Time::SetScale(1);
    RunFor(10);
    ASSERT_GT(_records.size(), 1000u);
    int completed = 0;
    int killed = 0;
    for (std::size_t i = 0; i < _records.size(); ++i) {
        const Record& record = _records[i];
        SCOPED_TRACE(i);
        ASSERT_LE(record.completes, 1) << "completed twice";
        ASSERT_LE(record.kills, 1) << "killed twice";
        ASSERT_FALSE(record.killedFirst && record.completes > 0) << "a killed one completed";
        ASSERT_FALSE(record.calledWhileGone) << "a callback ran for a destroyed owner";
        completed += record.completes;
        // Counts a kill without completion: 1 kill and 0 completions add one, while an end on its
        // own has 1 and 1 and adds none.
        killed += record.kills > record.completes ? 1 : 0;
    }
    EXPECT_GT(completed, 100);
    EXPECT_GT(killed, 20);
}

}  // namespace
