/*
 * Checks that ticket changes are saved, announced on the bus and held at zero or above.
 */
#include "economy/Tickets.h"
#include "frame/EventManager.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

class TicketsTest : public EngineTest {
protected:
    EventManager& bus = Root().AddChild("bus").Add<EventManager>();
};

TEST_F(TicketsTest, ChangesAreSavedToldOnTheBusAndNeverGoBelowZero) {
    int told = 0;
    bus.TicketAmountUpdated.Bind(bus, [&] { ++told; });
    EXPECT_EQ(Tickets::Amount(), 0);
    Tickets::Add(3);
    EXPECT_EQ(Prefs::GetInt(Tickets::kTicketsKey), 3);
    // 3 - 5 would be -2; the amount stops at 0 and the change is still announced.
    Tickets::Add(-5);
    EXPECT_EQ(Tickets::Amount(), 0);
    EXPECT_EQ(told, 2);
}

}  // namespace
