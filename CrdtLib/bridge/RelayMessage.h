#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// One received message on its way to the other peers of a room. The payload is never
// changed after it was read, so every recipient's queue shares the same bytes.
struct RelayMessage
{
	RelayMessageKind Kind = RelayMessageKind::Binary;
	std::shared_ptr<const std::vector<std::uint8_t>> Payload;

	std::size_t size() const { return Payload ? Payload->size() : 0; }
};
}
