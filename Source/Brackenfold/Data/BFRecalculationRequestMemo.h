// The recalculations a key plan last asked for and the event they were asked under. Asking again
// for no more of them under that same event, while each still waits for its context's end, changes
// nothing: every request would find its call deferred and its joined event already under the
// current one, and return. The event is held weakly; while it lives it is the current one of no
// other context, and what joined under it stays there.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <array>
#include <cstddef>
#include <memory>

class FBFEventContext;
struct FBFEvent;

class FBFRecalculationRequestMemo
{
public:
	static constexpr std::size_t NumKinds = 4;
	// The owner of each kind's deferred call (the event it broadcasts), by bit.
	using FOwners = std::array<const void*, NumKinds>;

	// The requests of Mask were all asked for under the context's current event, and each still waits.
	bool AreWaiting(const FBFEventContext& Context, uint8 Mask, const FOwners& Owners) const;
	// The requests of Mask were just asked for under the context's current event.
	void Note(const FBFEventContext& Context, uint8 Mask);

private:
	std::weak_ptr<FBFEvent> Event;
	const FBFEvent* EventAddress = nullptr;
	uint8 Asked = 0;
};
