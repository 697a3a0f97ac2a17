// TBFNamedEvent: the event member of data objects, managers and caches. A multicast delegate whose
// every broadcast runs inside a scoped event named after its call site ("Class::Method::Event"),
// with that name kept as the event's trace name.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"

#include <cstddef>
#include <memory>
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
	explicit TBFNamedEvent(std::string InName) { SetName(std::move(InName)); }
	TBFNamedEvent(TBFNamedEvent&&) noexcept = default;
	TBFNamedEvent& operator=(TBFNamedEvent&&) noexcept = default;
	TBFNamedEvent(const TBFNamedEvent& Other)
		: Body(Other.Body != nullptr ? std::make_unique<FBody>(*Other.Body) : nullptr)
		, KeptSiteName(Other.KeptSiteName)
		, KeptSiteLength(Other.KeptSiteLength)
		, Flag(Other.Flag)
	{
	}
	TBFNamedEvent& operator=(const TBFNamedEvent& Other)
	{
		if (this != &Other)
		{
			Body = Other.Body != nullptr ? std::make_unique<FBody>(*Other.Body) : nullptr;
			KeptSiteName = Other.KeptSiteName;
			KeptSiteLength = Other.KeptSiteLength;
			Flag = Other.Flag;
		}
		return *this;
	}

	// Handlers run from the last bound to the first.
	void Broadcast(std::string_view TraceName, ParamTypes... Params)
	{
		FBFScopedEvent Scope(TraceName);
		EnsureBody().Name.assign(TraceName);
		KeptSiteName = nullptr;
		Body->Delegate.Broadcast(Params...);
	}

	// As above, for a literal name, which is kept by its address.
	template <std::size_t Length>
	void Broadcast(const char (&TraceName)[Length], ParamTypes... Params)
	{
		FBFScopedEvent Scope(std::string_view(TraceName, Length - 1));
		KeepSiteName(TraceName);
		if (Body != nullptr)
		{
			Body->Delegate.Broadcast(Params...);
		}
	}

	// As Broadcast, but the scope is opened only where it could be seen: with a handler bound or the
	// graphs logged. Otherwise it would stay an empty leaf of the action's graph; the trace name is
	// kept either way.
	template <std::size_t Length>
	void BroadcastWhereSeen(const char (&TraceName)[Length], ParamTypes... Params)
	{
		if (IsBound() || FBFEventContext::IsLoggingEventGraphs())
		{
			Broadcast(TraceName, Params...);
		}
		else
		{
			KeepSiteName(TraceName);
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
				std::apply([this, &Trace](const auto&... Values) { this->Broadcast(std::string_view(Trace), Values...); }, Arguments);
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

	FDelegate& GetDelegate() { return EnsureBody().Delegate; }
	const FDelegate& GetDelegate() const { return EnsureBody().Delegate; }

	template <typename... ArgTypes>
	FDelegateHandle AddUObject(ArgTypes&&... Args)
	{
		return EnsureBody().Delegate.AddUObject(std::forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	FDelegateHandle AddWeakLambda(ArgTypes&&... Args)
	{
		return EnsureBody().Delegate.AddWeakLambda(std::forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	FDelegateHandle AddLambda(ArgTypes&&... Args)
	{
		return EnsureBody().Delegate.AddLambda(std::forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	FDelegateHandle AddRaw(ArgTypes&&... Args)
	{
		return EnsureBody().Delegate.AddRaw(std::forward<ArgTypes>(Args)...);
	}
	bool Remove(FDelegateHandle Handle) { return Body != nullptr && Body->Delegate.Remove(Handle); }
	int32 RemoveAll(const void* Object) { return Body != nullptr ? Body->Delegate.RemoveAll(Object) : 0; }
	void Clear()
	{
		if (Body != nullptr)
		{
			Body->Delegate.Clear();
		}
	}
	bool IsBound() const { return Body != nullptr && Body->Delegate.IsBound(); }

	const std::string& GetName() const
	{
		if (KeptSiteName != nullptr)
		{
			EnsureBody().Name.assign(KeptSiteName, KeptSiteLength);
		}
		return Body != nullptr ? Body->Name : EmptyName();
	}
	void SetName(std::string InName)
	{
		EnsureBody().Name = std::move(InName);
		KeptSiteName = nullptr;
	}
	// As above for a literal, kept by its address until a name is asked for.
	template <std::size_t Length>
	void SetName(const char (&InName)[Length])
	{
		KeepSiteName(InName);
	}

private:
	// The handlers and the name as text, made at the first binding or the first name that is not a
	// literal: most events of the many small data objects never get either.
	struct FBody
	{
		FDelegate Delegate;
		std::string Name;
	};

	FBody& EnsureBody() const
	{
		if (Body == nullptr)
		{
			Body = std::make_unique<FBody>();
		}
		return *Body;
	}

	template <std::size_t Length>
	void KeepSiteName(const char (&Literal)[Length])
	{
		KeptSiteName = Literal;
		KeptSiteLength = static_cast<uint32>(Length - 1);
	}

	static const std::string& EmptyName()
	{
		static const std::string Empty;
		return Empty;
	}

	mutable std::unique_ptr<FBody> Body;
	// The literal the name was last taken from (the name is then its text), or null when the name
	// is the body's text.
	const char* KeptSiteName = nullptr;
	uint32 KeptSiteLength = 0;

public:
	// Set to 1 at construction; nothing reads it.
	uint8 Flag = 1;
};
