// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryDays.h"

#include "core/ProcessLocale.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/timezone.h>
#include <unicode/ures.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace zentaro::app {
namespace {

constexpr char fallbackLocaleName[] = "en_US";

UDate icuDate(HistoryDays::TimePoint date) {
    return std::chrono::duration<double, std::milli>(date.time_since_epoch()).count();
}

HistoryDays::TimePoint timePoint(UDate date) {
    return HistoryDays::TimePoint(
        std::chrono::duration_cast<HistoryDays::TimePoint::duration>(std::chrono::duration<double, std::milli>(date)));
}

// ICU answers a name it has no data for with the process's default locale; that would make the labels
// depend on more than the name, so such names get the fallback.
icu::Locale knownLocale(std::string_view name) {
    // The view need not end in a null character, so it is copied into a string for ICU.
    const icu::Locale locale = icu::Locale::createFromName(std::string(name).c_str());
    if (name.empty() || locale.isBogus()) return icu::Locale(fallbackLocaleName);
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(nullptr, locale.getName(), &status);
    ures_close(bundle);
    // A default warning means ICU found no data for the name. Falling back to a parent locale,
    // such as from a region to its language, sets a different warning and is accepted. The bundle
    // was opened only for this status and is already closed.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) return icu::Locale(fallbackLocaleName);
    return locale;
}

// Keeps unset (nullopt) apart from set but empty. The view points into the environment, so it must
// be used before the variable changes.
std::optional<std::string_view> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string_view(value);
}

bool isPlaceable(UDate date) { return std::isfinite(date); }

}  // namespace

HistoryDays::HistoryDays(std::string_view localeName, std::string_view zoneId) {
    const icu::Locale locale = knownLocale(localeName);
    // An id ICU does not know still gives a zone, one that behaves like GMT, so the pointer can be
    // cloned below.
    icu::TimeZone* zone = zoneId.empty() ? icu::TimeZone::createDefault()
                                         : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(icu::StringPiece(
                                               zoneId.data(), static_cast<std::int32_t>(zoneId.size()))));
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the zone it is given, hence the clone; the original is kept
    // for the format.
    calendar_.reset(icu::Calendar::createInstance(zone->clone(), locale, status));
    if (U_FAILURE(status) || !calendar_) {
        // ICU calls do nothing when handed a failed status, so it is cleared before the retry.
        status = U_ZERO_ERROR;
        calendar_.reset(icu::Calendar::createInstance(zone->clone(), icu::Locale(fallbackLocaleName), status));
    }
    // A day whose midnight a clock change skips starts at the first time that exists.
    if (calendar_) calendar_->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);

    // The relative style writes nearby days as words such as "Today". If no format can be made,
    // label() returns an empty text.
    format_.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kMediumRelative, locale));
    if (format_) {
        format_->adoptTimeZone(zone);
        // The format now owns the zone. Clearing the pointer makes the delete below harmless;
        // without a format, that delete frees it.
        zone = nullptr;
        status = U_ZERO_ERROR;
        format_->setContext(UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
    }
    delete zone;
}

HistoryDays::~HistoryDays() = default;

std::unique_ptr<HistoryDays> HistoryDays::forProcess() {
    return std::make_unique<HistoryDays>(
        datesLocaleName(environmentValue("LC_ALL"), environmentValue("LC_TIME"), environmentValue("LANG")), "");
}

// Works by changing the shared calendar_, so one instance must not be used from two threads at
// once. A time of 15:42:10 becomes 00:00:00 of the same day in the calendar's zone; on failure the
// date comes back unchanged.
HistoryDays::TimePoint HistoryDays::startOfDay(TimePoint date) {
    const UDate moment = icuDate(date);
    if (!calendar_ || !isPlaceable(moment)) return date;
    UErrorCode status = U_ZERO_ERROR;
    calendar_->setTime(moment, status);
    calendar_->set(UCAL_HOUR_OF_DAY, 0);
    calendar_->set(UCAL_MINUTE, 0);
    calendar_->set(UCAL_SECOND, 0);
    calendar_->set(UCAL_MILLISECOND, 0);
    // The set() calls only record fields. The time is computed here, so this is where their errors
    // reach the status.
    const UDate start = calendar_->getTime(status);
    if (U_FAILURE(status) || start > moment) return date;
    return timePoint(start);
}

HistoryDays::TimePoint HistoryDays::startOfNextDay(TimePoint dayStart) {
    const UDate moment = icuDate(dayStart);
    // One nanosecond keeps the result later than the input, so a caller stepping from day to day
    // still moves forward.
    if (!calendar_ || !isPlaceable(moment)) return dayStart + std::chrono::nanoseconds(1);
    UErrorCode status = U_ZERO_ERROR;
    calendar_->setTime(moment, status);
    // Adds a calendar day, not 24 hours: on a 25-hour day, midnight plus 24 hours is still 23:00
    // of the same day. The fields are then cleared again because a day whose midnight was skipped
    // may start at 01:00, and the next one should not.
    calendar_->add(UCAL_DATE, 1, status);
    calendar_->set(UCAL_HOUR_OF_DAY, 0);
    calendar_->set(UCAL_MINUTE, 0);
    calendar_->set(UCAL_SECOND, 0);
    calendar_->set(UCAL_MILLISECOND, 0);
    const UDate next = calendar_->getTime(status);
    if (U_FAILURE(status) || next <= moment) return dayStart + std::chrono::nanoseconds(1);
    return timePoint(next);
}

// The wording is relative to the moment of the call, so a stored "Today" is out of date after
// midnight.
std::string HistoryDays::label(TimePoint dayStart) {
    const UDate moment = icuDate(dayStart);
    if (!format_ || !isPlaceable(moment)) return {};
    icu::UnicodeString text;
    format_->format(moment, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string datesLocaleName(std::optional<std::string_view> lcAll, std::optional<std::string_view> lcTime,
                            std::optional<std::string_view> lang) {
    // The first non-empty value wins, in POSIX order: with LC_ALL empty and LC_TIME "de_DE.UTF-8",
    // LANG is not looked at. A winner unknown to ICU gets the fallback in knownLocale, not the
    // next variable.
    for (const auto& value : {lcAll, lcTime, lang}) {
        if (value && !value->empty()) return core::localeNameFromPosix(*value);
    }
    return fallbackLocaleName;
}

}  // namespace zentaro::app
