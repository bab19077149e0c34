/*
 * Dates are built from parts or from text and compared as ISO text and as ticks, counted from the
 * start of year 1. The cases take in both ends of the year range, a leap day, malformed text and
 * negative spans.
 */
#include "engine/DateTime.h"

#include <gtest/gtest.h>

using engine::DateTime;
using engine::TimeSpan;

TEST(DateTime, CivilDatesRoundTripThroughTicks) {
    struct Row { int y, mo, d, h, mi, s; const char* iso; };
    const Row rows[] = {
        {1, 1, 1, 0, 0, 0, "0001-01-01T00:00:00"},
        {2024, 2, 29, 23, 59, 59, "2024-02-29T23:59:59"},
        {2026, 12, 23, 10, 0, 0, "2026-12-23T10:00:00"},
        {9999, 12, 31, 23, 59, 59, "9999-12-31T23:59:59"},
    };
    for (const Row& r : rows) {
        DateTime t = DateTime::FromParts(r.y, r.mo, r.d, r.h, r.mi, r.s);
        EXPECT_EQ(t.ToIso(), r.iso);
        EXPECT_EQ(t.Year(), r.y);
        EXPECT_EQ(t.Month(), r.mo);
        EXPECT_EQ(t.Day(), r.d);
        auto parsed = DateTime::Parse(r.iso);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->ticks, t.ticks);
    }
    // .NET's tick count for 2000-01-01T00:00:00.
    EXPECT_EQ(DateTime::FromParts(2000, 1, 1).ticks, 630822816000000000LL);
}

TEST(DateTime, ParseRejectsMalformedText) {
    // In order: empty text, a month 13, 29 February in a common year, no time part, an hour 24,
    // and a fraction without digits.
    for (const char* bad : {"", "2026-13-01T00:00:00", "2025-02-29T00:00:00", "2026-12-23", "2026-12-23T24:00:00",
                            "2026-12-23T10:00:00.x"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    // A second has 10,000,000 ticks, so half a second leaves 5,000,000.
    EXPECT_EQ(DateTime::Parse("2026-12-23T10:00:00.5")->ticks % TimeSpan::TicksPerSecond, 5'000'000);
}

TEST(DateTime, SpansAreSignedAndTruncateTowardZero) {
    DateTime a = DateTime::FromParts(2026, 12, 23, 10, 0, 0);
    DateTime b = a.AddMinutes(-90.5);
    TimeSpan d = b - a;
    EXPECT_DOUBLE_EQ(d.TotalMinutes(), -90.5);
    // Minus 90.5 minutes splits into -1 hour, -30 minutes and -30 seconds, each part carrying the
    // sign.
    EXPECT_EQ(d.Hours(), -1);
    EXPECT_EQ(d.Minutes(), -30);
    EXPECT_EQ(d.Seconds(), -30);
    EXPECT_EQ(a.Date().ToIso(), "2026-12-23T00:00:00");
    // Going below the earliest date stops at tick 0 and does not turn negative.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1).ticks, 0);
}
