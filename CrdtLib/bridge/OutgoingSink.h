#pragma once

#include "CrdtLib/bridge/BoundedChannel.h"
#include "CrdtLib/bridge/DocTransport.h"

#include <cstdint>
#include <span>

namespace kor_crdt
{
// `ws_doc_connection::queue_outgoing`: hands a copy of a message to the transport without ever
// waiting, so it is safe inside a commit or an observer. A message that does not fit, or finds
// the transport gone, is dropped with a log line.
class OutgoingSink
{
public:
	explicit OutgoingSink(ChannelSender<ByteMessage> InSender) : Sender(std::move(InSender)) {}

	// Returns what became of the message; callers of the sync protocol do not look at it.
	TrySendResult operator()(std::span<const std::uint8_t> Bytes) const;

private:
	ChannelSender<ByteMessage> Sender;
};
}
