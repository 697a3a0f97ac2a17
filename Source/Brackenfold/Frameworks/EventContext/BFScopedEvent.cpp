#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"

#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"


FBFScopedEvent::FBFScopedEvent(std::string_view Name, bool bJoinExisting)
{
	Context = FBFEventContext::GetThreadContext();
	if (Context == nullptr)
	{
		return;
	}
	if (bJoinExisting)
	{
		Event = Context->FindOrAddNamedEvent(Name);
	}
	else
	{
		Event = std::make_shared<FBFEvent>(Name, /*bInShared=*/false);
		Context->PushNewChildEvent(Event);
	}
}

FBFScopedEvent::~FBFScopedEvent()
{
	// Only the context that took the push pops it, and only while it is still the current one.
	if (Event != nullptr && FBFEventContext::GetThreadContext() == Context)
	{
		Context->PopEvent();
	}
}
