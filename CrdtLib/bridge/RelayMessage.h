#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kor_crdt
{
// The kinds of websocket message that the relay hands on; close messages never travel.
enum class RelayMessageKind : std::uint8_t
{
	Text,
	Binary,
	Ping,
	Pong,
};

// One received message on its way to the other peers of a room; each recipient's queue holds
// a copy of its own.
struct RelayMessage
{
	RelayMessageKind Kind = RelayMessageKind::Binary;
	std::vector<std::uint8_t> Payload;

	std::size_t size() const { return Payload.size(); }

	// The memory the message holds while it waits in a queue, as measured: its slot (with its
	// share of the queue's blocks) and its payload's heap block, which the system's allocator
	// gives 8 bytes of header and rounds to 16 bytes, 32 at least. An empty payload holds none.
	std::size_t held_bytes() const
	{
		constexpr std::size_t SlotBytes = sizeof(RelayMessage) + 4;
		const std::size_t Capacity = Payload.capacity();
		const std::size_t Block = Capacity == 0 ? 0 : std::max<std::size_t>(32, (Capacity + 8 + 15) & ~std::size_t{15});
		return SlotBytes + Block;
	}
};
}
