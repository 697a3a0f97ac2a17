#include "Source/Brackenfold/Data/BFRecalculationRequestMemo.h"

#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"

bool FBFRecalculationRequestMemo::AreWaiting(const FBFEventContext& Context, uint8 Mask, const FOwners& Owners) const
{
	if ((Mask & ~Asked) != 0 || Event.expired() || Context.GetCurrentEvent().get() != EventAddress)
	{
		return false;
	}
	for (std::size_t Kind = 0; Kind < NumKinds; ++Kind)
	{
		// A call that ran at the context's end waits no more, though its event may be current again.
		if ((Mask & (1u << Kind)) != 0 && !Context.IsDeferred(Owners[Kind]))
		{
			return false;
		}
	}
	return true;
}

void FBFRecalculationRequestMemo::Note(const FBFEventContext& Context, uint8 Mask)
{
	std::shared_ptr<FBFEvent> Current = Context.GetCurrentEvent();
	if (Current.get() != EventAddress || Event.expired())
	{
		EventAddress = Current.get();
		Event = Current;
		Asked = 0;
	}
	Asked |= Mask;
}
