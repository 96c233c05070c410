// The stations and the shop as the island assembles them.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "economy/BuildingBase.h"
#include "events/CopterStationModel.h"
#include "events/PierStation.h"
#include "events/Pyramid.h"
#include "frame/CanvasUIScreens.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/scene/SceneObject.h"
#include "services/GlobalTimer.h"
#include "services/Shop.h"
#include "services/TimerShopItem.h"
#include "support/GameSceneTest.h"

namespace {

// Climbs the Parent() chain beginning with the object itself, so an object counts as being under
// itself. A null ancestor never matches, because the loop ends at null before comparing; callers
// that expect false must first make sure the ancestor exists.
bool Under(const SceneObject& object, const SceneObject* ancestor) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

class IslandStations : public GameSceneTest {};

TEST_F(IslandStations, EachStationStandsOnItsCraftsSiteWithBubblesThatAreNoTutorialStep) {
    Load("map_1");
    // The order here pairs each station with the craft name at the same index below, and with the
    // indexes used for the priorities at the end.
    const UniqueStation* stations[] = {Scenes::Root().FindInChildren<PierStation>(true),
                                       Scenes::Root().FindInChildren<CopterStationModel>(true),
                                       Scenes::Root().FindInChildren<Pyramid>(true)};
    const char* crafts[] = {"unique_lighthouse", "unique_copter", "unique_pyramid"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(crafts[i]);
        ASSERT_NE(stations[i], nullptr);
        ASSERT_TRUE(stations[i]->_build);
        EXPECT_EQ(stations[i]->_build->Object().Name(), crafts[i]);
        for (const PopUp* bubble : stations[i]->Object().FindAllInChildren<PopUp>(true)) {
            EXPECT_TRUE(bubble->_noTutor) << bubble->Object().Name();
        }
        EXPECT_TRUE(stations[i]->_timerShop);
    }
    // By index this is pier 8, pyramid 10, copter 12: the order of priority differs from the order
    // of the array.
    EXPECT_EQ(stations[0]->Priority(), 8);
    EXPECT_EQ(stations[2]->Priority(), 10);
    EXPECT_EQ(stations[1]->Priority(), 12);
}

TEST_F(IslandStations, EveryCooldownIsListedOnceAndRunsOutsideTheHudThatEventsHide) {
    Load("map_1");
    const GlobalTimer* timers = Scenes::Root().FindInChildren<GlobalTimer>(true);
    ASSERT_NE(timers, nullptr);
    const SceneObject* hud = InstanceCollection::Instance->CanvasUIScreens()->_safeZoneDisplay.Get();
    // Without this check a null hud would make each Under() below return false and the
    // expectations pass for nothing.
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(Under(timers->Object(), hud));
    std::set<std::string> ids;
    for (const TimerShopItem* timer : Scenes::Root().FindAllInChildren<TimerShopItem>(true)) {
        EXPECT_TRUE(ids.insert(timer->_timerId).second) << timer->_timerId << " twice";
        EXPECT_FALSE(Under(timer->Object(), hud)) << timer->_timerId;
    }
    // A repeated id is not inserted again, so a duplicate leaves the set smaller than the number
    // of items found.
    EXPECT_EQ(ids.size(), std::size(GlobalTimer::kTimerIds));
    EXPECT_EQ(timers->_timers.size(), ids.size());
    EXPECT_TRUE(InstanceCollection::Instance->Shop());
}

}  // namespace
