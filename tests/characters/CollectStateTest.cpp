/*
 * Takes a worker's gathering state through whole trips by raising the events for assignment,
 * arrival and each stroke by hand, then checks where the goods and the promises ended up. A
 * dispatched trip is reserved at the source and announced at the storage before the worker sets
 * off. However the trip ends, whatever the worker does not carry has to be released at both ends,
 * or later trips would be planned on wrong amounts. What happens next is read from the unloads
 * recorded on the worker and the requests recorded on the dispatcher.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "characters/WorkerScene.h"

namespace {

using namespace worker_scene;

class CollectStateTest : public WorkerScene {
protected:
    /// What the dispatcher does before it sends a carrier: the trip is promised at both ends.
    void Dispatch(int count, CollectableResource& node, ResourceStorage& storage) {
        // For a trip of 7 from a tree of 20, the tree has 13 left to promise and the storage
        // expects 7 more.
        node.Subfuture(count);
        storage.AddFuture(count);
        Send(count, node, &storage);
    }
    void Send(int count, CollectableResource& node, IBuild* target) {
        // The state is entered before the events are raised, since it has to be listening to
        // receive them. Arrival follows at once, so the worker does not need to walk.
        worker->ChangeState<CollectState>(true);
        worker->OnInitTaskFromMap.Raise(count, &node, target);
        worker->OnReached.Raise();
    }
    /// One gathering stroke of the animation; true while the worker goes on gathering.
    bool Stroke() {
        // Gathering ends with an unload, a request to the dispatcher, or both. Each adds to one of
        // the two records, so an unchanged sum means that the worker is still at it.
        const std::size_t before = worker->unloads.size() + dispatcher->asked.size();
        worker->OnCollecting.Raise();
        return worker->unloads.size() + dispatcher->asked.size() == before;
    }
    int Carried() const { return backPack->CurrentResourceCount(); }
};

TEST_F(CollectStateTest, TripsTakeWhatTheToolAllowsAndGiveBackWhatTheyDoNotCarry) {
    struct Case {
        std::string name;
        int toolLevel;
        int perStroke;
        int reserved;
        int nodeHolds;
        std::vector<int> carriedAfterEachStroke;  // the last stroke ends the gathering
        bool asksForMore;                         // the source ran dry with room left
    };
    // A stroke takes the smallest of the per-stroke amount, the rest of the trip and what the
    // source holds, as in 3, 3 and 1 for a trip of 7. By hand it is at most one unit and the trip
    // ends there, so the empty tree in the last row leads to no request for more.
    const Case cases[] = {
        {"by hand one unit, whatever the trip", 0, 3, 4, 10, {1}, false},
        {"with a tool 3, 3 and 1", 1, 3, 7, 20, {3, 6, 7}, false},
        {"a stroke never takes more than the tree holds", 1, 3, 4, 2, {2}, true},
        {"by hand from a dry tree nothing", 0, 1, 1, 0, {0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::SetInt("craft_lvl_2", c.toolLevel);
        Prefs::SetInt("GATHER_BY_ONE_TIME_Tree", c.perStroke);
        ResourceStorage& storage = MakeStorage(ResourceType::Tree, 0, 50);
        Tree& tree = MakeNode(c.nodeHolds);
        while (backPack->CurrentResourceCount() > 0) backPack->UnloadResource(nullptr);
        // The records outlive a row, so they are emptied along with the backpack; otherwise Stroke
        // and the final comparisons would see the previous trip.
        worker->unloads.clear();
        dispatcher->asked.clear();

        Dispatch(c.reserved, tree, storage);
        for (std::size_t stroke = 0; stroke < c.carriedAfterEachStroke.size(); ++stroke) {
            const bool goesOn = Stroke();
            EXPECT_EQ(goesOn, stroke + 1 < c.carriedAfterEachStroke.size()) << "stroke " << stroke;
            EXPECT_EQ(Carried(), c.carriedAfterEachStroke[stroke]) << "stroke " << stroke;
        }
        const int carried = c.carriedAfterEachStroke.back();
        EXPECT_EQ(tree.CurrentAmount(), c.nodeHolds - carried);
        // What the trip does not bring is promised to nobody any more, at either end.
        EXPECT_EQ(tree.FutureAmount(), c.nodeHolds - carried);
        // In the first row 4 were promised and 1 was taken, so 3 go back: the tree ends at 10 - 4
        // + 3 = 9 and the storage expects 4 - 3 = 1.
        EXPECT_EQ(storage.FutureAmount(), carried);
        EXPECT_EQ(dispatcher->asked,
                  c.asksForMore ? std::vector<ResourceStorage*>{&storage} : std::vector<ResourceStorage*>{});
        // The worker goes to the storage even with nothing in its pack, as in the last row.
        EXPECT_EQ(worker->unloads, std::vector<IBuild*>{&storage});
        storage.Object().Destroy();
        tree.Object().Destroy();
        Step();
    }
}

TEST_F(CollectStateTest, ADryTreeForASiteUnloadsWithoutAskingAndTheSiteGetsItsPromiseBack) {
    Prefs::SetInt("craft_lvl_2", 1);
    Prefs::SetInt("GATHER_BY_ONE_TIME_Tree", 3);
    Tree& tree = MakeNode(2);
    Site& site = MakeSite(Vec3{0, 0, 9});
    // Only the tree is reserved by hand here, because Dispatch takes a storage and the target is a
    // site.
    tree.Subfuture(4);
    Send(4, tree, &site);
    EXPECT_FALSE(Stroke());
    EXPECT_EQ(Carried(), 2);
    // Four were due and the tree held 2, so the site is told that the other 2 are not coming.
    EXPECT_EQ(site.released, (std::vector<std::pair<int, ResourceType>>{{2, ResourceType::Tree}}));
    // The dispatcher is still called, but with null in place of a storage.
    EXPECT_EQ(dispatcher->asked, std::vector<ResourceStorage*>{nullptr});
    EXPECT_EQ(worker->unloads, std::vector<IBuild*>{&site});
}

TEST_F(CollectStateTest, AnAirDropPileGivesTheWholeTripInOneStrokeThenTheWorkerAsksForMore) {
    Prefs::SetInt("craft_lvl_2", 1);  // piles are picked up by hand all the same
    ResourceStorage& storage = MakeStorage(ResourceType::Stone, 0, 50);
    Stone& pile = MakeNode<Stone>(0);
    pile.InitAsResAirdrop(5, ResourceType::Stone);
    // A positive answer means that another source was found, so the worker keeps its load and does
    // not unload. The tests that leave the answer alone see the worker go on to its target after
    // asking.
    dispatcher->answer = true;
    Dispatch(5, pile, storage);
    EXPECT_FALSE(Stroke());
    EXPECT_EQ(Carried(), 5);
    EXPECT_EQ(pile.CurrentAmount(), 0);
    EXPECT_EQ(dispatcher->asked, std::vector<ResourceStorage*>{&storage});
    EXPECT_TRUE(worker->unloads.empty());  // off to the next source with its load
    // The promise stays at 5 because the load is still on its way to the storage.
    EXPECT_EQ(storage.FutureAmount(), 5);
}

TEST_F(CollectStateTest, ARemovedPileGivesItsTripBackToTheTarget) {
    ResourceStorage& storage = MakeStorage(ResourceType::Stone, 0, 50);
    Stone& pile = MakeNode<Stone>(0);
    pile.InitAsResAirdrop(3, ResourceType::Stone);
    pile.Subfuture(3);
    storage.AddFuture(3);
    // The events are raised one by one because Send would report the arrival at once, and the pile
    // has to vanish between assignment and arrival.
    worker->ChangeState<CollectState>(true);
    worker->OnInitTaskFromMap.Raise(3, &pile, &storage);
    pile.Object().Destroy();
    // The step lets the destruction take effect before the worker arrives.
    Step();
    worker->OnReached.Raise();
    // The storage hands out the next trip or the bonfire, and no longer waits for the three.
    EXPECT_EQ(dispatcher->asked, std::vector<ResourceStorage*>{&storage});
    EXPECT_EQ(dispatcher->sentToBonfire, 1);
    EXPECT_EQ(storage.FutureAmount(), 0);
    EXPECT_EQ(Carried(), 0);
}

TEST_F(CollectStateTest, AStorageThatHoldsTooLittleGivesWhatIsThere) {
    ResourceStorage& storage = MakeStorage(ResourceType::Stone, 5, 50);
    Site& site = MakeSite(Vec3{0, 0, 9});
    storage.SubFuture(5);  // the dispatcher promised all five to the site
    worker->ChangeState<CollectState>(true);
    worker->OnInitTaskFromStorage.Raise(5, &storage, &site);
    ASSERT_TRUE(storage.SubtractAmount(2));  // a purchase that looks only at the stock
    worker->OnReached.Raise();
    worker->OnCollecting.Raise();
    EXPECT_EQ(Carried(), 3);
    EXPECT_EQ(storage.CurrentAmount(), 0);
    EXPECT_EQ(storage.FutureAmount(), 0);  // the two spent were already counted out
    // Five were promised and the purchase left 3 in stock, so the site gets word of the missing 2.
    EXPECT_EQ(site.released, (std::vector<std::pair<int, ResourceType>>{{2, ResourceType::Stone}}));
    EXPECT_EQ(worker->unloads, std::vector<IBuild*>{&site});
}

TEST_F(CollectStateTest, APauseKeepsTheTripAndADroppedTripGivesItBack) {
    Prefs::SetInt("craft_lvl_2", 1);
    Prefs::SetInt("GATHER_BY_ONE_TIME_Tree", 2);
    ResourceStorage& storage = MakeStorage(ResourceType::Tree, 0, 50);
    Tree& tree = MakeNode(10, Vec3{5, 0, 0});
    Dispatch(6, tree, storage);
    EXPECT_TRUE(Stroke());

    CollectState& collect = Get<CollectState>();
    collect.Pause();
    worker->OnCollecting.Raise();  // nothing listens while paused
    EXPECT_EQ(Carried(), 2);
    EXPECT_EQ(collect.Continue(*mover), (Vec3{5, 0, 0}));  // faces the tree again
    EXPECT_TRUE(Stroke());
    EXPECT_EQ(Carried(), 4);

    worker->ChangeState<IdleState>(true);
    // The 2 units already in the pack count as taken; only the 4 still to be gathered return to
    // the tree.
    EXPECT_EQ(tree.FutureAmount(), 6);  // 10 - 6 promised + 2 not taken
    // The storage goes on expecting the 4 units in the pack: 6 announced minus the 2 not gathered.
    EXPECT_EQ(storage.FutureAmount(), 4);
    // A state that has been left must no longer react to strokes, or the load would grow without a
    // trip behind it.
    worker->OnCollecting.Raise();
    EXPECT_EQ(Carried(), 4);
}

TEST_F(CollectStateTest, AFightInTheMiddleOfATripTakesItUpAgainAfterwards) {
    Prefs::SetInt("craft_lvl_2", 1);
    Prefs::SetInt("GATHER_BY_ONE_TIME_Tree", 2);
    ResourceStorage& storage = MakeStorage(ResourceType::Tree, 0, 50);
    Tree& tree = MakeNode(10, Vec3{5, 0, 0});
    Fighter& foe = Root().AddChild("foe", Vec3{3, 0, 0}).Add<Fighter>();
    Step();
    Dispatch(5, tree, storage);
    EXPECT_TRUE(Stroke());

    worker->OnActivateFightState.Raise();
    // The target is reported after the fight state has been activated, and its death sends the
    // worker back to gathering.
    worker->OnDetectTarget.Raise(&foe, false);
    EXPECT_TRUE(Is<FightState>());
    foe.OnDead.Raise();
    EXPECT_TRUE(Is<CollectState>());
    EXPECT_EQ(worker->LookAtPoint(), (Vec3{5, 0, 0}));  // it faces the tree again
    // The worker has to walk back to its place one unit in front of the tree before it can strike
    // again. The limit of 600 frames turns a worker that never gets there into a failed check
    // instead of an endless loop.
    for (int frame = 0; frame < 600 && glm::distance(worker->Position(), Vec3{5, 0, -1}) > 0.5f; ++frame) Step();
    EXPECT_TRUE(Stroke());
    EXPECT_FALSE(Stroke());  // 2, 2 and the last 1 of the same trip
    EXPECT_EQ(Carried(), 5);
    EXPECT_EQ(worker->unloads, std::vector<IBuild*>{&storage});
    // The promise is neither returned nor made a second time by the interruption, so it still
    // equals the whole trip.
    EXPECT_EQ(storage.FutureAmount(), 5);
}

TEST_F(CollectStateTest, ArrivalShowsTheToolOfTheNodeAndFishingSendsTheRod) {
    using Start = std::tuple<bool, bool, int, bool>;
    std::vector<Start> starts;
    // Records each start as tool shown, source is a storage, resource type and rod. The handler is
    // bound before the first trip because arrival raises the event within Send.
    worker->OnStartCollecting.Bind(
        *worker, [&](bool tool, bool storage, int type, bool rod) { starts.emplace_back(tool, storage, type, rod); });
    Prefs::SetInt("craft_lvl_2", 1);
    Food& fish = MakeNode<Food>(5);
    fish._typeFood = TypeFood::Fish;
    Send(1, fish, nullptr);
    Iron& iron = MakeNode<Iron>(5);
    Send(1, iron, nullptr);
    Prefs::SetInt("craft_lvl_2", 0);
    // The same iron node with the tool level back at 0: no tool is shown and the type is sent as 0
    // instead of that of the node.
    Send(1, iron, nullptr);
    EXPECT_EQ(starts, (std::vector<Start>{{true, false, static_cast<int>(ResourceType::Food), true},
                                          {true, false, static_cast<int>(ResourceType::Iron), false},
                                          {false, false, 0, false}}));
}

}  // namespace
