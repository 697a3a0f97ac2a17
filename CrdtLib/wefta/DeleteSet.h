// Per client, the clock ranges whose content is deleted: how deletions travel and are recorded.
#pragma once

#include "CrdtLib/wefta/Id.h"
#include "CrdtLib/wefta/ReadError.h"
#include "CrdtLib/wefta/encoding/ByteBuffer.h"
#include "CrdtLib/wefta/encoding/Cursor.h"

#include <algorithm>
#include <span>
#include <vector>

namespace wefta
{
	class ColumnUpdateEncoder;

	// Clocks start to end - 1 of one client.
	struct ClockRange
	{
		uint32_t start = 0;
		uint32_t end = 0;

		bool operator==(const ClockRange&) const = default;
	};

	// The deleted clocks of one client: a single range, or a list that may be unsorted and
	// overlapping until squashed.
	class IdRange
	{
	public:
		static IdRange single(uint32_t start, uint32_t end)
		{
			IdRange r;
			r.list_form = false;
			r.one = {start, end};
			return r;
		}
		static IdRange empty_list() { return IdRange(); }

		bool is_list() const { return list_form; }
		std::span<const ClockRange> items() const { return list_form ? std::span<const ClockRange>(ranges) : std::span<const ClockRange>(&one, 1); }

		// Adds a range, merging it into the last one when they touch or overlap (`id_set::range_push`).
		void push(uint32_t start, uint32_t end);
		// Sorts and merges a list (`id_set::squash_ranges`).
		void squash();
		// Adds a range to squashed ranges, keeping them squashed: the same as pushing it and squashing.
		void add_squashed(ClockRange range);
		// Every range starts at or after the previous one's end (`id_set::ranges_in_order`).
		bool in_order() const;
		bool contains(uint32_t clock) const;
		// No non-empty range: an empty list, or a single range with start = end.
		bool is_empty() const;
		// Appends every range of another (the list cases of `id_set::merge`).
		void append(const IdRange& other);

		bool operator==(const IdRange& other) const
		{
			return list_form == other.list_form && (list_form ? ranges == other.ranges : one == other.one);
		}

	private:
		bool list_form = true;
		// The single form.
		ClockRange one;
		// The list form.
		std::vector<ClockRange> ranges;
	};

	// Kept as a list sorted by client id: a transaction builds one, and documents have few clients.
	class DeleteSet
	{
	public:
		using Map = std::vector<std::pair<ClientId, IdRange>>;

		// Adds (clock, clock + length) to the id's client (`id_set::insert`).
		void insert(Id id, uint32_t length);
		void insert_range(ClientId client, IdRange range) { slot(client) = std::move(range); }
		// The client's ranges, an empty list added when missing.
		IdRange& slot(ClientId client);
		bool contains(Id id) const;
		// Adds every range of the other and squashes every client (`id_set::merge`).
		void merge(const DeleteSet& other);
		void squash_all();
		// Every client's ranges sorted, apart from each other and not empty, as squashing leaves them.
		bool is_squashed() const;
		// Merges the other's ranges into this squashed set; the same as `merge`, without sorting
		// what is in order already.
		void add_squashed(const DeleteSet& other);
		// Drops every client, keeping the room for the next use.
		void clear() { clients.clear(); }

		// Empty for change detection: no client holds a non-empty range.
		bool is_empty() const;
		bool has_clients() const { return !clients.empty(); }
		const Map& entries() const { return clients; }
		Map& entries() { return clients; }
		const IdRange* find(ClientId client) const
		{
			auto it = lower(client);
			return it != clients.end() && it->first == client ? &it->second : nullptr;
		}
		IdRange* find(ClientId client)
		{
			auto it = lower(client);
			return it != clients.end() && it->first == client ? &it->second : nullptr;
		}
		// Client ids in the order this engine writes them: highest first.
		std::vector<ClientId> sorted_clients() const;

		bool operator==(const DeleteSet& other) const { return clients == other.clients; }

		void encode(ByteBuffer& out) const;
		void encode_v2(ColumnUpdateEncoder& out) const;
		// Ranges are kept as written; a client listed twice keeps its later list. Client ids are
		// read at their full width.
		static DeleteSet decode(Cursor& in);
		static ReadResult<DeleteSet> decode(std::span<const uint8_t> bytes);

	private:
		Map::const_iterator lower(ClientId client) const
		{
			return std::lower_bound(clients.begin(), clients.end(), client, [](const auto& entry, ClientId c) { return entry.first < c; });
		}
		Map::iterator lower(ClientId client)
		{
			return std::lower_bound(clients.begin(), clients.end(), client, [](const auto& entry, ClientId c) { return entry.first < c; });
		}

		Map clients;
	};
}
