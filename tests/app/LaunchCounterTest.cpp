// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchCounter.h"

#include "core/UserDefaultsController.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <limits>

namespace zentaro::app {
namespace {

using core::keys::isWidgetLoaded;
using core::keys::launchCount;

// Runs countLaunch against a settings store in a temporary folder of its own, so each test starts
// from the registered defaults. Most tests first store a launch count or the widget flag, then
// compare the returned outcome, and usually the stored count as well. The folder is declared
// before the store because the store's path is built from it, and so that it is destroyed after
// the store.
class LaunchCounting : public ::testing::Test {
protected:
    LaunchCounting() : defaults_(folder_ / "defaults.sqlite") {
        core::UserDefaultsController::registerStandardDefaults(defaults_);
    }

    testing::TemporaryFolder folder_;
    core::UserDefaults defaults_;
};

TEST_F(LaunchCounting, FirstLaunchShowsTheInstructions) {
    EXPECT_EQ(countLaunch(defaults_, false), LaunchOutcome::showInstructions);
    EXPECT_EQ(defaults_.integer(launchCount), 1);
}

TEST_F(LaunchCounting, SecondLaunchWaitsForAWidget) {
    defaults_.set(launchCount, std::int64_t{1});
    // Called twice to show that a launch held back leaves the count at 1, so the next start meets
    // the same condition again.
    EXPECT_EQ(countLaunch(defaults_, false), LaunchOutcome::notCounted);
    EXPECT_EQ(countLaunch(defaults_, false), LaunchOutcome::notCounted);
    EXPECT_EQ(defaults_.integer(launchCount), 1);
}

TEST_F(LaunchCounting, APlacedOrLoadedWidgetLetsTheSecondLaunchAskForAReview) {
    defaults_.set(launchCount, std::int64_t{1});
    EXPECT_EQ(countLaunch(defaults_, true), LaunchOutcome::requestReview);
    EXPECT_EQ(defaults_.integer(launchCount), 2);

    // Puts the count back to 1 so that the stored flag is tested alone, this time with the
    // argument false.
    defaults_.set(launchCount, std::int64_t{1});
    defaults_.set(isWidgetLoaded, true);
    EXPECT_EQ(countLaunch(defaults_, false), LaunchOutcome::requestReview);
    EXPECT_EQ(defaults_.integer(launchCount), 2);
}

// With a widget loaded no launch is held back, so the count goes from 1 to 5. Launches 2 and 4 ask
// for a review; 3 and 5 are merely counted.
TEST_F(LaunchCounting, TheFirstFiveCountedLaunches) {
    defaults_.set(isWidgetLoaded, true);
    const LaunchOutcome expected[] = {LaunchOutcome::showInstructions, LaunchOutcome::requestReview,
                                      LaunchOutcome::counted, LaunchOutcome::requestReview, LaunchOutcome::counted};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(countLaunch(defaults_, false), expected[i]) << "launch " << i + 1;
        EXPECT_EQ(defaults_.integer(launchCount), static_cast<std::int64_t>(i + 1));
    }
}

TEST_F(LaunchCounting, ACountThatCannotGrowStays) {
    // Adding one to the largest 64-bit value would be signed overflow, which is undefined, so the
    // count must stay as it is. A negative count is not counted either.
    defaults_.set(launchCount, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(countLaunch(defaults_, true), LaunchOutcome::notCounted);
    EXPECT_EQ(defaults_.integer(launchCount), std::numeric_limits<std::int64_t>::max());
    defaults_.set(launchCount, std::int64_t{-5});
    EXPECT_EQ(countLaunch(defaults_, true), LaunchOutcome::notCounted);
}

}  // namespace
}  // namespace zentaro::app
