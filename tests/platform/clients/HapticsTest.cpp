/*
 * Checks the haptic presets through the static Haptics interface: how a name becomes a kind, how a
 * kind becomes a list of Rumble steps, and how Play sends those steps to the installed output. The
 * output and the on/off switch are shared by the tests in this process, so a test that changes
 * them puts them back before it ends.
 */
#include <gtest/gtest.h>

#include "platform/clients/Haptics.h"

namespace {

TEST(Haptics, PresetsAreFoundByTheirExactNameAndAnyOtherIsTheLightImpact) {
    // Matching is exact: "success" differs in case and "Success " by one trailing space, so both
    // fall back to LightImpact.
    const std::pair<const char*, HapticKind> cases[] = {
        {"Selection", HapticKind::Selection},
        {"Success", HapticKind::Success},
        {"Warning", HapticKind::Warning},
        {"Failure", HapticKind::Failure},
        {"LightImpact", HapticKind::LightImpact},
        {"MediumImpact", HapticKind::MediumImpact},
        {"HeavyImpact", HapticKind::HeavyImpact},
        {"RigidImpact", HapticKind::RigidImpact},
        {"SoftImpact", HapticKind::SoftImpact},
        {"success", HapticKind::LightImpact},
        {"", HapticKind::LightImpact},
        {"Success ", HapticKind::LightImpact},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(Haptics::KindOf(name), kind) << name;
}

TEST(Haptics, EachKindHasItsOwnFeltPattern) {
    std::vector<std::vector<Rumble>> seen;
    // The loop relies on kinds numbered from 0 without gaps and on SoftImpact being the last. A
    // kind added after it would go untested.
    for (int k = 0; k <= static_cast<int>(HapticKind::SoftImpact); ++k) {
        const auto pattern = Haptics::PatternOf(static_cast<HapticKind>(k));
        ASSERT_FALSE(pattern.empty());
        for (const Rumble& rumble : pattern) {
            EXPECT_TRUE(rumble.low >= 0 && rumble.low <= 1 && rumble.high >= 0 && rumble.high <= 1);
            EXPECT_GT(rumble.milliseconds, 0);
            EXPECT_LE(rumble.milliseconds, 200) << "a haptic is short";
        }
        std::vector<Rumble> steps(pattern.begin(), pattern.end());
        EXPECT_EQ(std::count(seen.begin(), seen.end(), steps), 0) << "kind " << k << " feels like another";
        seen.push_back(steps);
    }
}

TEST(Haptics, PlaysOnlyWhileSwitchedOn) {
    std::vector<Rumble> played;
    Haptics::SetOutput([&](const Rumble& rumble) { played.push_back(rumble); });
    Haptics::Play("Success");
    // The size is checked right after Play returns, so the steps must reach the output during the
    // call, one call for each Rumble.
    EXPECT_EQ(played.size(), Haptics::PatternOf(HapticKind::Success).size());
    played.clear();
    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::IsEnabled());
    Haptics::Play(HapticKind::HeavyImpact);
    EXPECT_TRUE(played.empty());
    Haptics::SetEnabled(true);
    Haptics::Play("no such preset");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], Haptics::PatternOf(HapticKind::LightImpact)[0]);
    // The output holds a reference to the local list, so it must be taken out before that list
    // goes away.
    Haptics::SetOutput({});
}

TEST(Haptics, WithoutADeviceAPlayIsSilent) {
    Haptics::SetOutput({});
    Haptics::Play(HapticKind::Failure);
    Haptics::Play(HapticKind::Failure);
    Haptics::Shutdown();
    // Playing after Shutdown and shutting down twice must both be harmless.
    Haptics::Play(HapticKind::Selection);
    Haptics::Shutdown();
}

}  // namespace
