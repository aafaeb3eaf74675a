// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LinkRouting.h"

#include <gtest/gtest.h>

namespace zentaro::app {
namespace {

using Kind = LinkRoute::Kind;

// Pairs a link, a system version and the device kind with the route that routeLink must give. The
// route holds a kind and a number, and the number is compared too.
struct RouteRow {
    const char* link;
    int version;
    bool tablet;
    LinkRoute route;
};

void PrintTo(const RouteRow& row, std::ostream* out) {
    *out << row.link << " v" << row.version << (row.tablet ? " tablet" : " phone");
}

class Routing : public ::testing::TestWithParam<RouteRow> {};

TEST_P(Routing, LeadsWhereTheLinkSays) {
    EXPECT_EQ(routeLink(QUrl(QString::fromUtf8(GetParam().link)), GetParam().version, GetParam().tablet),
              GetParam().route);
}

// Only the Control Center link depends on the version and the device: from 18 it leads to
// instructions 2 on a phone and 1 on a tablet, while 17 gives an alert. Its https form leads to
// the same place as the app's own scheme. Settings and new calculation work on 17 as well. The
// match is exact: a trailing slash or a query after a known name gives the default route.
INSTANTIATE_TEST_SUITE_P(
    Links, Routing,
    ::testing::Values(RouteRow{"vobrel://settings", 18, false, {Kind::settings, 0}},
                      RouteRow{"vobrel://settings", 17, true, {Kind::settings, 0}},
                      RouteRow{"vobrel:///UL/Zentaro/Control-Center", 18, false, {Kind::instructions, 2}},
                      RouteRow{"vobrel:///UL/Zentaro/Control-Center", 18, true, {Kind::instructions, 1}},
                      RouteRow{"vobrel:///UL/Zentaro/Control-Center", 17, false, {Kind::alert, 0}},
                      RouteRow{
                          "https://zentaro.example.org/UL/Zentaro/Control-Center", 19, false, {Kind::instructions, 2}},
                      RouteRow{"vobrel://history", 18, false, {Kind::history, 0}},
                      RouteRow{"vobrel://new-calculation", 17, true, {Kind::newCalculation, 0}},
                      RouteRow{"vobrel://history/", 18, false, {}},
                      RouteRow{"vobrel://new-calculation?x", 18, false, {}}, RouteRow{"vobrel://", 18, false, {}},
                      RouteRow{"vobrel://settings/", 18, false, {}}, RouteRow{"vobrel://SETTINGS?x=1", 18, false, {}},
                      RouteRow{"", 18, false, {}}, RouteRow{"not a link at all \x01", 18, false, {}}));

}  // namespace
}  // namespace zentaro::app
