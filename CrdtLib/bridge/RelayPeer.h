#pragma once

#include "CrdtLib/bridge/RelayMessage.h"

namespace kor_crdt
{
// A connection as the room table sees it: something that takes messages for writing.
class RelayPeer
{
public:
	virtual ~RelayPeer() = default;

	// Called with the room table locked, from any thread; never waits.
	virtual void enqueue(const RelayMessage& Message) = 0;
};
}
