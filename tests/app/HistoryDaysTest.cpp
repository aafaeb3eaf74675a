// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryDays.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace zentaro::app {
namespace {

using namespace std::chrono;
using TimePoint = HistoryDays::TimePoint;

// A moment given in UTC.
TimePoint utc(year_month_day day, hours hour = 0h, minutes minute = 0min, seconds second = 0s) {
    // sys_days stands for midnight UTC, so the parts are simply added, with no zone involved.
    return TimePoint(sys_days(day)) + hour + minute + second;
}

// Noon of a calendar day of `zone` counted from today there.
TimePoint noonDaysAgo(HistoryDays& days, int daysAgo) {
    TimePoint day = days.startOfDay(system_clock::now());
    // One hour before the start of a day lies in the day before, whatever its length. Taking off
    // 24 hours could skip a day: after Berlin's 23-hour 29 March 2026, midnight of the 30th less
    // 24 hours is 23:00 on the 28th.
    for (int i = 0; i < daysAgo; ++i) day = days.startOfDay(day - 1h);
    // Twelve hours after the start is 11:00 or 13:00 by the clock on a day when the clocks change
    // at night, which is still far from either end of the day.
    return days.startOfDay(day + 12h) + 12h;
}

// The label of the day `daysAgo` before today, made again when midnight passes meanwhile; none when the day
// kept changing.
std::optional<std::string> labelDaysAgo(HistoryDays& days, int daysAgo) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Today's start is taken before and after the label is made. If both agree, no midnight
        // passed in between; otherwise a day counted as today just before midnight could come back
        // as "Yesterday", and the attempt is repeated.
        const TimePoint today = days.startOfDay(system_clock::now());
        std::string label = days.label(days.startOfDay(noonDaysAgo(days, daysAgo)));
        if (days.startOfDay(system_clock::now()) == today) return label;
    }
    return std::nullopt;
}

struct RelativeLabelCase {
    const char* locale;
    const char* zone;
    int daysAgo;
    const char* label;
};

class RelativeLabels : public ::testing::TestWithParam<RelativeLabelCase> {};

TEST_P(RelativeLabels, NameTheNearDaysInTheLocalesWordsCapitalized) {
    const RelativeLabelCase& row = GetParam();
    HistoryDays days(row.locale, row.zone);
    // An empty optional equals no label, so a day that kept changing fails the test.
    EXPECT_EQ(labelDaysAgo(days, row.daysAgo), row.label);
}

// Kiritimati is 14 hours ahead of UTC and Pago Pago 11 behind, so for much of the day a label
// worked out in UTC would name the wrong day there. German has a word of its own for two days ago,
// and the French label uses the typographic apostrophe U+2019.
INSTANTIATE_TEST_SUITE_P(HistoryDays, RelativeLabels,
                         ::testing::Values(RelativeLabelCase{"en_US", "America/New_York", 0, "Today"},
                                           RelativeLabelCase{"en_US", "America/New_York", 1, "Yesterday"},
                                           RelativeLabelCase{"en_US", "Pacific/Kiritimati", 0, "Today"},
                                           RelativeLabelCase{"en_US", "Pacific/Pago_Pago", 1, "Yesterday"},
                                           RelativeLabelCase{"de_DE", "Europe/Berlin", 0, "Heute"},
                                           RelativeLabelCase{"de_DE", "Europe/Berlin", 1, "Gestern"},
                                           RelativeLabelCase{"de_DE", "Europe/Berlin", 2, "Vorgestern"},
                                           RelativeLabelCase{"fr_FR", "Europe/Paris", 0, "Aujourd\u2019hui"},
                                           RelativeLabelCase{"fr_FR", "Europe/Paris", 1, "Hier"}));

TEST(HistoryDays, TwoDaysAgoHasNoWordInEnglishAndShowsItsDate) {
    HistoryDays days("en_US", "UTC");
    // A missing label becomes the empty string, which the check for emptiness below turns into a
    // failure.
    const std::string label = labelDaysAgo(days, 2).value_or("");
    EXPECT_NE(label, "Today");
    EXPECT_NE(label, "Yesterday");
    EXPECT_FALSE(label.empty());
    // The date depends on the day the test runs, so only the comma and the start of the year are
    // looked for, which fits the years 2000 to 2099.
    EXPECT_TRUE(label.find(", 20") != std::string::npos) << label;  // "Dec 13, 2026"
}

struct DateLabelCase {
    const char* locale;
    const char* zone;
    TimePoint moment;
    const char* label;
};

class DateLabels : public ::testing::TestWithParam<DateLabelCase> {};

TEST_P(DateLabels, ShowTheMediumDateOfOlderDaysInTheLocalDay) {
    const DateLabelCase& row = GetParam();
    HistoryDays days(row.locale, row.zone);
    // label() is given the start of a day in the zone of its HistoryDays, so the moment goes
    // through startOfDay first.
    EXPECT_EQ(days.label(days.startOfDay(row.moment)), row.label);
}

// In Kiritimati 11:00 UTC on 5 March is already 01:00 on the 6th; in Pago Pago 09:00 UTC is still
// 22:00 on the 4th.
INSTANTIATE_TEST_SUITE_P(
    HistoryDays, DateLabels,
    ::testing::Values(DateLabelCase{"en_US", "UTC", utc(2026y / December / 10, 12h), "Dec 10, 2026"},
                      DateLabelCase{"de_DE", "Europe/Berlin", utc(2026y / December / 10, 12h), "10.12.2026"},
                      DateLabelCase{"fr_FR", "Europe/Paris", utc(2024y / March / 5, 9h), "5 mars 2024"},
                      // The same moment is a different day on either side of the date line.
                      DateLabelCase{"en_US", "Pacific/Kiritimati", utc(2024y / March / 5, 11h), "Mar 6, 2024"},
                      DateLabelCase{"en_US", "Pacific/Pago_Pago", utc(2024y / March / 5, 9h), "Mar 4, 2024"},
                      // A name without data of its own, and an empty one, read as en_US.
                      DateLabelCase{"xx_NOWHERE", "UTC", utc(2026y / December / 10, 12h), "Dec 10, 2026"},
                      DateLabelCase{"", "UTC", utc(2026y / December / 10, 12h), "Dec 10, 2026"}));

// The day is half open: the moment lies at or after startOfDay and before startOfNextDay, and all
// three are given in UTC. The name becomes part of the test's name, so it has to be unique and
// made of letters and digits.
struct DayBoundaryCase {
    const char* name;
    const char* zone;
    TimePoint moment;
    TimePoint startOfDay;
    TimePoint startOfNextDay;
};

class DayBoundaries : public ::testing::TestWithParam<DayBoundaryCase> {};

TEST_P(DayBoundaries, FollowTheLocalClock) {
    const DayBoundaryCase& row = GetParam();
    HistoryDays days("en_US", row.zone);
    const TimePoint start = days.startOfDay(row.moment);
    EXPECT_EQ(start, row.startOfDay);
    EXPECT_EQ(days.startOfNextDay(start), row.startOfNextDay);
    // With the last millisecond still in this day and the next start outside it, days meet without
    // a gap or an overlap.
    EXPECT_EQ(days.startOfDay(row.startOfNextDay - 1ms), row.startOfDay) << "the last moment of the day";
}

// Midnight in Kolkata, at UTC+5:30, is 18:30 UTC. Berlin's 29 March begins at 23:00 UTC while on
// UTC+1 and ends at 22:00 UTC on UTC+2, which makes 23 hours; 25 October runs from 22:00 to 23:00
// UTC, 25 hours. In São Paulo 01:00 at UTC-2 is 03:00 UTC, and the next midnight is 02:00 UTC.
// Adding 24 hours to a start would miss the next one in these three.
INSTANTIATE_TEST_SUITE_P(
    HistoryDays, DayBoundaries,
    ::testing::Values(DayBoundaryCase{"BerlinLastSecond", "Europe/Berlin", utc(2026y / December / 14, 22h, 59min, 59s),
                                      utc(2026y / December / 13, 23h), utc(2026y / December / 14, 23h)},
                      DayBoundaryCase{"BerlinMidnight", "Europe/Berlin", utc(2026y / December / 14, 23h),
                                      utc(2026y / December / 14, 23h), utc(2026y / December / 15, 23h)},
                      DayBoundaryCase{"UtcSameMoment", "UTC", utc(2026y / December / 14, 23h),
                                      utc(2026y / December / 14), utc(2026y / December / 15)},
                      DayBoundaryCase{"LosAngelesEvening", "America/Los_Angeles", utc(2026y / December / 15, 7h, 30min),
                                      utc(2026y / December / 14, 8h), utc(2026y / December / 15, 8h)},
                      DayBoundaryCase{"KolkataHalfHourOffset", "Asia/Kolkata", utc(2026y / December / 14, 18h, 30min),
                                      utc(2026y / December / 14, 18h, 30min), utc(2026y / December / 15, 18h, 30min)},
                      // A day of 23 hours: clocks go forward at 02:00.
                      DayBoundaryCase{"BerlinSpringForward", "Europe/Berlin", utc(2026y / March / 29, 21h, 30min),
                                      utc(2026y / March / 28, 23h), utc(2026y / March / 29, 22h)},
                      // A day of 25 hours.
                      DayBoundaryCase{"BerlinFallBack", "Europe/Berlin", utc(2026y / October / 25, 12h),
                                      utc(2026y / October / 24, 22h), utc(2026y / October / 25, 23h)},
                      // Clocks went from 00:00 straight to 01:00: the day began at 01:00.
                      DayBoundaryCase{"SaoPauloSkippedMidnight", "America/Sao_Paulo",
                                      utc(2018y / November / 4, 3h, 30min), utc(2018y / November / 4, 3h),
                                      utc(2018y / November / 5, 2h)}),
    [](const ::testing::TestParamInfo<DayBoundaryCase>& boundary) { return std::string(boundary.param.name); });

// An empty optional stands for a variable that is not set, which is kept apart from one set to an
// empty string.
struct LocaleNameCase {
    std::optional<std::string_view> lcAll;
    std::optional<std::string_view> lcTime;
    std::optional<std::string_view> lang;
    const char* name;
};

class DatesLocaleNames : public ::testing::TestWithParam<LocaleNameCase> {};

TEST_P(DatesLocaleNames, FollowLcAllThenLcTimeThenLang) {
    const LocaleNameCase& row = GetParam();
    EXPECT_EQ(datesLocaleName(row.lcAll, row.lcTime, row.lang), row.name);
}

// An empty LC_ALL is passed over like an unset one. The encoding and the modifier are cut off, so
// "de_AT.UTF-8@euro" gives "de_AT". "C" does count as a setting: it ends the search before LANG's
// "de_DE" is reached and then reads as en_US, which is also the result when nothing is set.
INSTANTIATE_TEST_SUITE_P(HistoryDays, DatesLocaleNames,
                         ::testing::Values(LocaleNameCase{"de_DE.UTF-8", "fr_FR.UTF-8", "en_GB.UTF-8", "de_DE"},
                                           LocaleNameCase{"", "fr_FR.UTF-8", "en_GB.UTF-8", "fr_FR"},
                                           LocaleNameCase{std::nullopt, std::nullopt, "de_AT.UTF-8@euro", "de_AT"},
                                           LocaleNameCase{std::nullopt, "C", "de_DE", "en_US"},
                                           LocaleNameCase{std::nullopt, std::nullopt, std::nullopt, "en_US"}));

}  // namespace
}  // namespace zentaro::app
