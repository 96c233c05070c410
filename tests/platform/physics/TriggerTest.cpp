/*
 * Lets colliders meet, part, change and vanish, and checks which enter, stay and exit calls each
 * side hears. Helpers build an object with a collider and a counter, and the counter logs each
 * call by phase and by the other object's name. Contacts are found in a step, so a test changes
 * the scene, steps and then reads the counters. Ends can come sooner: disabling a collider or
 * hiding its object is reported at once.
 */
#include <map>

#include "platform/core/Errors.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/timing/Time.h"
#include "support/EngineTest.h"

namespace {

/// Counts the contacts that its object hears, by phase and by the other object's name.
class ContactCount : public Component {
public:
    // Keyed by name, so two objects with the same name would share a count.
    std::map<std::string, int> enters, stays, exits;
    // Holds the calls of the three phases in one list, which shows what the counts cannot: that an
    // enter came before its stay, or that nothing followed an exit.
    std::vector<std::string> order;  // "enter b", "exit b", ...

    int Enters(const std::string& other) const { return Get(enters, other); }
    int Stays(const std::string& other) const { return Get(stays, other); }
    int Exits(const std::string& other) const { return Get(exits, other); }

    void OnTriggerEnter(Collider& other) override { Note(enters, "enter ", other); }
    void OnTriggerStay(Collider& other) override { Note(stays, "stay ", other); }
    void OnTriggerExit(Collider& other) override { Note(exits, "exit ", other); }

private:
    // Looks up without inserting, so that asking about an object never met gives 0 and leaves the
    // map as it was.
    static int Get(const std::map<std::string, int>& counts, const std::string& other) {
        auto found = counts.find(other);
        return found == counts.end() ? 0 : found->second;
    }
    void Note(std::map<std::string, int>& counts, const char* phase, Collider& other) {
        ++counts[other.Object().Name()];
        order.push_back(phase + other.Object().Name());
    }
};

/// Two objects, each with a collider and a counter.
class Triggers : public EngineTest {
protected:
    // Plain pointers into the scene. They are no longer valid once the object's destruction has
    // taken effect.
    struct Thing {
        SceneObject* object;
        Collider* collider;
        ContactCount* count;
    };

    // The counter joins after the collider, yet misses nothing, because contacts are first looked
    // for in the next step.
    Thing Ball(const std::string& name, Vec3 at, float radius = 0.5f, bool trigger = true) {
        SceneObject& object = Root().AddChild(name, at);
        Collider& collider = object.Add<SphereCollider>(radius, Vec3{0}, trigger);
        return {&object, &collider, &object.Add<ContactCount>()};
    }
    Thing Crate(const std::string& name, Vec3 at, Vec3 size, float yaw = 0) {
        SceneObject& object = Root().AddChild(name, at);
        object.SetRotation(Yaw(yaw));
        Collider& collider = object.Add<BoxCollider>(size);
        return {&object, &collider, &object.Add<ContactCount>()};
    }
};

TEST_F(Triggers, CollidersCreatedOverlappingEnterOnBothSidesAndStayEveryStepAtRest) {
    Thing a = Ball("a", Vec3{0});
    Thing b = Ball("b", Vec3{0.6f, 0, 0});
    Ball("far", Vec3{3, 0, 0});
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(a.count->Enters("b"), 1);
    EXPECT_EQ(b.count->Enters("a"), 1);
    // Five stays in five steps: the first step brings the enter and a stay together.
    EXPECT_EQ(a.count->Stays("b"), 5);
    EXPECT_EQ(b.count->Stays("a"), 5);
    EXPECT_EQ(a.count->Enters("far") + b.count->Enters("far"), 0);
    EXPECT_EQ(a.count->order.front(), "enter b") << "the enter comes before the first stay";
    // A pair counts once, although both sides hear of it.
    EXPECT_EQ(Physics::ContactCount(), 1);
}

TEST_F(Triggers, AtATimeScaleOfZeroContactsStandStill) {
    Thing a = Ball("a", Vec3{0});
    Ball("b", Vec3{0.5f, 0, 0});
    Step();
    Time::SetScale(0);
    for (int i = 0; i < 5; ++i) Step();
    // The one stay is from the step before time stopped. The contact itself goes on, and the stays
    // resume with the scale.
    EXPECT_EQ(a.count->Stays("b"), 1);
    Time::SetScale(1);
    Step();
    EXPECT_EQ(a.count->Stays("b"), 2);
}

TEST_F(Triggers, EveryComponentOfBothObjectsHears) {
    Thing a = Ball("a", Vec3{0});
    Thing b = Ball("b", Vec3{0.5f, 0, 0});
    auto& second = a.object->Add<ContactCount>();
    Step();
    EXPECT_EQ(a.count->Enters("b"), 1);
    EXPECT_EQ(second.Enters("b"), 1);
    EXPECT_EQ(b.count->Enters("a"), 1);
}

TEST_F(Triggers, ATriggerMeetsTriggersAndSolidsButTwoSolidsNeverReport) {
    struct Case {
        bool aTrigger, bTrigger, reports;
    };
    for (const Case& test :
         {Case{true, true, true}, Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        Thing a = Ball("a", Vec3{0}, 0.5f, test.aTrigger);
        Thing b = Ball("b", Vec3{0.5f, 0, 0}, 0.5f, test.bTrigger);
        Step();
        EXPECT_EQ(a.count->Enters("b"), test.reports ? 1 : 0) << test.aTrigger << test.bTrigger;
        EXPECT_EQ(b.count->Enters("a"), test.reports ? 1 : 0) << test.aTrigger << test.bTrigger;
        // Both go before the next case, which puts new balls with the same names in the same
        // place; any left over would add to the counts.
        a.object->Destroy();
        b.object->Destroy();
        Step();
    }
}

// Two balls of radius 0.5 touch below a distance of 1, so 0.8 enters and 0.5 stays in. The step
// that finds the mover gone reports an exit and no stay, and the step after it reports nothing.
TEST_F(Triggers, MovingBetweenStepsEntersAndLeavingExitsOnce) {
    Thing still = Ball("still", Vec3{0});
    Thing mover = Ball("mover", Vec3{10, 0, 0});
    Step();
    mover.object->SetPosition(Vec3{0.8f, 0, 0});
    Step();
    EXPECT_EQ(still.count->Enters("mover"), 1);
    mover.object->SetPosition(Vec3{0.5f, 0, 0});  // still inside: no second enter
    Step();
    mover.object->SetPosition(Vec3{-10, 0, 0});  // jumps across in one step: out again
    Step();
    Step();
    EXPECT_EQ(still.count->order, (std::vector<std::string>{"enter mover", "stay mover", "stay mover", "exit mover"}));
    EXPECT_EQ(mover.count->Exits("still"), 1);
}

TEST_F(Triggers, AColliderOnAChildMovesWithItsParent) {
    Thing still = Ball("still", Vec3{0});
    SceneObject& parent = Root().AddChild("parent", Vec3{10, 0, 0});
    SceneObject& child = parent.AddChild("child", Vec3{1, 0, 0});
    child.Add<SphereCollider>(0.5f);
    Step();
    // The child ends at -1.2 + 1 = -0.2, well inside the still ball, though only its parent was
    // moved.
    parent.SetPosition(Vec3{-1.2f, 0, 0});
    Step();
    EXPECT_EQ(still.count->Enters("child"), 1);
}

// The centres are 2 m apart and the resting ball adds 0.5 of its own. A radius of 2 reaches it
// (2.5 > 2), a radius of 1 does not (1.5 < 2), and the scale of 3 makes it 3.5.
TEST_F(Triggers, GrowingOverARestingColliderEntersAndShrinkingExits) {
    Thing resting = Ball("resting", Vec3{2, 0, 0});
    Thing growing = Ball("growing", Vec3{0});
    Step();
    ASSERT_EQ(resting.count->Enters("growing"), 0);
    // The cast is sound because Ball() creates nothing but sphere colliders.
    static_cast<SphereCollider*>(growing.collider)->SetRadius(2);
    Step();
    EXPECT_EQ(resting.count->Enters("growing"), 1);
    static_cast<SphereCollider*>(growing.collider)->SetRadius(1);
    Step();
    EXPECT_EQ(resting.count->Exits("growing"), 1);
    growing.object->SetLocalScale(3);  // the radius follows the scale: 1 x 3 reaches it again
    Step();
    EXPECT_EQ(resting.count->Enters("growing"), 2);
}

// The limit is 60 + 0.5 m from the centre. (50, 20) is 53.9 m away and meets the zone; (50, 50) is
// 70.7 m away and does not, nor does x = 80 later.
TEST_F(Triggers, ALargeTriggerMeetsSmallOnesFarFromItsCentre) {
    Thing zone = Ball("zone", Vec3{0}, 60);
    Thing inside = Ball("inside", Vec3{50, 0, 20});
    Thing outside = Ball("outside", Vec3{50, 0, 50});
    Step();
    EXPECT_EQ(zone.count->Enters("inside"), 1);
    EXPECT_EQ(inside.count->Enters("zone"), 1);
    EXPECT_EQ(outside.count->Enters("zone"), 0);
    inside.object->SetPosition(Vec3{80, 0, 0});
    Step();
    EXPECT_EQ(inside.count->Exits("zone"), 1);
}

TEST_F(Triggers, DisablingHidingOrDestroyingEndsTheContactWithAnExitOnBothSides) {
    enum class End { DisableCollider, HideObject, DestroyObject };
    for (End end : {End::DisableCollider, End::HideObject, End::DestroyObject}) {
        Thing stays = Ball("stays", Vec3{0});
        Thing goes = Ball("goes", Vec3{0.5f, 0, 0});
        Step();
        switch (end) {
            case End::DisableCollider: goes.collider->SetEnabled(false); break;
            case End::HideObject: goes.object->SetActive(false); break;
            case End::DestroyObject: goes.object->Destroy(); break;
        }
        // Hiding and disabling must report before the next step. A destroyed object takes its
        // counter with it, so that case is judged from the side that remains.
        if (end != End::DestroyObject) {
            EXPECT_EQ(goes.count->Exits("stays"), 1) << "at once, " << static_cast<int>(end);
        }
        Step();  // a destruction takes effect at the end of the frame
        EXPECT_EQ(stays.count->Exits("goes"), 1) << static_cast<int>(end);
        // The destroyed object lasts until the end of its frame and may still bring a stay there,
        // so the check compares with the count after that step and not with a fixed number.
        const int staysBefore = stays.count->Stays("goes");
        Step();
        EXPECT_EQ(stays.count->Stays("goes"), staysBefore) << "no stay after the exit";
        EXPECT_EQ(stays.count->Exits("goes"), 1) << static_cast<int>(end);
        EXPECT_EQ(Physics::ContactCount(), 0);
        stays.object->Destroy();
        // In the third case the object is already gone and its pointer may not be used.
        if (end != End::DestroyObject) goes.object->Destroy();
        Step();
    }
}

TEST_F(Triggers, AColliderEnabledAgainEntersAgain) {
    Thing a = Ball("a", Vec3{0});
    Thing b = Ball("b", Vec3{0.5f, 0, 0});
    Step();
    // The step while hidden keeps the end and the new beginning in separate steps: one exit, two
    // enters.
    b.object->SetActive(false);
    Step();
    b.object->SetActive(true);
    Step();
    EXPECT_EQ(a.count->Enters("b"), 2);
    EXPECT_EQ(a.count->Exits("b"), 1);
}

// The three balls all touch each other: a and b are 0.5 apart, a and c 0.3, b and c 0.8. One pair
// is parted by its layers and another by name, while b and c must go on undisturbed.
TEST_F(Triggers, LayersThatMayNotTouchAndIgnoredPairsNeverReport) {
    const int fight = Layers::Index("fight");
    const int pickup = Layers::Index("pickup");
    Thing a = Ball("a", Vec3{0});
    Thing b = Ball("b", Vec3{0.5f, 0, 0});
    Thing c = Ball("c", Vec3{-0.3f, 0, 0});
    a.collider->SetLayer(fight);
    b.collider->SetLayer(pickup);
    Step();
    ASSERT_EQ(a.count->Enters("b"), 1);
    Physics::SetLayersTouch(fight, pickup, false);
    Physics::IgnoreContacts(*a.collider, *c.collider);
    Step();
    // A second step shows that the exits are not repeated while the pairs stay parted.
    Step();
    EXPECT_EQ(a.count->Exits("b"), 1) << "a contact under way ends when its layers may no longer touch";
    EXPECT_EQ(a.count->Exits("c"), 1) << "and when the pair is ignored";
    EXPECT_EQ(b.count->Enters("c"), 1) << "others go on";
    // Lifting both bans lets the pairs, which still overlap, enter anew.
    Physics::SetLayersTouch(fight, pickup, true);
    Physics::IgnoreContacts(*a.collider, *c.collider, false);
    Step();
    EXPECT_EQ(a.count->Enters("b"), 2);
    EXPECT_EQ(a.count->Enters("c"), 2);
}

TEST_F(Triggers, BoxesTurnWithTheirObject) {
    // A long thin box along x reaches a ball at x = 2; turned a quarter it no longer does, but reaches z = 2.
    Thing box = Crate("box", Vec3{0}, Vec3{5, 1, 0.5f});
    Ball("east", Vec3{2, 0, 0}, 0.3f);
    Ball("north", Vec3{0, 0, 2}, 0.3f);
    Step();
    EXPECT_EQ(box.count->Enters("east"), 1);
    EXPECT_EQ(box.count->Enters("north"), 0);
    box.object->SetRotation(Yaw(90));
    Step();
    EXPECT_EQ(box.count->Exits("east"), 1);
    EXPECT_EQ(box.count->Enters("north"), 1);
}

/// Hides its own object when it meets anything.
class HideOnEnter : public Component {
    // Ends the contact in the middle of its own report, while the other side may not have been
    // told yet.
    void OnTriggerEnter(Collider&) override { Object().SetActive(false); }
};

TEST_F(Triggers, ASideThatHidesOnEnterLeavesTheOtherSideConsistent) {
    Thing hider = Ball("hider", Vec3{0});
    Thing other = Ball("other", Vec3{0.5f, 0, 0});
    hider.object->Add<HideOnEnter>();
    Step();
    Step();
    // The other side either heard nothing or an enter followed by an exit: never an exit alone, never a stay after.
    const std::vector<std::string>& heard = other.count->order;
    EXPECT_TRUE(heard.empty() || heard == (std::vector<std::string>{"enter hider", "exit hider"})) << heard.size();
    // The counter was added before the component that hides, and it must see the enter closed by
    // an exit with no stay between.
    EXPECT_EQ(hider.count->order, (std::vector<std::string>{"enter other", "exit other"}));
    EXPECT_EQ(Physics::ContactCount(), 0);
}

TEST_F(Triggers, AnUnknownLayerNameIsAnError) {
    // A misspelt name throws, so it cannot quietly select a wrong layer or none.
    EXPECT_THROW(Layers::Index("clikable"), StartError);
    EXPECT_EQ(Layers::Mask({"clickable", "Character"}),
              Layers::Bit(Layers::Index("clickable")) | Layers::Bit(Layers::Index("Character")));
}

}  // namespace
