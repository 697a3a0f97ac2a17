/*
 * Checks time spans, which count ticks of 100 nanoseconds in an int64, and the platform clock. The
 * tables tie each span to its tick count, its parts and its printed form, including negative and
 * mixed-sign input. Conversions from floating point must round and saturate, while a constructor
 * given too large a value must stop the program. The clock test compares two ways of measuring the
 * same sleep and allows for scheduling delays.
 */
#include "Platform/Core/Time/PlatformTime.h"
#include "Platform/Core/Time/Timespan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

TEST(Timespan, PartsAndTotals)
{
	const struct
	{
		FTimespan Span;
		// One second is 10,000,000 ticks: 1:02:03 is 3723 seconds, hence 37230000000. The fifth
		// constructor argument is in nanoseconds, so 6000000 adds 6 ms, or 60000 ticks.
		int64 Ticks;
		// Parts are normalised and share the sign of the whole span: -90 minutes reads as -1 hour
		// and -30 minutes, and 1 hour with -30 minutes as 30 minutes.
		int32 Days, Hours, Minutes, Seconds, Milli;
		// One leading minus covers the whole text, and the day part appears only when it is not
		// zero.
		const char* Text;
	} Cases[] = {
		{FTimespan(1, 2, 3), 37230000000, 0, 1, 2, 3, 0, "01:02:03.000"},
		{FTimespan(2, 3, 4, 5, 6000000), 1838450060000, 2, 3, 4, 5, 6, "2.03:04:05.006"},
		{FTimespan(0, 90, 0), 54000000000, 0, 1, 30, 0, 0, "01:30:00.000"},
		{FTimespan(0, -90, 0), -54000000000, 0, -1, -30, 0, 0, "-01:30:00.000"},
		{FTimespan(1, -30, 0), 18000000000, 0, 0, 30, 0, 0, "00:30:00.000"},
		{FTimespan::FromMilliseconds(-1500), -15000000, 0, 0, 0, -1, -500, "-00:00:01.500"},
		{FTimespan::FromDays(-1.5), -1296000000000, -1, -12, 0, 0, 0, "-1.12:00:00.000"},
		{FTimespan::Zero(), 0, 0, 0, 0, 0, 0, "00:00:00.000"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		EXPECT_EQ(Case.Span.GetTicks(), Case.Ticks);
		EXPECT_EQ(Case.Span.GetDays(), Case.Days);
		EXPECT_EQ(Case.Span.GetHours(), Case.Hours);
		EXPECT_EQ(Case.Span.GetMinutes(), Case.Minutes);
		EXPECT_EQ(Case.Span.GetSeconds(), Case.Seconds);
		EXPECT_EQ(Case.Span.GetFractionMilli(), Case.Milli);
		EXPECT_EQ(Case.Span.ToString(), Case.Text);
		EXPECT_DOUBLE_EQ(Case.Span.GetTotalSeconds(), static_cast<double>(Case.Ticks) / 1e7);
	}
	EXPECT_DOUBLE_EQ(FTimespan(36, 0, 0).GetTotalDays(), 1.5);
	EXPECT_DOUBLE_EQ(FTimespan(0, 0, 90).GetTotalMinutes(), 1.5);
	EXPECT_DOUBLE_EQ(FTimespan::FromMicroseconds(2.5).GetTotalMilliseconds(), 0.0025);
	// 123456789 ns is 1234567 whole ticks; the last 89 ns do not fit a tick and are lost.
	EXPECT_EQ(FTimespan(0, 0, 0, 1, 123456789).GetFractionNano(), 123456700);
	EXPECT_EQ(FTimespan(0, 0, 0, 1, 123456789).GetFractionMicro(), 123456);
	EXPECT_EQ(FTimespan(0, 0, 0, 1, 123456789).GetFractionTicks(), 1234567);
}

TEST(Timespan, FromFloatingPointRoundsAndSaturates)
{
	const struct
	{
		// Half a tick rounds up to one, and anything less becomes zero. NaN has no nearest tick
		// and gives zero.
		double Seconds;
		int64 Ticks;
	} Cases[] = {
		{45.0, 450000000},
		{1e-7, 1},
		{0.49e-7, 0},
		{0.5e-7, 1},
		{-1e-7, -1},
		{std::nan(""), 0},
		{1e300, std::numeric_limits<int64>::max()},
		{-1e300, std::numeric_limits<int64>::min()},
		{std::numeric_limits<double>::infinity(), std::numeric_limits<int64>::max()},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FTimespan::FromSeconds(Case.Seconds).GetTicks(), Case.Ticks) << Case.Seconds;
	}
	EXPECT_EQ(FTimespan::FromMinutes(1.5), FTimespan(0, 1, 30));
	EXPECT_EQ(FTimespan::FromHours(0.25), FTimespan(0, 15, 0));
	// Negating the lowest int64 would overflow, since its magnitude is one above the highest, so
	// the maximum is expected instead.
	EXPECT_EQ(FTimespan::MinValue().GetDuration(), FTimespan::MaxValue());
	// That many days is far beyond what int64 ticks can hold. The death test runs the constructor
	// in a child process, so this one carries on.
	EXPECT_DEATH(FTimespan(2147483647, 0, 0, 0), "out of range");
}

TEST(Timespan, Arithmetic)
{
	const FTimespan Minute(0, 1, 0);
	EXPECT_EQ(Minute + Minute, FTimespan(0, 2, 0));
	EXPECT_EQ(Minute - FTimespan(0, 0, 90), -FTimespan(0, 0, 30));
	EXPECT_EQ(Minute * 2.5, FTimespan(0, 2, 30));
	EXPECT_EQ(Minute / 4.0, FTimespan(0, 0, 15));
	EXPECT_EQ(FTimespan(0, 0, 100) % Minute, FTimespan(0, 0, 40));
	FTimespan Total;
	Total += Minute;
	Total += Minute;
	Total -= FTimespan(0, 0, 30);
	EXPECT_EQ(Total, FTimespan(0, 1, 30));
	EXPECT_LT(Minute, FTimespan(0, 1, 1));
	EXPECT_TRUE(FTimespan().IsZero());
}

TEST(PlatformTime, MonotonicClockAndCycles)
{
	const double StartSeconds = FPlatformTime::Seconds();
	const uint64 StartCycles = FPlatformTime::Cycles64();
	std::this_thread::sleep_for(std::chrono::milliseconds(20));
	const double ElapsedSeconds = FPlatformTime::Seconds() - StartSeconds;
	const uint64 ElapsedCycles = FPlatformTime::Cycles64() - StartCycles;
	EXPECT_GE(ElapsedSeconds, 0.019);
	EXPECT_LT(ElapsedSeconds, 10.0);
	// The two clocks are not read at the same instant, so the results may differ by up to 5 ms.
	EXPECT_NEAR(FPlatformTime::ToSeconds64(ElapsedCycles), ElapsedSeconds, 0.005);
	EXPECT_NEAR(FPlatformTime::ToMilliseconds64(ElapsedCycles), ElapsedSeconds * 1000.0, 5.0);
	EXPECT_DOUBLE_EQ(FPlatformTime::GetSecondsPerCycle(), FPlatformTime::GetSecondsPerCycle64());
	// The 32-bit count is the low half of the same counter.
	const uint32 Low = FPlatformTime::Cycles();
	const uint32 LowOfFull = static_cast<uint32>(FPlatformTime::Cycles64());
	// Unsigned subtraction stays right if the low half wraps between the reads: 0x10 - 0xFFFFFFF0
	// is 0x20.
	EXPECT_LT(static_cast<uint32>(LowOfFull - Low), 1000000000u);

	uint64 Previous = FPlatformTime::Cycles64();
	for (int32 Read = 0; Read < 1000; ++Read)
	{
		const uint64 Next = FPlatformTime::Cycles64();
		// Equal readings are allowed, because two calls can fall within one step of the counter.
		ASSERT_GE(Next, Previous);
		Previous = Next;
	}
}
