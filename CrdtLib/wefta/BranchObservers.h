// The observer lists of one branch, created on first subscription.
#pragma once

#include "CrdtLib/wefta/Observer.h"

#include <vector>

namespace wefta
{
	class WriteTransaction;
	class Event;

	struct BranchObservers
	{
		// Called with the event of this shared type alone.
		ObserverSlot<WriteTransaction&, Event&> shallow;
		// Called with the events of this shared type and of every type below it, shortest path first.
		ObserverSlot<WriteTransaction&, const std::vector<Event*>&> deep;
	};
}
