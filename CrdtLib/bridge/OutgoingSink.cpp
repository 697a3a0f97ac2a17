/*
 * Copies the borrowed bytes into a message the channel can own and tries once to send it; failures
 * are logged and returned, not retried.
 */
#include "CrdtLib/bridge/OutgoingSink.h"

#include "CrdtLib/bridge/Log.h"

#include <string>

namespace kor_crdt
{
TrySendResult OutgoingSink::operator()(std::span<const std::uint8_t> Bytes) const
{
	const TrySendResult Result = Sender.try_send(ByteMessage(Bytes.begin(), Bytes.end()));
	if (Result != TrySendResult::Sent)
	{
		log_line(std::string("kor_crdt - Error sending message: ").append(to_text(Result)));
	}
	return Result;
}
}
