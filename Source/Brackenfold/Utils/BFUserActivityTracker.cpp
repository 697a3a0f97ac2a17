#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"

#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

void FBFUserActivityTracker::MarkActivity() { LastActivityTime.store(FDateTime::Now().GetTicks(), std::memory_order_relaxed); }

FTimespan FBFUserActivityTracker::GetTimeSinceLastActivity() const { return FDateTime::Now() - GetLastActivityTime(); }

void FBFUserActivityTracker::MarkActivityIfInstalled()
{
	// Pinned, not got: stages on workers may race with the data owner's release.
	if (const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin())
	{
		Tracker->MarkActivity();
	}
}
