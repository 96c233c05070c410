/*
 * Exercises a Pool of components made in the engine's scene: reuse order, the get and release
 * callbacks, a double release and items destroyed while idle.
 */
#include <stdexcept>

#include "platform/core/Pool.h"
#include "platform/scene/Component.h"
#include "support/EngineTest.h"

namespace {

class Pooled : public Component {};

class Pools : public EngineTest {
protected:
    int made = 0;
    std::vector<std::string> steps;
    // The first function makes a new item and counts it; the other two record each hand-out and
    // return.
    Pool<Pooled> pool{[this]() -> Pooled& {
                          ++made;
                          return Root().AddChild("pooled").Add<Pooled>();
                      },
                      [this](Pooled&) { steps.push_back("get"); }, [this](Pooled&) { steps.push_back("release"); }};
};

TEST_F(Pools, HandOutTheLastReleasedBeforeMakingMore) {
    Pooled& first = pool.Get();
    Pooled& second = pool.Get();
    pool.Release(first);
    pool.Release(second);
    // The last one released comes back first. The third Get finds nothing idle and makes a new
    // item.
    EXPECT_EQ(&pool.Get(), &second);
    EXPECT_EQ(&pool.Get(), &first);
    pool.Get();
    EXPECT_EQ(made, 3);
    EXPECT_EQ(steps, (std::vector<std::string>{"get", "get", "release", "release", "get", "get", "get"}));
}

TEST_F(Pools, RefuseASecondReleaseAndPassOverWhatWasDestroyed) {
    Pooled& item = pool.Get();
    pool.Release(item);
    // Accepting it twice would let one item be handed to two users.
    EXPECT_THROW(pool.Release(item), std::logic_error);
    item.Object().Destroy();
    Step();
    pool.Get();
    EXPECT_EQ(made, 2) << "a destroyed item is never handed out again";
}

}  // namespace
