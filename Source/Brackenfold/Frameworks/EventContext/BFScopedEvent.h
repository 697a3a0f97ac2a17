// FBFScopedEvent: the named scope of one broadcast. While it lives, the event it opened is on top of
// the current context's stack, so events opened inside it become its children. Without a current
// context it does nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/EventContext/BFEvent.h"

#include <memory>
#include <string_view>

class FBFEventContext;

class FBFScopedEvent
{
public:
	// With bJoinExisting the scope joins the context's event of that name (made on first use), so
	// all scopes of one name in one action share one event.
	explicit FBFScopedEvent(std::string_view Name, bool bJoinExisting = false);
	~FBFScopedEvent();

	FBFScopedEvent(const FBFScopedEvent&) = delete;
	FBFScopedEvent& operator=(const FBFScopedEvent&) = delete;

	// The event this scope pushed; null without a context.
	const std::shared_ptr<FBFEvent>& GetEvent() const { return Event; }

private:
	std::shared_ptr<FBFEvent> Event;
	FBFEventContext* Context = nullptr;
};
