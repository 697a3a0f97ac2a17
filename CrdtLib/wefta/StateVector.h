// Per client, the next clock expected from it: how far a document's knowledge of each client reaches.
#pragma once

#include "CrdtLib/wefta/Id.h"
#include "CrdtLib/wefta/ReadError.h"
#include "CrdtLib/wefta/encoding/ByteBuffer.h"
#include "CrdtLib/wefta/encoding/Cursor.h"

#include <unordered_map>
#include <vector>

namespace wefta
{
	class StateVector
	{
	public:
		using Map = std::unordered_map<ClientId, uint32_t, ClientIdHash>;

		uint32_t get(ClientId client) const
		{
			auto it = clocks.find(client);
			return it == clocks.end() ? 0 : it->second;
		}
		bool contains(ClientId client) const { return clocks.count(client) != 0; }
		void set(ClientId client, uint32_t clock) { clocks[client] = clock; }
		// The stored clock becomes the lower of both; an absent client gets the given clock.
		void set_min(ClientId client, uint32_t clock);
		// Every client of the other gets the higher of both clocks.
		void merge_max(const StateVector& other);

		bool empty() const { return clocks.empty(); }
		size_t size() const { return clocks.size(); }
		const Map& entries() const { return clocks; }
		void reserve(size_t n) { clocks.reserve(n); }

		// Same clients with the same clocks (`state_vector::eq`).
		bool operator==(const StateVector& other) const { return clocks == other.clocks; }

		// The entries sorted by client id, highest first: the order in which this engine writes them.
		std::vector<std::pair<ClientId, uint32_t>> sorted_descending() const;

		void encode(ByteBuffer& out) const;
		std::vector<uint8_t> encode() const;
		// Client ids are read at their full width.
		static StateVector decode(Cursor& in);
		static ReadResult<StateVector> decode(std::span<const uint8_t> bytes);

	private:
		Map clocks;
	};
}
