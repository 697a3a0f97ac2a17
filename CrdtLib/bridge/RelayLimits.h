#pragma once

#include <cstddef>

namespace kor_crdt
{
// What one relay connection may cost the server: a larger message closes the sender's
// connection, and a recipient whose queue of unwritten messages would grow past the
// queue limit is disconnected instead.
struct RelayLimits
{
	static constexpr std::size_t DefaultMaxMessageBytes = std::size_t{256} << 20;
	static constexpr std::size_t DefaultMaxQueuedBytes = std::size_t{1} << 30;

	std::size_t MaxMessageBytes = DefaultMaxMessageBytes;
	std::size_t MaxQueuedBytes = DefaultMaxQueuedBytes;
};
}
