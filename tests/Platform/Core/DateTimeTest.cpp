/*
 * Checks dates held as a count of 100 ns ticks since 0001-01-01: conversion to and from calendar
 * parts, Unix seconds and text, then arithmetic, validation and the clocks. Fixed tables cover
 * chosen edge dates, and gmtime_r is the independent reference for random ones. The clock test
 * changes the time zone of the whole process for a while and has to restore it.
 */
#include "Platform/Core/Time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <random>
#include <string>

namespace
{
struct FDateCase
{
	int32 Year, Month, Day, Hour, Minute, Second, Millisecond;
	int64 Ticks;
	EDayOfWeek DayOfWeek;
	int32 DayOfYear;
	const char* Iso8601;
};
}

// Ticks from Python: (datetime(...) - datetime(1, 1, 1)) in units of 100 ns.
TEST(DateTime, PartsTicksAndText)
{
	// The rows include both ends of the range and the leap rules. 1900 is no leap year, so 1 March
	// is day 31 + 28 + 1 = 60, the number that 29 February has in 2024.
	const FDateCase Cases[] = {
		{1, 1, 1, 0, 0, 0, 0, 0, EDayOfWeek::Monday, 1, "0001-01-01T00:00:00.000Z"},
		{1970, 1, 1, 0, 0, 0, 0, 621355968000000000, EDayOfWeek::Thursday, 1, "1970-01-01T00:00:00.000Z"},
		{1900, 3, 1, 0, 0, 0, 0, 599317056000000000, EDayOfWeek::Thursday, 60, "1900-03-01T00:00:00.000Z"},
		{2000, 12, 31, 23, 0, 0, 0, 631139004000000000, EDayOfWeek::Sunday, 366, "2000-12-31T23:00:00.000Z"},
		{2024, 2, 29, 12, 34, 56, 789, 638448068967890000, EDayOfWeek::Thursday, 60, "2024-02-29T12:34:56.789Z"},
		{9999, 12, 31, 23, 59, 59, 999, 3155378975999990000, EDayOfWeek::Friday, 365, "9999-12-31T23:59:59.999Z"},
	};
	for (const FDateCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Iso8601);
		const FDateTime Date(Case.Year, Case.Month, Case.Day, Case.Hour, Case.Minute, Case.Second, Case.Millisecond);
		EXPECT_EQ(Date.GetTicks(), Case.Ticks);
		EXPECT_EQ(Date.GetYear(), Case.Year);
		EXPECT_EQ(Date.GetMonth(), Case.Month);
		EXPECT_EQ(Date.GetDay(), Case.Day);
		EXPECT_EQ(Date.GetHour(), Case.Hour);
		EXPECT_EQ(Date.GetMinute(), Case.Minute);
		EXPECT_EQ(Date.GetSecond(), Case.Second);
		EXPECT_EQ(Date.GetMillisecond(), Case.Millisecond);
		EXPECT_EQ(Date.GetDayOfWeek(), Case.DayOfWeek);
		EXPECT_EQ(Date.GetDayOfYear(), Case.DayOfYear);
		EXPECT_EQ(Date.ToIso8601(), Case.Iso8601);
		EXPECT_EQ(FDateTime::ParseIso8601(Case.Iso8601), Date);
	}
	EXPECT_EQ(FDateTime(1970, 1, 1).GetTicks(), FDateTime::UnixEpochTicks);
	// Parts go down to milliseconds only. One holds 10,000 ticks, so the last tick of year 9999
	// lies 9,999 past 23:59:59.999.
	EXPECT_EQ(FDateTime::MaxValue(), FDateTime(9999, 12, 31, 23, 59, 59, 999) + FTimespan(9999));
}

// Independent oracle: glibc's gmtime_r, over the whole range of years.
TEST(DateTime, PartsMatchGmtimeOverTheWholeRange)
{
	// The fixed seed gives the same dates on every run, so a failure can be repeated.
	std::mt19937_64 Random(5);
	const int64 First = FDateTime::MinValue().ToUnixTimestamp();
	const int64 Last = FDateTime::MaxValue().ToUnixTimestamp();
	for (int32 Iteration = 0; Iteration < 20000; ++Iteration)
	{
		// First is negative, as year 1 lies before 1970. The remainder is at most Last - First -
		// 1, which keeps the sum inside the range.
		const int64 UnixSeconds = First + static_cast<int64>(Random() % static_cast<uint64>(Last - First));
		const FDateTime Date = FDateTime::FromUnixTimestamp(UnixSeconds);
		const std::time_t Seconds = static_cast<std::time_t>(UnixSeconds);
		std::tm Expected{};
		ASSERT_NE(gmtime_r(&Seconds, &Expected), nullptr);
		SCOPED_TRACE(UnixSeconds);
		// struct tm counts years from 1900 and both months and days of the year from 0, hence the
		// corrections below.
		ASSERT_EQ(Date.GetYear(), Expected.tm_year + 1900);
		ASSERT_EQ(Date.GetMonth(), Expected.tm_mon + 1);
		ASSERT_EQ(Date.GetDay(), Expected.tm_mday);
		ASSERT_EQ(Date.GetHour(), Expected.tm_hour);
		ASSERT_EQ(Date.GetMinute(), Expected.tm_min);
		ASSERT_EQ(Date.GetSecond(), Expected.tm_sec);
		ASSERT_EQ(Date.GetDayOfYear(), Expected.tm_yday + 1);
		// tm_wday starts with Sunday as 0, the enum with Monday: Sunday becomes (0 + 6) % 7 = 6
		// and Monday (1 + 6) % 7 = 0.
		ASSERT_EQ(static_cast<int32>(Date.GetDayOfWeek()), (Expected.tm_wday + 6) % 7);
		ASSERT_EQ(Date.ToUnixTimestamp(), UnixSeconds);
		// Only whole seconds are drawn, so rebuilding without milliseconds must give the same
		// date.
		ASSERT_EQ(FDateTime(Date.GetYear(), Date.GetMonth(), Date.GetDay(), Date.GetHour(), Date.GetMinute(), Date.GetSecond()), Date);
	}
}

TEST(DateTime, UnixSecondsTruncateTowardsZero)
{
	// One tick short of 2 s gives 1 after the epoch and -1 before it; rounding down would give -2
	// there.
	EXPECT_EQ(FDateTime(FDateTime::UnixEpochTicks + 19999999).ToUnixTimestamp(), 1);
	EXPECT_EQ(FDateTime(FDateTime::UnixEpochTicks - 19999999).ToUnixTimestamp(), -1);
	EXPECT_EQ(FDateTime::FromUnixTimestamp(1700000000).ToIso8601(), "2023-11-14T22:13:20.000Z");
	EXPECT_EQ(FDateTime::FromUnixTimestamp(-1).ToIso8601(), "1969-12-31T23:59:59.000Z");
}

TEST(DateTime, CalendarRules)
{
	// Century years are leap years only when divisible by 400: 1600 and 2000 are, 1900 and 2100
	// are not.
	const struct
	{
		int32 Year;
		bool bLeap;
	} Years[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true}, {2100, false}, {1600, true}};
	for (const auto& Case : Years)
	{
		EXPECT_EQ(FDateTime::IsLeapYear(Case.Year), Case.bLeap) << Case.Year;
		EXPECT_EQ(FDateTime::DaysInYear(Case.Year), Case.bLeap ? 366 : 365);
		EXPECT_EQ(FDateTime::DaysInMonth(Case.Year, 2), Case.bLeap ? 29 : 28);
	}
	EXPECT_EQ(FDateTime::DaysInMonth(2023, 4), 30);
	// A month past 12 yields 0 days instead of stopping the program.
	EXPECT_EQ(FDateTime::DaysInMonth(2023, 13), 0);
	EXPECT_TRUE(FDateTime::Validate(2024, 2, 29, 23, 59, 59, 999));
	EXPECT_FALSE(FDateTime::Validate(2023, 2, 29, 0, 0, 0, 0));
	EXPECT_FALSE(FDateTime::Validate(0, 1, 1, 0, 0, 0, 0));
	EXPECT_FALSE(FDateTime::Validate(10000, 1, 1, 0, 0, 0, 0));
	EXPECT_FALSE(FDateTime::Validate(2024, 1, 1, 24, 0, 0, 0));
	// Second 60 is refused, so a leap second cannot be expressed.
	EXPECT_FALSE(FDateTime::Validate(2024, 1, 1, 0, 0, 60, 0));
	EXPECT_FALSE(FDateTime::Validate(2024, 1, 1, 0, 0, 0, 1000));
	// Unlike Validate, which returns false, the constructor stops on an invalid date.
	EXPECT_DEATH(FDateTime(2023, 2, 29), "Invalid date 2023-02-29");
}

TEST(DateTime, Arithmetic)
{
	// Half an hour before the leap day, so adding one hour changes the date as well.
	const FDateTime Start(2024, 2, 28, 23, 30);
	const FDateTime Later = Start + FTimespan(1, 0, 0);
	EXPECT_EQ(Later, FDateTime(2024, 2, 29, 0, 30));
	EXPECT_EQ(Later - Start, FTimespan(1, 0, 0));
	EXPECT_EQ(Start - Later, -FTimespan(1, 0, 0));
	EXPECT_EQ(Later - FTimespan(1, 0, 0), Start);
	EXPECT_LT(Start, Later);
	EXPECT_EQ(Later.GetDate(), FDateTime(2024, 2, 29));
	EXPECT_EQ(Later.GetTimeOfDay(), FTimespan(0, 30, 0));
	FDateTime Moving = Start;
	// The span includes 29 February 2024, so it takes 366 days to reach the same date a year
	// later.
	Moving += FTimespan::FromDays(366);
	EXPECT_EQ(Moving, FDateTime(2025, 2, 28, 23, 30));
	Moving -= FTimespan::FromDays(366);
	EXPECT_EQ(Moving, Start);
	// The 45 s wait of a pipeline stage: strictly more than 450,000,000 ticks.
	EXPECT_EQ(FTimespan::FromSeconds(45).GetTicks(), 450000000);
}

TEST(DateTime, FormatSpecifiers)
{
	const FDateTime Date(2024, 3, 5, 14, 7, 9, 42);
	EXPECT_EQ(Date.ToString(), "2024.03.05-14.07.09");
	// Hour 14 is 02 on the 12-hour clock, and 5 March is day 31 + 29 + 5 = 65, padded to three
	// digits. The unknown %q is copied as it stands.
	EXPECT_EQ(Date.ToString("%y/%m/%d %h:%M:%S.%s %a %A %D %% %q"), "24/03/05 02:07:09.042 pm PM 065 % %q");
	EXPECT_EQ(FDateTime(2024, 3, 5, 0, 0).ToString("%h%a"), "12am");
	EXPECT_EQ(FDateTime(2024, 3, 5, 12, 0).ToString("%h%A"), "12PM");
	EXPECT_EQ(Date.ToString("trailing %"), "trailing %");
}

TEST(DateTime, ParseIso8601)
{
	// An offset is subtracted to reach UTC: 14:07:09+02:00 is 12:07:09, and 23:30-01:00 runs into
	// the next day. Fractions keep seven digits, one tick being 100 ns, so .123456789 adds
	// 1,234,567 ticks. The year 1 row fails because its offset leads below the first date.
	const struct
	{
		const char* Text;
		std::optional<FDateTime> Expected;
	} Cases[] = {
		{"2024-03-05", FDateTime(2024, 3, 5)},
		{"2024-03-05T14:07", FDateTime(2024, 3, 5, 14, 7)},
		{"2024-03-05T14:07:09", FDateTime(2024, 3, 5, 14, 7, 9)},
		{"2024-03-05T14:07:09Z", FDateTime(2024, 3, 5, 14, 7, 9)},
		{"2024-03-05T14:07:09.5Z", FDateTime(2024, 3, 5, 14, 7, 9, 500)},
		{"2024-03-05T14:07:09.123456789", FDateTime(FDateTime(2024, 3, 5, 14, 7, 9).GetTicks() + 1234567)},
		{"2024-03-05T14:07:09+02:00", FDateTime(2024, 3, 5, 12, 7, 9)},
		{"2024-03-05T23:30:00-01:00", FDateTime(2024, 3, 6, 0, 30)},
		{"2024-3-5", std::nullopt},
		{"2024-02-30", std::nullopt},
		{"2024-03-05T24:00", std::nullopt},
		{"2024-03-05T14", std::nullopt},
		{"2024-03-05T14:07:09.", std::nullopt},
		{"2024-03-05T14:07:09+2", std::nullopt},
		{"2024-03-05T14:07:09+24:00", std::nullopt},
		{"2024-03-05 14:07:09", std::nullopt},
		{"2024-03-05T14:07:09Zjunk", std::nullopt},
		{"0001-01-01T00:00:00+01:00", std::nullopt},
		{"", std::nullopt},
		{"\xFF\xFE", std::nullopt},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FDateTime::ParseIso8601(Case.Text), Case.Expected) << Case.Text;
	}
}

TEST(DateTime, ClocksAgreeWithTheSystem)
{
	// Readings before and after bracket the tested clock, so a change of second in between does no
	// harm.
	const int64 Before = static_cast<int64>(std::time(nullptr));
	const FDateTime Utc = FDateTime::UtcNow();
	const int64 After = static_cast<int64>(std::time(nullptr));
	EXPECT_GE(Utc.ToUnixTimestamp(), Before);
	EXPECT_LE(Utc.ToUnixTimestamp(), After);

	// Local time is UTC moved by the zone's offset; a POSIX zone string needs no zone database.
	const char* SavedZone = std::getenv("TZ");
	// Copied, because setenv may invalidate the pointer that getenv returned.
	const std::string Saved = SavedZone ? SavedZone : "";
	// POSIX zone strings count westwards as positive, so -03:30 lies 3.5 hours ahead of UTC.
	setenv("TZ", "BFT-03:30", 1);
	tzset();
	const FTimespan Offset = FDateTime::Now() - FDateTime::UtcNow();
	// The two clocks are read one after the other, hence the tolerance of a second.
	EXPECT_NEAR(Offset.GetTotalSeconds(), 3.5 * 3600, 1.0);
	if (SavedZone)
	{
		setenv("TZ", Saved.c_str(), 1);
	}
	else
	{
		// An unset TZ is not the same as an empty one, so the variable is removed again.
		unsetenv("TZ");
	}
	tzset();
	EXPECT_EQ(FDateTime::Today().GetTimeOfDay(), FTimespan::Zero());
}
