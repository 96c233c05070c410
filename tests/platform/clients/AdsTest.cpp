/*
 * Checks the local ad service and the loader that retries on top of it. A load is only asked for
 * in Ads::Load; its answer comes in a later frame through the listener of its kind, or shows in
 * IsLoaded. AdUnitLoader counts failures in a row and asks again after RetryDelay of that count,
 * in game time. The service is shared by all tests, so the fixture starts it again for each.
 */
#include <gtest/gtest.h>

#include "platform/clients/Ads.h"
#include "platform/timing/Time.h"
#include "support/EngineTest.h"

namespace {

class AdService : public EngineTest {
protected:
    AdService() {
        Ads::Initialize("local-key");
        Ads::SetConsent(true);
        Ads::SetAgeRestricted(false);
    }
};

TEST_F(AdService, LoadsAUnitAFrameAfterTheAskAndCallsBackFromTheFrameLoop) {
    std::vector<std::string> loaded;
    Ads::SetLoadedListener(AdUnitKind::Rewarded, Root(), [&](const std::string& unit) { loaded.push_back(unit); });
    // The prefix tells the two kinds apart in the one list.
    Ads::SetLoadedListener(AdUnitKind::Interstitial, Root(),
                           [&](const std::string& unit) { loaded.push_back("i:" + unit); });
    Step();
    Ads::Load(AdUnitKind::Rewarded, "rewarded-1");
    Ads::Load(AdUnitKind::Interstitial, "inter-1");
    EXPECT_TRUE(loaded.empty()) << "never inline";
    EXPECT_FALSE(Ads::IsLoaded(AdUnitKind::Rewarded, "rewarded-1"));
    Step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"rewarded-1", "i:inter-1"}));
    EXPECT_TRUE(Ads::IsLoaded(AdUnitKind::Rewarded, "rewarded-1"));
    EXPECT_FALSE(Ads::IsLoaded(AdUnitKind::Interstitial, "rewarded-1")) << "each kind has its own units";
}

TEST_F(AdService, AServiceThatWasNotStartedFailsItsLoads) {
    // Undoes the start that the fixture made.
    Ads::Reset();
    std::vector<int> codes;
    Ads::SetLoadFailedListener(AdUnitKind::Interstitial, Root(),
                               [&](const std::string&, int code) { codes.push_back(code); });
    Ads::Load(AdUnitKind::Interstitial, "inter-1");
    Step();
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_NE(codes[0], 0);
    EXPECT_FALSE(Ads::IsLoaded(AdUnitKind::Interstitial, "inter-1"));
}

TEST_F(AdService, AGameWithoutAServiceKeyStartsItQuietly) {
    // The local service needs no key: a start without one is no fault to warn of at every scene.
    Ads::Reset();
    // Begins after the reset, so only what Initialize writes is caught.
    testing::internal::CaptureStderr();
    Ads::Initialize("");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(Ads::IsInitialized());
}

TEST(Ads, TheRetryWaitDoublesUpToSixtyFourSeconds) {
    const float expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
    // The wait is 2 to the power of the failures, up to 64: five give 32, six give 64. A count of
    // 1000 has to stop there too and not overflow.
    for (int failures = 0; failures < 9; ++failures) EXPECT_EQ(Ads::RetryDelay(failures), expected[failures]);
    EXPECT_EQ(Ads::RetryDelay(1000), 64);
}

TEST_F(AdService, ALoaderRetriesAfterGrowingWaitsOfGameTimeUntilALoadSucceeds) {
    // Makes loads fail until it is set back to 0.
    Ads::SetLocalFailure(3);
    AdUnitLoader loader(AdUnitKind::Rewarded, "rewarded-1");
    loader.Load();
    std::vector<double> failedAt;
    int seen = 0;
    while (failedAt.size() < 7) {
        Step();
        // A change in the count marks the frame in which an answer came.
        if (loader.FailuresInARow() != seen) {
            seen = loader.FailuresInARow();
            failedAt.push_back(Time::Now());
        }
        // The six waits add up to 126 s, so 400 leaves ample room and still ends a loop that would
        // never finish.
        ASSERT_LT(Time::Now(), 400) << "the loader stopped trying";
    }
    // Starts at 2 and not 1, because the count is already 1 when the first wait is chosen.
    const double waits[] = {2, 4, 8, 16, 32, 64};
    for (int i = 0; i < 6; ++i) {
        // Each answer comes one frame after its ask.
        EXPECT_NEAR(failedAt[i + 1] - failedAt[i], waits[i] + kFrame, 0.5 * kFrame) << "after failure " << i + 1;
    }

    Time::SetScale(0);
    // Longer than the 64 s wait, but with the scale at 0 no game time passes and no new try is
    // made.
    RunFor(100);
    EXPECT_EQ(loader.FailuresInARow(), 7) << "the waits are game time";
    Time::SetScale(1);
    Ads::SetLocalFailure(0);
    // Covers the 64 s wait and the frame for the answer. The success sets the count back to 0.
    RunFor(64.5f);
    EXPECT_EQ(loader.FailuresInARow(), 0);
    EXPECT_TRUE(loader.IsLoaded());
}

}  // namespace
