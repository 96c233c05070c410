/*
 * Checks that random streams repeat for a seed and that draws keep to their limits.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace {

TEST(Random, TheSameSeedGivesTheSameStreamAndAnotherSeedAnother) {
    RandomStream a{42}, b{42}, c{43};
    bool differs = false;
    for (int draw = 0; draw < 100; ++draw) {
        const std::uint32_t value = a.Next();
        EXPECT_EQ(value, b.Next());
        // Two streams may agree on a single draw by chance, so one difference in a hundred is
        // enough.
        differs = differs || value != c.Next();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, IntegerDrawsKeepToTheEndTheirNameSays) {
    RandomStream stream{7};
    std::set<int> inclusive, exclusive;
    for (int draw = 0; draw < 2000; ++draw) {
        inclusive.insert(stream.IntInclusive(-2, 2));
        exclusive.insert(stream.IntExclusive(-2, 2));
    }
    // Comparing whole sets demands that every allowed value turns up in 2000 draws and no other
    // does.
    EXPECT_EQ(inclusive, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(exclusive, (std::set<int>{-2, -1, 0, 1}));
    // An empty range gives its lower end.
    EXPECT_EQ(stream.IntExclusive(5, 5), 5);
    // The range holds 2^32 values, more than a 32-bit count can express; only the call itself is
    // tried.
    const int wide = stream.IntInclusive(INT_MIN, INT_MAX);
    (void)wide;
}

TEST(Random, FloatsAndPointsStayInside) {
    RandomStream stream{3};
    for (int draw = 0; draw < 2000; ++draw) {
        const float value = stream.Float(2, 3);
        EXPECT_TRUE(value >= 2 && value <= 3) << value;
        EXPECT_LE(Length(stream.InsideUnitCircle()), 1.f);
        // Leaves a little room for rounding in the length.
        EXPECT_LE(Length(stream.InsideUnitSphere()), 1.0001f);
    }
}

TEST(Random, PickFromAnEmptyListThrows) {
    std::vector<int> none;
    EXPECT_THROW(Random::Pick(none), std::out_of_range);
}

}  // namespace
