// IBFControllerUpdates: how a controller's "update" commands reach the page; the page bridge
// implements it.
#pragma once

class UBFBindingsController;

class IBFControllerUpdates
{
public:
	virtual ~IBFControllerUpdates() = default;
	// An "update" command queued at once (deduplicated) and the page notified.
	virtual void SendUpdate(UBFBindingsController& Controller) = 0;
	// A pending "update" sent after the user-inactivity delay.
	virtual void QueueDebouncedUpdate(UBFBindingsController& Controller) = 0;
};
