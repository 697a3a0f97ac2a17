#pragma once

#include "CrdtLib/bridge/RelayMessage.h"

namespace kor_crdt
{
// A connection as the room table sees it: something that takes messages for writing.
class RelayPeer
{
public:
	virtual ~RelayPeer() = default;

	// Called with the room table locked, from any thread; never waits. Returns true when the
	// peer's writer is idle and must be woken by `wake_writer`, which the table calls once
	// its lock is released.
	virtual bool enqueue(const RelayMessage& Message) = 0;
	virtual void wake_writer() = 0;
};
}
