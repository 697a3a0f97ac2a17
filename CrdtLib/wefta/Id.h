// Identity of an item and of every clock unit inside it: the writing client and its clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace wefta
{
	using ClientId = uint64_t;

	struct Id
	{
		ClientId client = 0;
		uint32_t clock = 0;

		bool operator==(const Id&) const = default;
	};

	// Client ids hash to themselves: client-keyed tables of the engine do no mixing.
	struct ClientIdHash
	{
		size_t operator()(ClientId client) const { return static_cast<size_t>(client); }
	};

	struct IdHash
	{
		size_t operator()(const Id& id) const { return static_cast<size_t>(id.client * 0x9E3779B97F4A7C15ull) ^ id.clock; }
	};
}
