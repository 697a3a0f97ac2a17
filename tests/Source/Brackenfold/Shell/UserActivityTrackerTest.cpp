/*
 * Checks that idle time comes from a clock that does not move with local time, and that the
 * microsecond helpers do not wrap at 32 bits. One test shifts the process's time zone under a
 * running tracker, one drives the tracker with a test clock, and one converts fixed cycle counts.
 * The zone is process-wide, so a scope object puts it back.
 */
#include "Platform/Core/Time/DateTime.h"
#include "Platform/Framework/Engine/EngineClock.h"
#include "Source/Brackenfold/Utils/BFTimeUtils.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace
{
// Sets the process's time zone for the scope, as a change of the system's zone or a daylight-saving
// jump would move local time.
class FScopedTimeZone
{
public:
	explicit FScopedTimeZone(const char* Zone)
	{
		if (const char* Old = std::getenv("TZ"))
		{
			// Copied into a string, since the pointer from getenv may no longer be valid after
			// setenv.
			Previous = Old;
		}
		Set(Zone);
	}
	~FScopedTimeZone()
	{
		if (Previous.has_value())
		{
			Set(Previous->c_str());
		}
		else
		{
			// A variable that was not set before is removed, not set to an empty string, which the
			// C library would treat as a setting of its own.
			unsetenv("TZ");
			tzset();
		}
	}
	static void Set(const char* Zone)
	{
		setenv("TZ", Zone, 1);
		// Makes the C library read TZ again; changing the variable alone need not affect local
		// time.
		tzset();
	}

private:
	std::optional<std::string> Previous;
};

TEST(UserActivityTracker, MovingLocalTimeAnHourEitherWayLeavesTheIdleTimeAlone)
{
	// POSIX signs run the other way: "UTC-1" is an hour ahead of UTC and "UTC+1" an hour behind,
	// so local time jumps both forwards and backwards.
	for (const char* Shifted : {"UTC-1", "UTC+1"})
	{
		FScopedTimeZone Zone("UTC");
		FBFUserActivityTracker Tracker;
		Tracker.MarkActivity();
		const FDateTime LocalBefore = FDateTime::Now();
		FScopedTimeZone::Set(Shifted);
		const double LocalJump = (FDateTime::Now() - LocalBefore).GetTotalMinutes();
		// Makes sure the zone change took effect, or the test would prove nothing. The limit is 59
		// because time passes between the two readings, which makes a backward jump slightly
		// shorter than 60 minutes.
		ASSERT_GT(std::abs(LocalJump), 59.0) << "local time moved by an hour under " << Shifted;
		EXPECT_LT(Tracker.GetTimeSinceLastActivity().GetTotalSeconds(), 60.0) << Shifted;
		EXPECT_GE(Tracker.GetTimeSinceLastActivity().GetTicks(), 0) << Shifted;
	}
}

TEST(UserActivityTracker, IdleTimeFollowsTheClockItReads)
{
	FTestEngineClock Clock(100.0);
	FBFUserActivityTracker Tracker;
	Tracker.SetClock(&Clock);
	Tracker.MarkActivity();
	Clock.Advance(2.5);
	EXPECT_EQ(Tracker.GetTimeSinceLastActivity(), FTimespan::FromSeconds(2.5));
	Tracker.MarkActivity();
	EXPECT_EQ(Tracker.GetTimeSinceLastActivity(), FTimespan::Zero());
	// The tracker must not keep the address of a local clock.
	Tracker.SetClock(nullptr);
}

TEST(TimeUtils, MicrosecondsKeepIncreasingAcrossA32BitCounterWrap)
{
	const uint64 Wrap = uint64{1} << 32;
	// Around 4294967296 the counts give 4294966 before and 4294968 after; cut to 32 bits, the
	// second count would be 1000 and give just 1.
	const int64 Before = BFTimeUtils::CyclesToMicroseconds(Wrap - 1000);
	const int64 After = BFTimeUtils::CyclesToMicroseconds(Wrap + 1000);
	EXPECT_GT(After, Before);
	EXPECT_EQ(BFTimeUtils::CyclesToMicroseconds(Wrap), static_cast<int64>(Wrap / 1000)) << "nanosecond cycles";
	EXPECT_EQ(BFTimeUtils::CyclesToMicroseconds(1999), 1) << "truncated towards zero";

	const int64 First = BFTimeUtils::NowMicroseconds();
	EXPECT_GE(BFTimeUtils::NowMicroseconds(), First);
}
}
