#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

#include <algorithm>

namespace
{
// The contexts this thread opened and has not finished, the current one last.
thread_local std::vector<FBFEventContext*> ThreadContextStack;

std::vector<std::shared_ptr<FBFEvent>>& EventGraphLog()
{
	static std::vector<std::shared_ptr<FBFEvent>>* Log = new std::vector<std::shared_ptr<FBFEvent>>();
	return *Log;
}

// Below this many children an event's children are let go of as the event goes.
constexpr int32 MinChildrenReleasedAhead = 64;
// How far ahead of the one let go of the next children's blocks are asked for.
constexpr std::size_t ReleaseLookAhead = 8;

// Lets go of an event's children, asking for each one's block a few children ahead: the events of
// a large action lie far apart, and freeing them one miss after another is most of its end. A child
// held only here goes the same way with its own children first. Nothing is freed that another
// holder keeps.
void ReleaseChildren(FBFEvent& Event, int32 Depth)
{
	constexpr int32 MaxDepth = 8;
	if (Event.Children.Num() < MinChildrenReleasedAhead || Depth > MaxDepth)
	{
		return;
	}
	std::vector<std::shared_ptr<FBFEvent>> Children;
	Children.reserve(static_cast<std::size_t>(Event.Children.Num()));
	for (const std::shared_ptr<FBFEvent>& Child : Event.Children)
	{
		// Moved, not copied: a copy would touch every child's count now.
		Children.push_back(std::move(const_cast<std::shared_ptr<FBFEvent>&>(Child)));
	}
	Event.Children.Empty();
	for (std::size_t Position = 0; Position < Children.size(); ++Position)
	{
		if (Position + ReleaseLookAhead < Children.size())
		{
			__builtin_prefetch(Children[Position + ReleaseLookAhead].get(), 1);
		}
		std::shared_ptr<FBFEvent>& Child = Children[Position];
		if (Child != nullptr && Child.use_count() == 1)
		{
			ReleaseChildren(*Child, Depth + 1);
		}
		Child.reset();
	}
}

void RemoveFromThreadStack(const FBFEventContext* Context)
{
	const auto Found = std::find(ThreadContextStack.rbegin(), ThreadContextStack.rend(), Context);
	if (Found != ThreadContextStack.rend())
	{
		ThreadContextStack.erase(std::next(Found).base());
	}
}
}

FBFEventContext::FBFEventContext(std::string InName)
	: Name(std::move(InName))
{
	ThreadContextStack.push_back(this);
	RootEvent = std::make_shared<FBFEvent>(Name, /*bInShared=*/false);
	PushChildEvent(RootEvent);
}

FBFEventContext::~FBFEventContext()
{
	Finish();
	// The root held by nobody but this context (its stack included) goes with it.
	const long NumHeldHere = 1 + std::count(EventStack.begin(), EventStack.end(), RootEvent);
	if (RootEvent != nullptr && RootEvent.use_count() == NumHeldHere)
	{
		ReleaseChildren(*RootEvent, 0);
	}
}

FBFEventContext* FBFEventContext::GetThreadContext()
{
	return ThreadContextStack.empty() ? nullptr : ThreadContextStack.back();
}

std::shared_ptr<FBFEvent> FBFEventContext::GetCurrentEvent() const
{
	return EventStack.empty() ? nullptr : EventStack.back();
}

void FBFEventContext::PushEvent(std::shared_ptr<FBFEvent> Event)
{
	EventStack.push_back(std::move(Event));
}

void FBFEventContext::PushChildEvent(std::shared_ptr<FBFEvent> Event)
{
	if (!EventStack.empty())
	{
		EventStack.back()->Children.Add(Event);
	}
	EventStack.push_back(std::move(Event));
}

std::shared_ptr<FBFEvent> FBFEventContext::PopEvent()
{
	// The root stays: a scope that outlives the events it pushed pops nothing more.
	if (EventStack.size() <= 1)
	{
		return nullptr;
	}
	std::shared_ptr<FBFEvent> Top = std::move(EventStack.back());
	EventStack.pop_back();
	return Top;
}

void FBFEventContext::PushNewChildEvent(std::shared_ptr<FBFEvent> Event)
{
	if (!EventStack.empty())
	{
		FBFEventSet& Siblings = EventStack.back()->Children;
		Siblings.AddNewByHash(FBFEventPointerKeyFuncs::GetKeyHash(Event), Event);
	}
	EventStack.push_back(std::move(Event));
}

std::shared_ptr<FBFEvent>* FBFEventContext::FindNamedEvent(std::string_view EventName, bool bAdd)
{
	// The same name asked for again, from the same literal: the same event, its name being the one
	// the map was first asked with (an exact match has the same lower-case key).
	FRecentNamedEvent& Recent = RecentNamedEvents[PointerHash(EventName.data()) % NumRecentNamedEvents];
	if (Recent.Data == EventName.data() && Recent.Event != nullptr && (*Recent.Event)->Name == EventName)
	{
		return Recent.Event;
	}
	NamedEventKey.assign(EventName);
	for (char& C : NamedEventKey)
	{
		C = FStringUtils::ToLower(C);
	}
	auto Found = NamedEvents.find(NamedEventKey);
	if (Found == NamedEvents.end())
	{
		if (!bAdd)
		{
			return nullptr;
		}
		Found = NamedEvents.emplace(NamedEventKey, nullptr).first;
	}
	std::shared_ptr<FBFEvent>& Event = Found->second;
	if (Event == nullptr)
	{
		if (!bAdd)
		{
			return nullptr;
		}
		Event = std::make_shared<FBFEvent>(EventName, /*bInShared=*/true);
	}
	Recent = FRecentNamedEvent{EventName.data(), &Event};
	return &Event;
}

std::shared_ptr<FBFEvent> FBFEventContext::FindOrAddNamedEvent(std::string_view EventName)
{
	const std::shared_ptr<FBFEvent>& Event = *FindNamedEvent(EventName, /*bAdd=*/true);
	PushChildEvent(Event);
	return Event;
}

bool FBFEventContext::IsJoinedUnderCurrentEvent(std::string_view EventName)
{
	if (EventStack.empty() || EventStack.back() == nullptr)
	{
		return false;
	}
	const std::shared_ptr<FBFEvent>* Event = FindNamedEvent(EventName, /*bAdd=*/false);
	return Event != nullptr && EventStack.back()->Children.Contains(*Event);
}

void FBFEventContext::DeferToEnd(const void* Owner, int32 Priority, std::function<void()> Work)
{
	uint8& State = OwnerStates.FindOrAdd(Owner);
	if ((State & OwnerQueued) != 0)
	{
		return;
	}
	State |= OwnerQueued;
	DeferredByPriority[Priority].push_back(FBFDeferredCall{Owner, std::move(Work), Priority, GetCurrentEvent()});
	++NumDeferred;
}

FBFDeferredCall FBFEventContext::PopMostUrgentWork()
{
	const auto Group = DeferredByPriority.begin();
	FBFDeferredCall Call = std::move(Group->second.front());
	Group->second.pop_front();
	if (Group->second.empty())
	{
		DeferredByPriority.erase(Group);
	}
	if (uint8* State = OwnerStates.Find(Call.Owner))
	{
		*State &= static_cast<uint8>(~OwnerQueued);
	}
	--NumDeferred;
	return Call;
}

void FBFEventContext::DeferUniqueBroadcast(TBFNamedEvent<>& Event, int32 Priority, const UObject* Lifetime)
{
	if (IsDeferred(&Event))
	{
		return;
	}
	const std::string& TraceName = DeferredEventNames[&Event] = Event.GetName();
	const bool bHasLifetime = Lifetime != nullptr;
	DeferToEnd(&Event, Priority, [&Event, TraceName, bHasLifetime, Weak = FWeakObjectPtr(Lifetime)]() {
		if (!bHasLifetime || Weak.Get(/*bEvenIfGarbage=*/true) != nullptr)
		{
			Event.Broadcast(TraceName);
		}
	});
}

std::string FBFEventContext::GetDeferredEventName(const TBFNamedEvent<>& Event) const
{
	const auto Found = DeferredEventNames.find(&Event);
	return Found != DeferredEventNames.end() ? Found->second : std::string();
}

void FBFEventContext::AddBrokerWithDeferredDispatches(UBFDataObjectChangeBroker* Broker)
{
	const TWeakObjectPtr<UBFDataObjectChangeBroker> Weak(Broker);
	if (std::find(BrokersWithDeferredDispatches.begin(), BrokersWithDeferredDispatches.end(), Weak) == BrokersWithDeferredDispatches.end())
	{
		BrokersWithDeferredDispatches.push_back(Weak);
	}
}

const std::vector<std::shared_ptr<FBFEvent>>& FBFEventContext::GetEventGraphLog()
{
	return EventGraphLog();
}

bool FBFEventContext::IsLoggingEventGraphs()
{
	return CVarEventGraphsLog.GetValueOnGameThread() == 1;
}

void FBFEventContext::Finish()
{
	// The finishing context is current while its deferred calls run, even when a context opened
	// after it is still open; afterwards the one current before it is current again.
	RemoveFromThreadStack(this);
	ThreadContextStack.push_back(this);
	RunDeferredCalls();
	RemoveFromThreadStack(this);

	RunBrokerDispatches();

	if (IsLoggingEventGraphs())
	{
		EventGraphLog().push_back(RootEvent);
	}
}

void FBFEventContext::RunDeferredCalls()
{
	while (HasDeferredWork())
	{
		FBFDeferredCall Call = PopMostUrgentWork();
		uint8& State = OwnerStates.FindOrAdd(Call.Owner);
		if ((State & OwnerRan) != 0)
		{
			GetCurrentEvent()->bRepeatedDeferralDropped = 1;
			continue;
		}
		State |= OwnerRan;
		// Under the event that was current when the work was deferred.
		PushEvent(Call.DeferringEvent);
		Call.Work();
		if (GetThreadContext() == this)
		{
			PopEvent();
		}
	}
}

void FBFEventContext::RunBrokerDispatches()
{
	// This context is no longer current: what the callbacks publish is dispatched at once, or
	// deferred to the context that is current again.
	const std::vector<TWeakObjectPtr<UBFDataObjectChangeBroker>> Brokers = std::move(BrokersWithDeferredDispatches);
	for (const TWeakObjectPtr<UBFDataObjectChangeBroker>& Broker : Brokers)
	{
		if (UBFDataObjectChangeBroker* Live = Broker.Get())
		{
			Live->RunDeferredDispatches(this);
		}
	}
}
