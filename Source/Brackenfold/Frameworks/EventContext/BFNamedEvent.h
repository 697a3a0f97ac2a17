// TBFNamedEvent: the event member of data objects, managers and caches. A multicast delegate whose
// every broadcast runs inside a scoped event named after its call site ("Class::Method::Event"),
// with that name kept as the event's trace name.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

template <typename... ParamTypes>
class TBFNamedEvent
{
public:
	using FDelegate = TMulticastDelegate<void(ParamTypes...)>;

	TBFNamedEvent() = default;
	explicit TBFNamedEvent(std::string InName)
		: Name(std::move(InName))
	{
	}

	// Handlers run from the last bound to the first.
	void Broadcast(std::string_view TraceName, ParamTypes... Params)
	{
		FBFScopedEvent Scope(TraceName);
		Name.assign(TraceName);
		KeptSiteName = nullptr;
		Delegate.Broadcast(Params...);
	}

	// As Broadcast, but the scope is opened only where it could be seen: with a handler bound or the
	// graphs logged. Otherwise it would stay an empty leaf of the action's graph; the trace name is
	// kept either way. The name is a literal, so the one already kept is known by its address
	// without reading the kept text.
	template <std::size_t Length>
	void BroadcastWhereSeen(const char (&TraceName)[Length], ParamTypes... Params)
	{
		if (IsBound() || FBFEventContext::IsLoggingEventGraphs())
		{
			Broadcast(TraceName, Params...);
		}
		else if (KeptSiteName != TraceName)
		{
			Name.assign(TraceName, Length - 1);
			KeptSiteName = TraceName;
		}
	}

	// The deferrable notice: with a current context the broadcast waits for its end (once per
	// action, whatever the number of requests, this event being the owner); without one it runs now.
	void BroadcastOrDefer(std::string_view TraceName, int32 Priority, ParamTypes... Params)
	{
		FBFEventContext* Context = FBFEventContext::GetThreadContext();
		if (Context == nullptr)
		{
			Broadcast(TraceName, Params...);
			return;
		}
		// An event already waiting keeps its first request: nothing to build for this one.
		if (Context->IsDeferred(this))
		{
			return;
		}
		Context->DeferToEnd(this, Priority,
			[this, Trace = std::string(TraceName), Arguments = std::make_tuple(Params...)]() {
				std::apply([this, &Trace](const auto&... Values) { Broadcast(Trace, Values...); }, Arguments);
			});
	}

	// BroadcastOrDefer inside a scope joining the context's event of TraceName, as the sites that ask
	// for a recalculation or a notice make it. When the notice already waits and that event already
	// hangs under the current one, the scope and the request would change nothing: neither is made.
	void JoinAndBroadcastOrDefer(std::string_view TraceName, int32 Priority, ParamTypes... Params)
	{
		FBFEventContext* Context = FBFEventContext::GetThreadContext();
		if (Context != nullptr && Context->IsDeferred(this) && Context->IsJoinedUnderCurrentEvent(TraceName))
		{
			return;
		}
		FBFScopedEvent Scope(TraceName, /*bJoinExisting=*/true);
		BroadcastOrDefer(TraceName, Priority, Params...);
	}

	FDelegate& GetDelegate() { return Delegate; }
	const FDelegate& GetDelegate() const { return Delegate; }

	template <typename... ArgTypes>
	FDelegateHandle AddUObject(ArgTypes&&... Args)
	{
		return Delegate.AddUObject(std::forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	FDelegateHandle AddWeakLambda(ArgTypes&&... Args)
	{
		return Delegate.AddWeakLambda(std::forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	FDelegateHandle AddLambda(ArgTypes&&... Args)
	{
		return Delegate.AddLambda(std::forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	FDelegateHandle AddRaw(ArgTypes&&... Args)
	{
		return Delegate.AddRaw(std::forward<ArgTypes>(Args)...);
	}
	bool Remove(FDelegateHandle Handle) { return Delegate.Remove(Handle); }
	int32 RemoveAll(const void* Object) { return Delegate.RemoveAll(Object); }
	void Clear() { Delegate.Clear(); }
	bool IsBound() const { return Delegate.IsBound(); }

	const std::string& GetName() const { return Name; }
	void SetName(std::string InName)
	{
		Name = std::move(InName);
		KeptSiteName = nullptr;
	}

	// Set to 1 at construction; nothing reads it.
	uint8 Flag = 1;

private:
	FDelegate Delegate;
	// The trace name of the last broadcast site, or the owner's debug name.
	std::string Name;
	// The literal Name was last taken from without a broadcast, if it still holds it.
	const char* KeptSiteName = nullptr;
};
