// Per client, the next clock expected from it: how far a document's knowledge of each client reaches.
#pragma once

#include "CrdtLib/wefta/Id.h"
#include "CrdtLib/wefta/ReadError.h"
#include "CrdtLib/wefta/encoding/ByteBuffer.h"
#include "CrdtLib/wefta/encoding/Cursor.h"

#include <algorithm>
#include <vector>

namespace wefta
{
	// Kept as a list sorted by client id: documents have few clients, and a transaction takes a copy
	// of the vector at every begin.
	class StateVector
	{
	public:
		using Map = std::vector<std::pair<ClientId, uint32_t>>;

		uint32_t get(ClientId client) const
		{
			auto it = lower(client);
			return it != clocks.end() && it->first == client ? it->second : 0;
		}
		bool contains(ClientId client) const
		{
			auto it = lower(client);
			return it != clocks.end() && it->first == client;
		}
		void set(ClientId client, uint32_t clock)
		{
			auto it = lower(client);
			if (it != clocks.end() && it->first == client)
			{
				it->second = clock;
			}
			else
			{
				clocks.insert(it, {client, clock});
			}
		}
		void erase(ClientId client)
		{
			auto it = lower(client);
			if (it != clocks.end() && it->first == client)
			{
				clocks.erase(it);
			}
		}
		// The stored clock becomes the lower of both; an absent client gets the given clock.
		void set_min(ClientId client, uint32_t clock);
		// Every client of the other gets the higher of both clocks.
		void merge_max(const StateVector& other);

		bool empty() const { return clocks.empty(); }
		size_t size() const { return clocks.size(); }
		const Map& entries() const { return clocks; }
		void reserve(size_t n) { clocks.reserve(n); }

		// Same clients with the same clocks (`state_vector::eq`).
		bool operator==(const StateVector& other) const { return std::equal(clocks.begin(), clocks.end(), other.clocks.begin(), other.clocks.end()); }

		// The entries sorted by client id, highest first: the order in which this engine writes them.
		std::vector<std::pair<ClientId, uint32_t>> sorted_descending() const;

		void encode(ByteBuffer& out) const;
		std::vector<uint8_t> encode() const;
		// Client ids are read at their full width.
		static StateVector decode(Cursor& in);
		static ReadResult<StateVector> decode(std::span<const uint8_t> bytes);

	private:
		Map::const_iterator lower(ClientId client) const
		{
			return std::lower_bound(clocks.begin(), clocks.end(), client, [](const auto& entry, ClientId c) { return entry.first < c; });
		}
		Map::iterator lower(ClientId client)
		{
			return std::lower_bound(clocks.begin(), clocks.end(), client, [](const auto& entry, ClientId c) { return entry.first < c; });
		}

		Map clocks;
	};
}
