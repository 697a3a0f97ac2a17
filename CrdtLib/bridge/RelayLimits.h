#pragma once

#include <chrono>
#include <cstddef>

namespace kor_crdt
{
// What the relay lets its connections cost. A larger message closes the sender's connection;
// a recipient whose queue of unwritten messages would grow past the queue limit is
// disconnected instead, and when all queues together pass the server's limit the connections
// with the largest queues go first. Every queued message counts the memory it holds
// (`RelayMessage::held_bytes`), so that floods of tiny messages are bounded at the same bytes. A connection that has not
// finished its upgrade within the handshake timeout is closed, and connections beyond the
// connection limit are refused with 503. The last `ReservedConnections` of that limit are kept for
// upgrades that carry an allowed Origin (the page) and for this process's own document
// connections: other local programs, however many connections they open, leave them free. An
// upgraded connection that sends nothing at all within the first-message timeout is closed: every
// document connection sends its sync step 1 as soon as it is open, so this closes only peers that
// never speak, and a page that is merely idle later stays connected for as long as it likes.
struct RelayLimits
{
	static constexpr std::size_t DefaultMaxMessageBytes = std::size_t{256} << 20;
	static constexpr std::size_t DefaultMaxQueuedBytes = std::size_t{1} << 30;
	static constexpr std::size_t DefaultMaxServerQueuedBytes = std::size_t{1} << 30;
	static constexpr std::size_t DefaultMaxConnections = 4096;
	static constexpr std::size_t DefaultReservedConnections = 256;
	static constexpr std::chrono::milliseconds DefaultHandshakeTimeout{10000};
	static constexpr std::chrono::milliseconds DefaultFirstMessageTimeout{30000};

	std::size_t MaxMessageBytes = DefaultMaxMessageBytes;
	std::size_t MaxQueuedBytes = DefaultMaxQueuedBytes;
	std::size_t MaxServerQueuedBytes = DefaultMaxServerQueuedBytes;
	std::size_t MaxConnections = DefaultMaxConnections;
	std::size_t ReservedConnections = DefaultReservedConnections;
	std::chrono::milliseconds HandshakeTimeout = DefaultHandshakeTimeout;
	std::chrono::milliseconds FirstMessageTimeout = DefaultFirstMessageTimeout;

	// How many connections that are neither the page's nor this process's own may be open.
	std::size_t max_other_connections() const { return MaxConnections > ReservedConnections ? MaxConnections - ReservedConnections : 0; }
};
}
