// FBFUserActivityTracker: when the user last did something. Input, page events and every run of a
// game-thread analysis stage mark activity; power saving, the shared document's outgoing delay and
// debounced work read how long ago that was. Any thread may mark: the time is one atomic value.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Time/DateTime.h"
#include "Platform/Core/Time/Timespan.h"

#include <atomic>

class FBFUserActivityTracker
{
public:
	// The time of the last activity becomes now (local time).
	void MarkActivity();
	// Now less the time of the last activity.
	FTimespan GetTimeSinceLastActivity() const;
	FDateTime GetLastActivityTime() const { return FDateTime(LastActivityTime.load(std::memory_order_relaxed)); }
	// For tests that need the user idle for a given time.
	void SetLastActivityTime(FDateTime Time) { LastActivityTime.store(Time.GetTicks(), std::memory_order_relaxed); }

	// Marks activity on the installed tracker; nothing when no data owner installed one.
	static void MarkActivityIfInstalled();

private:
	// Ticks of the local date-time; zero until the first activity.
	std::atomic<int64> LastActivityTime = 0;
};
