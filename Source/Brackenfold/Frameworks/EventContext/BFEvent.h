// FBFEvent: one node of an event graph. Every broadcast made while an event context is current opens
// an event under the one on top of the context's stack, so the graph shows which broadcast caused
// which. A joinable event (found or made by name) can be reached under several parents: the
// structure is a graph, not a tree. Events are always held by shared pointer.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventName.h"

#include <memory>
#include <string_view>

struct FBFEvent;

// Children are kept by identity: the same event added twice is one entry.
struct FBFEventPointerKeyFuncs : DefaultKeyFuncs<std::shared_ptr<FBFEvent>>
{
	static bool Matches(const std::shared_ptr<FBFEvent>& A, const std::shared_ptr<FBFEvent>& B) { return A == B; }
	static uint32 GetKeyHash(const std::shared_ptr<FBFEvent>& Key) { return PointerHash(Key.get()); }
};

using FBFEventSet = TSet<std::shared_ptr<FBFEvent>, FBFEventPointerKeyFuncs>;

struct FBFEvent
{
	FBFEvent() = default;
	FBFEvent(std::string_view InName, bool bInShared)
		: Name(InName)
		, bShared(bInShared ? 1 : 0)
	{
	}

	// For broadcasts the class, method and delegate joined by "::"; for the root the context's name.
	FBFEventName Name;
	// Found or made by name, so later scopes of that name join it.
	uint8 bShared = 0;
	// Set on the event on top of the stack when a context's finish dropped a deferred call because
	// its owner had already run in that finish.
	uint8 bRepeatedDeferralDropped = 0;
	FBFEventSet Children;
};
