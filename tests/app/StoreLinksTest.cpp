// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StoreLinks.h"

#include "app/BuildSettings.h"
#include "core/UserDefaultsController.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace zentaro::app {
namespace {

// Covers the links that lead out of the app: which addresses the review and publisher pages have,
// when a review is offered, and which addresses may be opened at all. The first two use a settings
// store in a temporary folder, filled with the standard defaults. The last needs no store and
// passes plain strings to webPageLink.
class StoreLinks : public ::testing::Test {
protected:
    StoreLinks() : defaults_(folder_ / "defaults.sqlite") {
        core::UserDefaultsController::registerStandardDefaults(defaults_);
    }

    // Declared before the store, which is built from its path and must be destroyed first.
    testing::TemporaryFolder folder_;
    core::UserDefaults defaults_;
};

TEST_F(StoreLinks, TheBuildsAddressesWhateverTheSuiteHolds) {
    // Any program of the user can write the suite; what earlier versions kept there no longer counts.
    defaults_.set("reviewPageAddress", std::string("https://store.example.net/review/42"));
    defaults_.set("publisherPageAddress", std::string("file:///etc/passwd"));
    EXPECT_EQ(reviewPageAddress(), buildSettings::reviewPageAddress);
    EXPECT_EQ(publisherPageAddress(), buildSettings::publisherPageAddress);
}

// A field without a value leaves its key unset, so the registered default is what offersReview
// reads.
struct ReviewRow {
    std::optional<bool> widgetLoaded;
    std::optional<std::int64_t> launches;
    bool offered;
};

// Takes the store from the fixture and adds the row through the parameter interface, so both kinds
// of test share one setup.
class ReviewRowRule : public StoreLinks, public ::testing::WithParamInterface<ReviewRow> {};

TEST_P(ReviewRowRule, OfferedAfterAWidgetOrASecondLaunch) {
    if (GetParam().widgetLoaded) defaults_.set(core::keys::isWidgetLoaded, *GetParam().widgetLoaded);
    if (GetParam().launches) defaults_.set(core::keys::launchCount, *GetParam().launches);
    EXPECT_EQ(offersReview(defaults_), GetParam().offered);
}

// Either condition is enough: a loaded widget offers the review even at 0 launches, and without
// one the count must reach 2. One launch is too few, and a negative count does not qualify.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, ReviewRowRule,
    ::testing::Values(ReviewRow{std::nullopt, std::nullopt, false},  // first launch: nothing stored
                      ReviewRow{false, 0, false}, ReviewRow{false, 1, false}, ReviewRow{false, 2, true},
                      ReviewRow{true, 0, true}, ReviewRow{true, 1, true}, ReviewRow{std::nullopt, 5, true},
                      ReviewRow{false, -3, false}));

}  // namespace
}  // namespace zentaro::app

namespace zentaro::app {
namespace {

struct LinkRow {
    const char* address;
    const char* link;  // "" when nothing may be opened
};

class StoredAddress : public ::testing::TestWithParam<LinkRow> {};

// Whatever another program wrote into the suite, only web pages reach the desktop.
TEST_P(StoredAddress, OpensOnlyWebPages) {
    // Compares the fully encoded form, so an accepted address must come back character for
    // character, including its query.
    EXPECT_EQ(webPageLink(GetParam().address).toString(QUrl::FullyEncoded).toStdString(), GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(Addresses, StoredAddress,
                         ::testing::Values(LinkRow{"https://zentaro.example.org/review",
                                                   "https://zentaro.example.org/review"},
                                           LinkRow{"http://store.example.net/a?b=c", "http://store.example.net/a?b=c"},
                                           LinkRow{"file:///etc/passwd", ""}, LinkRow{"javascript:alert(1)", ""},
                                           LinkRow{"vobrel://settings", ""}, LinkRow{"https://", ""}, LinkRow{"", ""},
                                           LinkRow{"/home/user/.bashrc", ""}, LinkRow{"https://exa mple.org", ""}));

}  // namespace
}  // namespace zentaro::app
