// FBFEventContext: the context of one user action or update batch ("Deleting object", "Processing
// incoming changes", ...). While it is current on its thread, every broadcast opens a scoped event
// in its event graph, and work that should happen once per action is deferred to its end.
//
// Contexts nest: each thread keeps a stack of the contexts it opened, the most recent one is
// current, and when one finishes the one current before it is current again. Contexts are opened
// and finished on one thread; a thread that opened none sees no context.
//
// Finishing (the destructor) runs, in order: the deferred calls by priority (highest first, each
// owner at most once, the context still current), then, with the context no longer current, the
// deferred subscription dispatches of every change broker that queued some, and last appends the
// root event to the event-graph log when bf.EventGraphs.Log is 1.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEvent.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class UBFDataObjectChangeBroker;
class UObject;
template <typename... ParamTypes> class TBFNamedEvent;

// Callers' priorities: selection, level and key-plan notices, then pipeline recalculation requests,
// then deletion notices and mesh generation.
namespace BFDeferPriority
{
inline constexpr int32 Notice = 150;
inline constexpr int32 Pipelines = 50;
inline constexpr int32 DeletionAndMeshes = 0;
}

// One piece of deferred work: the owner that deferred it (the address of a delegate member, a
// cache, ...), the callable, its priority and the event that was current when it was deferred.
struct FBFDeferredCall
{
	const void* Owner = nullptr;
	std::function<void()> Work;
	int32 Priority = 0;
	std::shared_ptr<FBFEvent> DeferringEvent;
};

class FBFEventContext : public std::enable_shared_from_this<FBFEventContext>
{
public:
	explicit FBFEventContext(std::string InName);
	~FBFEventContext();

	FBFEventContext(const FBFEventContext&) = delete;
	FBFEventContext& operator=(const FBFEventContext&) = delete;

	// The calling thread's current context, or null.
	static FBFEventContext* GetThreadContext();
	static bool IsActive() { return GetThreadContext() != nullptr; }

	const std::string& GetName() const { return Name; }
	const std::shared_ptr<FBFEvent>& GetRootEvent() const { return RootEvent; }

	// The event on top of the stack.
	std::shared_ptr<FBFEvent> GetCurrentEvent() const;
	// Appends the event without linking it under the current top.
	void PushEvent(std::shared_ptr<FBFEvent> Event);
	// Adds the event to the current top's children (when there is a top), then appends it.
	void PushChildEvent(std::shared_ptr<FBFEvent> Event);
	// The same for an event just made, which no event holds yet.
	void PushNewChildEvent(std::shared_ptr<FBFEvent> Event);
	// Removes and returns the top; null when only the root is left (every pop pairs a push).
	std::shared_ptr<FBFEvent> PopEvent();
	// The joinable event of that name (names compare without regard to ASCII case), made on first
	// use, pushed with PushChildEvent.
	std::shared_ptr<FBFEvent> FindOrAddNamedEvent(std::string_view EventName);
	// The joinable event of that name exists and is a child of the event on top of the stack, so
	// joining it again would change nothing.
	bool IsJoinedUnderCurrentEvent(std::string_view EventName);

	// Queues Work for the end of the context. An owner already queued keeps its first entry and
	// priority. The work runs under the event that was current when it was deferred.
	void DeferToEnd(const void* Owner, int32 Priority, std::function<void()> Work);
	bool HasDeferredWork() const { return NumDeferred > 0; }
	// Work of the owner is queued and has not run yet.
	bool IsDeferred(const void* Owner) const
	{
		const uint8* State = OwnerStates.Find(Owner);
		return State != nullptr && (*State & OwnerQueued) != 0;
	}
	// Removes and returns the queued call of the highest priority; of equal ones, the first queued.
	// Only while HasDeferredWork.
	FBFDeferredCall PopMostUrgentWork();

	// Queues one broadcast of the event for the end of the context, with the event's trace name as
	// it stands now; an event already queued in this context is not queued again. When Lifetime is
	// given, the broadcast is dropped if that object no longer exists by then (an object marked as
	// garbage still hears it).
	void DeferUniqueBroadcast(TBFNamedEvent<>& Event, int32 Priority, const UObject* Lifetime = nullptr);
	// The trace name an event had when it was queued by DeferUniqueBroadcast; empty for others.
	std::string GetDeferredEventName(const TBFNamedEvent<>& Event) const;

	// A broker that queued deferred subscription dispatches on this context.
	void AddBrokerWithDeferredDispatches(UBFDataObjectChangeBroker* Broker);

	// The roots of every context that finished while bf.EventGraphs.Log was 1, kept for the run.
	static const std::vector<std::shared_ptr<FBFEvent>>& GetEventGraphLog();
	// Whether bf.EventGraphs.Log is 1: finished contexts' graphs are kept.
	static bool IsLoggingEventGraphs();

private:
	// The map's entry of the joinable event of that name; made when asked to add, else null when
	// there is none.
	std::shared_ptr<FBFEvent>* FindNamedEvent(std::string_view EventName, bool bAdd);
	void Finish();
	void RunDeferredCalls();
	void RunBrokerDispatches();

	std::string Name;
	std::shared_ptr<FBFEvent> RootEvent;
	std::vector<std::shared_ptr<FBFEvent>> EventStack;
	std::unordered_map<std::string, std::shared_ptr<FBFEvent>> NamedEvents;
	// Room for the lower-case name a look-up of NamedEvents is made with.
	std::string NamedEventKey;
	// The joinable events last found by the address of the name asked for (their names are checked).
	struct FRecentNamedEvent
	{
		const char* Data = nullptr;
		std::shared_ptr<FBFEvent>* Event = nullptr;
	};
	static constexpr std::size_t NumRecentNamedEvents = 16;
	FRecentNamedEvent RecentNamedEvents[NumRecentNamedEvents];

	// The deferred-call table: at most one entry per owner; by priority (highest first), then in the
	// order queued.
	std::map<int32, std::deque<FBFDeferredCall>, std::greater<int32>> DeferredByPriority;
	// Per owner that deferred work: whether its work is queued, and whether the finish ran it.
	static constexpr uint8 OwnerQueued = 1;
	static constexpr uint8 OwnerRan = 2;
	TMap<const void*, uint8> OwnerStates;
	int32 NumDeferred = 0;
	// The trace names of the events queued by DeferUniqueBroadcast.
	std::unordered_map<const void*, std::string> DeferredEventNames;

	std::vector<TWeakObjectPtr<UBFDataObjectChangeBroker>> BrokersWithDeferredDispatches;
};
