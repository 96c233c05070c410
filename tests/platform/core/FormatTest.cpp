/*
 * Fixes the exact text made from numbers, the filling of numbered places, and the cutting of UTF-8
 * text by characters.
 */
#include <gtest/gtest.h>

#include "platform/core/Format.h"

namespace {

TEST(Format, ToTextIsTheShortestOfSevenDigits) {
    // A third is cut to seven digits, while the whole number 16777216 keeps all eight. Negative
    // zero loses its sign, and tiny values are written out without an exponent.
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {2, "2"},
        {0.25f, "0.25"},
        {0.1f, "0.1"},
        {-1.5f, "-1.5"},
        {1.f / 3, "0.3333333"},
        {1234567, "1234567"},
        {0.0001f, "0.0001"},
        {-0.f, "0"},
        {-1e-9f, "-0.000000001"},
        {100.5f, "100.5"},
        {16777216, "16777216"},
    };
    for (const auto& each : cases) EXPECT_EQ(ToText(each.value), each.expected) << each.expected;
}

TEST(Format, FixedDecimalsAndPadding) {
    EXPECT_EQ(ToText(2.5f, 2), "2.50");
    // Rounding leaves zero, and the minus sign must go with it.
    EXPECT_EQ(ToText(-0.001f, 2), "0.00");
    EXPECT_EQ(ToText(0.125f, 2), "0.12") << "half to even";
    EXPECT_EQ(Padded(7, 3), "007");
    // The width counts digits only; the sign comes on top.
    EXPECT_EQ(Padded(-7, 2), "-07");
    EXPECT_EQ(Padded(1234, 2), "1234");
}

TEST(Format, PutsValuesInTheirPlacesAndLeavesOthersStanding) {
    EXPECT_EQ(Format("{1} of {0}", "ten", 3), "3 of ten");
    EXPECT_EQ(Format("{0}s, {0}", 0.5), "0.5s, 0.5");
    EXPECT_EQ(Format("{0} {1}", true, std::string{"x"}), "true x");
    // Only place 0 has a value here, so the text comes back unchanged.
    EXPECT_EQ(Format("{2} {x} {} {", 1), "{2} {x} {} {");
}

TEST(Format, TakesTheFirstCharactersWithoutCuttingOne) {
    // The limit counts characters, not bytes: "¡" and "á" take two bytes each, and a tree takes
    // four.
    EXPECT_EQ(FirstCharacters("¡Tus árboles crecen!", 10), "¡Tus árbol");
    EXPECT_EQ(FirstCharacters("Your camp waits", 10), "Your camp ");
    EXPECT_EQ(FirstCharacters("Ñu", 10), "Ñu");
    EXPECT_EQ(FirstCharacters("🌲🌲🌲", 2), "🌲🌲");
    EXPECT_EQ(FirstCharacters("", 3), "");
}

}  // namespace
