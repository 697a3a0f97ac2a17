#pragma once

#include "CrdtLib/bridge/RelayMessage.h"

#include <cstddef>
#include <string_view>

namespace kor_crdt
{
// A connection as the room table sees it: something that takes messages for writing.
class RelayPeer
{
public:
	virtual ~RelayPeer() = default;

	// Called with the room table locked, on the room's worker; never waits. Returns true when
	// the peer's writer is idle and must be woken by `wake_writer`, which the table calls once
	// its lock is released.
	virtual bool enqueue(RelayMessage&& Message) = 0;
	virtual void wake_writer() = 0;

	// What the peer's queue costs now, as counted against the limits.
	virtual std::size_t queued_bytes() const = 0;
	// Disconnects the peer and lets go of its queue, logging the reason. Called with the room
	// table locked, from any thread; never waits.
	virtual void drop(std::string_view Reason) = 0;
};
}
