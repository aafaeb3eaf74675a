// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/History.h"

#include <unicode/uversion.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

U_NAMESPACE_BEGIN
class Calendar;
class DateFormat;
U_NAMESPACE_END

namespace zentaro::app {

// The days of the history list: which day a record belongs to in the user's calendar and time zone, and
// the label above that day ("Today", "Yesterday", "Dec 10, 2026" in en_US; "Heute", "Gestern" in de_DE).
// Holds ICU calendars and formats, so one thread uses an instance at a time.
class HistoryDays {
public:
    using TimePoint = core::History::Clock::time_point;

    // A calendar and a medium relative date format of `localeName`, in the time zone `zoneId` ("" for
    // the system's zone).
    HistoryDays(std::string_view localeName, std::string_view zoneId);
    ~HistoryDays();
    HistoryDays(const HistoryDays&) = delete;
    HistoryDays& operator=(const HistoryDays&) = delete;

    // The user's: dates follow LC_ALL, else LC_TIME, else LANG, in the system's time zone.
    static std::unique_ptr<HistoryDays> forProcess();

    // The first moment of the day `date` falls on. A day that starts in a clock change starts at the first
    // time that exists. A date the calendar cannot place is a day of its own.
    TimePoint startOfDay(TimePoint date);
    // The first moment of the following day.
    TimePoint startOfNextDay(TimePoint dayStart);
    // The label of the day that starts at `dayStart`, relative to the present moment where the locale has
    // a word for it, capitalized for the beginning of a sentence; "" when the date cannot be formatted.
    std::string label(TimePoint dayStart);

private:
    std::unique_ptr<icu::Calendar> calendar_;
    std::unique_ptr<icu::DateFormat> format_;
};

// The locale name for dates from the values of LC_ALL, LC_TIME and LANG: the first that is set and not
// empty wins; none means "en_US".
std::string datesLocaleName(std::optional<std::string_view> lcAll, std::optional<std::string_view> lcTime,
                            std::optional<std::string_view> lang);

}  // namespace zentaro::app
