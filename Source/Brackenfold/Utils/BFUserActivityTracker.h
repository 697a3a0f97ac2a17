// FBFUserActivityTracker: when the user last did something. Input, page events and every run of a
// game-thread analysis stage mark activity; power saving, the shared document's outgoing delay and
// debounced work read how long ago that was. Times come from a monotonic clock, so changes of the
// wall clock or of daylight saving neither hold that work back nor release it early. Any thread
// may mark: the time is one atomic value.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Time/Timespan.h"

#include <atomic>

class ABFPlayerControllerV2;
class IEngineClock;

class FBFUserActivityTracker
{
public:
	// The time of the last activity becomes now.
	void MarkActivity();
	// Now less the time of the last activity.
	FTimespan GetTimeSinceLastActivity() const;
	// The time of the last activity on the tracker's clock; zero until the first activity.
	FTimespan GetLastActivityTime() const { return FTimespan(LastActivityTime.load(std::memory_order_relaxed)); }
	// Now on the tracker's clock.
	FTimespan GetNow() const;
	// For tests that need the user idle for a given time.
	void SetTimeSinceLastActivity(FTimespan Idle) { LastActivityTime.store((GetNow() - Idle).GetTicks(), std::memory_order_relaxed); }
	// The clock to read instead of the platform's monotonic clock (an engine loop's test clock);
	// null restores it. The clock must outlive its use here.
	void SetClock(const IEngineClock* InClock) { Clock.store(InClock, std::memory_order_relaxed); }

	// Whether the user has been idle long enough to save power (one second or more). Not while
	// eco mode is disabled, a widget other than the game viewport holds the keyboard focus, power
	// saving is switched off, the calling thread is inside an event context (which counts as
	// activity), or the application waits for the page with interaction suspended.
	bool IsIdleForPowerSaving(const ABFPlayerControllerV2* Controller);

	// Marks activity on the installed tracker; nothing when no data owner installed one.
	static void MarkActivityIfInstalled();

private:
	// 100-nanosecond ticks of the clock.
	std::atomic<int64> LastActivityTime = 0;
	std::atomic<const IEngineClock*> Clock = nullptr;
};
