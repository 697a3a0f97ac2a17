// A decoded update: blocks grouped by client and a delete set. The unit in which changes travel,
// are saved and are merged.
#pragma once

#include "CrdtLib/wefta/DeleteSet.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/ReadError.h"
#include "CrdtLib/wefta/StateVector.h"
#include "CrdtLib/wefta/encoding/ByteBuffer.h"
#include "CrdtLib/wefta/encoding/Cursor.h"

#include <map>
#include <set>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace wefta
{
	class WriteTransaction;
	struct Store;

	// One block of an update: an item, a collected range, or a skip (clocks the update does not describe).
	struct UpdateBlock
	{
		enum class Kind : uint8_t
		{
			Item,
			Gc,
			Skip,
		};

		// In this order the kind fits beside the length: a large update holds millions of blocks.
		Id id;
		uint32_t length = 0;
		Kind kind = Kind::Gc;
		std::unique_ptr<Item> item;

		static UpdateBlock of_item(std::unique_ptr<Item> item)
		{
			UpdateBlock b;
			b.kind = Kind::Item;
			b.id = item->id;
			b.length = item->length;
			b.item = std::move(item);
			return b;
		}
		static UpdateBlock of_gc(Id id, uint32_t length) { return {id, length, Kind::Gc, nullptr}; }
		static UpdateBlock of_skip(Id id, uint32_t length) { return {id, length, Kind::Skip, nullptr}; }

		uint32_t end() const { return id.clock + length; }
		bool is_skip() const { return kind == Kind::Skip; }
	};

	// A client's blocks in clock order, taken from the front as they are integrated.
	class BlockQueue
	{
	public:
		bool empty() const { return head == blocks.size(); }
		size_t size() const { return blocks.size() - head; }
		UpdateBlock& front() { return blocks[head]; }
		UpdateBlock pop_front() { return std::move(blocks[head++]); }
		void push_front(UpdateBlock block)
		{
			if (head > 0)
			{
				blocks[--head] = std::move(block);
			}
			else
			{
				blocks.insert(blocks.begin(), std::move(block));
			}
		}
		void push_back(UpdateBlock block) { blocks.push_back(std::move(block)); }
		void reserve(size_t n) { blocks.reserve(head + n); }
		auto begin() { return blocks.begin() + static_cast<ptrdiff_t>(head); }
		auto end() { return blocks.end(); }
		auto begin() const { return blocks.begin() + static_cast<ptrdiff_t>(head); }
		auto end() const { return blocks.end(); }

	private:
		std::vector<UpdateBlock> blocks;
		size_t head = 0;
	};

	class Update
	{
	public:
		using Blocks = std::unordered_map<ClientId, BlockQueue, ClientIdHash>;

		Blocks blocks;
		DeleteSet delete_set;
		// Set by decoding when no item names itself as origin or parent, so that `update::validate`
		// need not walk every item again. Whatever changes the blocks before validation clears it.
		bool free_of_self_references = false;

		bool has_blocks() const;
		void add_block(UpdateBlock block)
		{
			free_of_self_references = false;
			blocks[block.id.client].push_back(std::move(block));
		}
		// The clients in descending id order.
		std::vector<ClientId> sorted_clients() const;
		// Per client, the clock after its last block.
		StateVector state_vector() const;

		// The blocks the state vector lacks, then the whole delete set (`update::encode`).
		void encode(const StateVector& remote, ByteBuffer& out) const;
		// `update::encode_v1`: against an empty state vector, into a fresh buffer.
		std::vector<uint8_t> encode_v1() const;

		// Client ids are read at their full width; on error nothing is returned.
		static Update decode(Cursor& in);
		static ReadResult<Update> decode_v1(std::span<const uint8_t> bytes);
	};

	// Blocks that could not be integrated yet, and per client the lowest clock they wait for.
	// Blocks that arrive while others wait are kept beside the merged ones, indexed by their ids,
	// as long as they overlap nothing already waiting: merging them into one update at every arrival
	// would cost as much as everything that waits. The merged update is built when it is needed, the
	// same as merging at every arrival would have built it.
	struct PendingUpdate
	{
		PendingUpdate(Update blocks, StateVector missing);

		StateVector missing;

		// Takes in blocks that have to wait too (`update::merge_updates` of both).
		void absorb(Update blocks);
		// Everything that waits, merged into one update.
		const Update& merged() const;
		Update take_merged();
		// Whether a block of the client waits that starts below the clock.
		bool waits_below(ClientId client, uint32_t clock) const;
		// The list of the one client whose blocks wait, in clock order, when no other client's
		// blocks and no deletions wait beside it; null otherwise.
		const BlockQueue* sole_client_list(ClientId& client);
		// Takes the first blocks of that list out of what waits.
		Update take_front(ClientId client, size_t count);
		bool empty() const;

	private:
		struct Span
		{
			uint32_t end = 0;
			const UpdateBlock* block = nullptr;
		};
		// Per clock of one client, whether a waiting block holds it: one bit each from `from`, as long
		// as the bits stay few beside the blocks they stand for. Answers what the searches by clock
		// answer without their cache misses.
		struct HeldClocks
		{
			std::vector<uint64_t> words;
			uint32_t from = 0;
			size_t blocks = 0;
			size_t retry_at = 0;
			bool usable = true;

			// Whether the block's clocks fit the bounds; they are set if so.
			bool set(uint32_t start, uint32_t end);
			void give_up();
			void release(uint32_t start, uint32_t end);
			bool any(uint32_t start, uint32_t end) const;
		};
		// One client's waiting blocks by first clock: those of `update` in a sorted list built in
		// one pass, those added since in a tree. While the held clocks answer the overlap questions,
		// added blocks are only listed, and go into the tree when a search by clock needs them.
		struct SpanIndex
		{
			std::vector<std::pair<uint32_t, Span>> sorted;
			std::map<uint32_t, Span> added;
			std::vector<std::pair<uint32_t, Span>> unsorted;
			uint32_t unsorted_first = 0;
			HeldClocks held;

			const Span* containing(uint32_t clock);
			bool overlaps(uint32_t start, uint32_t end);
			// A block after all listed (`in_order`), or anywhere.
			void add(uint32_t clock, Span span, bool in_order);
			// The lowest first clock of a waiting block, if any waits.
			std::optional<uint32_t> first_clock() const;
			// Every block in clock order, taken out of the index.
			std::vector<std::pair<uint32_t, Span>> take_in_order();

		private:
			// Records the clocks of a block just listed.
			void hold(uint32_t start, uint32_t end);
			void sort_in();
		};

		// Builds the index over `update` alone; stays unindexed when its lists are out of order.
		void reindex() const;
		void ensure_index() const;
		// Indexes the blocks of `update` (in clock order) or of a piece.
		void index_blocks(const Update& blocks, bool of_update) const;
		bool fits_beside(const Update& blocks) const;
		void fold() const;

		mutable Update update;
		// Blocks overlapping nothing else that waits, not merged into `update` yet.
		mutable std::vector<Update> pieces;
		// Per client, the blocks (skips left out) of `update` and `pieces` by their first clock.
		mutable std::unordered_map<ClientId, SpanIndex, ClientIdHash> spans;
		mutable bool index_built = false;
		mutable bool indexed = false;
	};

	namespace update
	{
		// Integrates the blocks in causal order as far as their dependencies are present, then the
		// delete set; returns what has to wait and the deletions that could not be applied.
		std::pair<std::optional<PendingUpdate>, std::optional<Update>> integrate(Update update, WriteTransaction& txn);
		// Rejects an update with an item that names itself as origin or parent. An item whose parent
		// is neither a shared type nor deleted content is not refused: it integrates as a collected
		// run wherever it arrives, so the update that reveals it, or that brings its parent, stays good.
		Status<ReadError> validate(const Update& update);
		// One update holding the content of all (`update::merge_updates`).
		Update merge_updates(std::vector<Update> updates);
		// Decodes, merges and encodes version 1 updates (`alt::merge_updates_v1`).
		ReadResult<std::vector<uint8_t>> merge_updates_v1(const std::vector<std::vector<uint8_t>>& updates);
		// Per client the clock after its last block, of an encoded update.
		ReadResult<StateVector> encode_state_vector_from_update_v1(std::span<const uint8_t> bytes);
	}
}
