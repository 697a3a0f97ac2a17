#pragma once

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
};
}
