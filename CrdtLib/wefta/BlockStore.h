// Every block of a document, per client in clock order: items and garbage-collected runs.
#pragma once

#include "CrdtLib/wefta/DeleteSet.h"
#include "CrdtLib/wefta/Id.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/StateVector.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace wefta
{
	// A run of one client's clocks whose content was garbage-collected: start to end, inclusive.
	struct GcRange
	{
		uint32_t start = 0;
		uint32_t end = 0;
	};

	// One entry of a client's list: an item (owned by the list) or a collected run.
	struct Block
	{
		Item* item = nullptr;
		uint32_t start = 0;
		// The last clock of a collected run; unused for items.
		uint32_t gc_end = 0;

		static Block of_item(Item* item) { return {item, item->id.clock, 0}; }
		static Block of_gc(uint32_t start, uint32_t end) { return {nullptr, start, end}; }

		bool is_item() const { return item != nullptr; }
		uint32_t last_clock() const { return item ? item->id.clock + item->length - 1 : gc_end; }
		uint32_t length() const { return item ? item->length : gc_end - start + 1; }
	};

	// A part of one block: for an item, the offsets of its first and last units; for a run, the
	// absolute first and last clocks.
	struct BlockSlice
	{
		Block block;
		uint32_t start = 0;
		uint32_t end = 0;
	};

	// The blocks of one client, gap-free from clock 0. Held in chunks of a few hundred blocks, so that
	// cutting an item deep inside a long list moves one chunk, not the whole list.
	class ClientBlockList
	{
	public:
		ClientBlockList() = default;
		ClientBlockList(ClientBlockList&& other) noexcept : chunks(std::move(other.chunks)), offsets(std::move(other.offsets)), total(other.total) { other.total = 0; }
		ClientBlockList& operator=(ClientBlockList&& other) noexcept
		{
			chunks = std::move(other.chunks);
			offsets = std::move(other.offsets);
			total = other.total;
			other.total = 0;
			hint.store(0, std::memory_order_relaxed);
			last_found.store(0, std::memory_order_relaxed);
			return *this;
		}

		size_t size() const { return total; }
		bool empty() const { return total == 0; }
		Block& operator[](size_t index)
		{
			const size_t c = chunk_of(index);
			return chunks[c][index - offsets[c]];
		}
		const Block& operator[](size_t index) const
		{
			const size_t c = chunk_of(index);
			return chunks[c][index - offsets[c]];
		}
		Block& back() { return chunks.back().back(); }
		const Block& back() const { return chunks.back().back(); }
		void push_back(Block block);
		void insert(size_t index, Block block);
		// Removes the blocks first to last - 1.
		void erase(size_t first, size_t last);
		void reserve(size_t) {}

		class const_iterator
		{
		public:
			const_iterator(const ClientBlockList* list, size_t chunk, size_t pos) : list(list), chunk(chunk), pos(pos) {}
			const Block& operator*() const { return list->chunks[chunk][pos]; }
			const Block* operator->() const { return &list->chunks[chunk][pos]; }
			const_iterator& operator++()
			{
				if (++pos == list->chunks[chunk].size())
				{
					++chunk;
					pos = 0;
				}
				return *this;
			}
			bool operator==(const const_iterator& other) const { return chunk == other.chunk && pos == other.pos; }

		private:
			const ClientBlockList* list;
			size_t chunk;
			size_t pos;
		};
		const_iterator begin() const { return const_iterator(this, 0, 0); }
		const_iterator at(size_t index) const
		{
			if (index >= total)
			{
				return end();
			}
			const size_t c = chunk_of(index);
			return const_iterator(this, c, index - offsets[c]);
		}
		const_iterator end() const { return const_iterator(this, chunks.size(), 0); }

		// The index of the block holding the clock (`block_store::search_clock_index`).
		std::optional<size_t> search_clock_index(uint32_t clock) const;
		// The clock after the last block; 0 for an empty list.
		uint32_t next_clock() const { return total == 0 ? 0 : back().last_clock() + 1; }

	private:
		static constexpr size_t chunk_limit = 256;

		size_t chunk_of(size_t index) const
		{
			if (chunks.size() == 1)
			{
				return 0;
			}
			// Walks touch neighbouring blocks one after another: the last chunk found is tried first.
			const size_t guess = hint.load(std::memory_order_relaxed);
			if (guess < chunks.size() && offsets[guess] <= index && index < offsets[guess] + chunks[guess].size())
			{
				return guess;
			}
			const size_t found = static_cast<size_t>(std::upper_bound(offsets.begin(), offsets.end(), index) - offsets.begin()) - 1;
			hint.store(found, std::memory_order_relaxed);
			return found;
		}
		void renumber(size_t from);
		void split_chunk(size_t c);

		std::vector<std::vector<Block>> chunks;
		// The list index of every chunk's first block.
		std::vector<size_t> offsets;
		size_t total = 0;
		mutable std::atomic<size_t> hint{0};
		// The index the last clock search answered: searches often ask for the same block again.
		mutable std::atomic<size_t> last_found{0};
	};

	// A client a transaction appended to: its next clock before the first append, and the one
	// taken when the transaction's changes were fixed.
	struct TouchedClient
	{
		ClientId client = 0;
		uint32_t before = 0;
		uint32_t after = 0;
		// The client had blocks before the transaction.
		bool existed = false;
		// `after` has been taken.
		bool settled = false;
		// The client's first new clocks went onto the end of its last item, not into a new block.
		bool extended = false;
		// The client's list (lists are never removed, and map nodes stay put).
		ClientBlockList* list = nullptr;
	};

	class BlockStore
	{
	public:
		using Map = std::unordered_map<ClientId, ClientBlockList, ClientIdHash>;

		BlockStore() = default;
		BlockStore(const BlockStore&) = delete;
		BlockStore& operator=(const BlockStore&) = delete;
		~BlockStore();

		ClientBlockList* client_list(ClientId client)
		{
			auto it = clients.find(client);
			return it == clients.end() ? nullptr : &it->second;
		}
		const ClientBlockList* client_list(ClientId client) const
		{
			auto it = clients.find(client);
			return it == clients.end() ? nullptr : &it->second;
		}
		ClientBlockList& client_list_or_insert(ClientId client) { return clients[client]; }
		const Map& entries() const { return clients; }
		Map& entries() { return clients; }
		bool empty() const { return clients.empty(); }

		// The block holding the id, or none (`block_store::find_block`).
		const Block* find_block(Id id) const;
		// The item holding the id, or none (a run or an unknown id).
		Item* find_item(Id id) const;

		// Takes ownership of the item and appends it to its client's list.
		void append_item(Item* item);
		// Notes that the client's last item is about to grow by new clocks in place, as if a new item
		// had been appended and joined into it.
		void note_extension(ClientId client, ClientBlockList& list);
		// Appends a collected run of clock .. clock + length - 1; returns its last clock.
		uint32_t append_gc_range(Id id, uint32_t length);

		uint32_t client_next_clock(ClientId client) const;
		StateVector state_vector_of() const;

		// From here on, the first append to each client notes the clock the client had before it,
		// so that a transaction knows its start state without copying the whole state vector.
		void begin_recording();
		void end_recording() { recording = false; }
		// The clients appended to since recording began, sorted by client id.
		std::span<TouchedClient> touched_clients() { return touched; }
		std::span<const TouchedClient> touched_clients() const { return touched; }
		// The client's next clock when recording began.
		uint32_t clock_before(ClientId client) const;
		// The first ids of the right halves of the items split since recording began: the halves may
		// be neighbours again at the end of the transaction.
		std::span<const Id> split_points() const { return splits; }
		// The first ids of the blocks appended since recording began that may join the block before
		// them: with the split points, every pair of new neighbours that may join, while no block has
		// been collected or compacted.
		std::span<const Id> join_candidates() const { return candidates; }

		// Splits the item at a clock offset and puts the right half after it in the client's list.
		Item* split_item_in_list(Item& item, uint32_t offset);
		std::optional<BlockSlice> item_slice_from(Id id) const;
		std::optional<BlockSlice> item_slice_to(Id id) const;
		// The item that covers exactly the slice's units, after splitting; the right halves made are
		// appended to `created` when given (`store::split_to_whole_item` leaves weak links to the store).
		Item* split_to_whole_item(const BlockSlice& slice, std::vector<Item*>* created = nullptr);

		// Joins the block at the index into its left neighbour where the two can join.
		static void squash_left(ClientBlockList& list, size_t index);
		// The first question `squash_left` asks: two collected runs, or an item written right after
		// the left item. Most neighbours are neither.
		static bool may_join(const Block& left, const Block& right)
		{
			if (left.item && right.item)
			{
				return right.item->has_left_origin && right.item->left_origin == left.item->last_id();
			}
			return !left.item && !right.item;
		}

		// Every deleted item and collected run, squashed (`id_set::delete_set_of_store`).
		DeleteSet delete_set() const;
		// Joins neighbouring blocks around every deleted range (`id_set::compact_blocks`).
		void compact_blocks(const DeleteSet& deletions);

	private:
		ClientBlockList& list_for_append(ClientId client);
		void append_block(ClientId client, Block block);

		Map clients;
		// The list appended to last (lists are never removed, and map nodes stay put).
		ClientId last_client = 0;
		ClientBlockList* last_list = nullptr;
		bool recording = false;
		// Cleared, not freed, at every recording start.
		std::vector<TouchedClient> touched;
		std::vector<Id> splits;
		std::vector<Id> candidates;
	};

	// Releases an item that has left the store, with its content.
	void drop_item(Item* item);
}
