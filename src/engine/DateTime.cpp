/*
 * Converts between tick counts and calendar fields. Whole days since 0001-01-01 are the bridge:
 * FromParts turns a date into days and then ticks, while the date getters and ToIso divide the
 * ticks back into days and unpack them. Both directions count years from 1 March, which puts the
 * leap day last and lets one formula cover the month lengths. Parse checks the fields before it
 * builds a value, and addition clamps its result.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February belong to the year that began the March before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 from a negative year makes the
    // truncating division round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: March counts as month 0, so April gives (153 * 1 + 2) / 5 = 31. For
    // 0001-01-01 the month is 10, which gives 306, and the final subtraction brings that to day 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysFrom0000_03_01 = era * 146097 + static_cast<int64_t>(doe);
    // 0001-01-01 lies 306 days after 0000-03-01.
    return daysFrom0000_03_01 - 306;
}

// The inverse of DaysFromCivil, so a change to the epoch or the March-based year must be made in
// both.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the year of the era.
    // Day 1460 is the leap day that ends year 3: (1460 - 1) / 365 = 3, where a plain division
    // would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

bool ValidDate(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace

// Nothing is range-checked here; Parse calls ValidDate and tests the time fields first, and other
// callers must pass a real date themselves.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return {days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                second * TimeSpan::TicksPerSecond,
            kind};
}

std::optional<DateTime> DateTime::Parse(const std::string& text, DateTimeKind kind) {
    int y, mo, d, h, mi, s, used = 0;
    // %n stores how many characters were read and does not count towards the six conversions.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6) return {};
    if (!ValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return {};
    DateTime result = FromParts(y, mo, d, h, mi, s, kind);
    std::string rest = text.substr(static_cast<size_t>(used));
    if (!rest.empty()) {
        // A dot and one to seven digits, since a tick is the seventh decimal of a second.
        if (rest[0] != '.' || rest.size() < 2 || rest.size() > 8) return {};
        int64_t fraction = 0;
        for (size_t i = 1; i < 8; ++i) {
            // Missing digits are read as zeros, so ".5" becomes 5000000 ticks, half a second.
            char c = i < rest.size() ? rest[i] : '0';
            if (c < '0' || c > '9') return {};
            fraction = fraction * 10 + (c - '0');
        }
        result.ticks += fraction;
    }
    return result;
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return d;
}

std::string DateTime::ToIso() const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    const int64_t fraction = ticks % TimeSpan::TicksPerSecond;
    // Padded to seven digits so that each keeps its place: 5 ticks print as ".0000005", which
    // Parse reads back as 5. The kind is not written.
    if (fraction != 0) std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), ".%07lld", static_cast<long long>(fraction));
    return buf;
}

DateTime DateTime::operator+(TimeSpan s) const {
    // Clamped to the representable range, as the game never needs a date outside it.
    const int64_t t = std::clamp<int64_t>(ticks + s.ticks, 0, MaxTicks);
    return {t, kind};
}

}  // namespace engine
