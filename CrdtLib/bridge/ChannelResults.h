#pragma once

#include <cstddef>
#include <string_view>

namespace kor_crdt
{
// Every channel between the document side and a transport holds this many messages.
inline constexpr std::size_t ChannelCapacity = 1024;

// Outcome of a send that never waits.
enum class TrySendResult
{
	Sent,
	Full,
	Closed,
};

// Outcome of a receive that never waits.
enum class TryRecvStatus
{
	Received,
	Empty,
	Closed,
};

// Outcome of a send that waits for room: it either queued the message or found the
// receiver gone, in which case the message was dropped.
enum class SendStatus
{
	Sent,
	Closed,
};

// The texts that follow "kor_crdt - Error sending message: " in the log.
constexpr std::string_view to_text(TrySendResult Result)
{
	switch (Result)
	{
	case TrySendResult::Sent:
		return "Sent";
	case TrySendResult::Full:
		return "Full(..)";
	case TrySendResult::Closed:
		return "Closed(..)";
	}
	return "";
}
}
