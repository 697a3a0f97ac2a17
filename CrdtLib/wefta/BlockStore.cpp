/*
 * Stores each client's blocks as a list of chunks in clock order and turns clocks into list
 * indexes, so that items can be found, cut in two and joined again. Appends go through one path
 * that, while recording, notes the client's clock before its first new block and which new blocks
 * may join the one before. Cuts put the right half straight after the left in the same list. Joins
 * first fold the right block into the left, then mend whatever pointed at the right item, and free
 * that item last.
 */
#include "CrdtLib/wefta/BlockStore.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Defect.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>

namespace wefta
{
	namespace
	{
		// Before R is joined into L: a text marker on R moves to L, which starts before it by L's
		// live content.
		struct MarkerMove
		{
			Branch* branch = nullptr;
			uint32_t left_units = 0;
		};

		// The left item's live content in both units, taken before it absorbs the right one.
		struct LeftUnits
		{
			uint32_t bytes = 0;
			uint32_t utf16 = 0;
		};

		// A deleted or uncountable item adds nothing to an index, so both counts are zero and a
		// marker moved past it keeps its index.
		LeftUnits left_units(const Item& left)
		{
			if (left.is_deleted() || !left.is_countable())
			{
				return {};
			}
			return {left.content.len(OffsetKind::Bytes), left.length};
		}

		// The marker's index falls by the left item's length in the marker's own unit, and stops
		// at 0. With a marker at 10 on the right item and 4 live units on the left, the marker
		// ends at 6 on the left item.
		void move_marker(const Item* right, Item& left, LeftUnits units)
		{
			Branch* parent = left.parent.branch();
			if (parent && parent->marker.item == right)
			{
				parent->marker.item = &left;
				const uint32_t step = parent->marker.kind == OffsetKind::Bytes ? units.bytes : units.utf16;
				parent->marker.index -= std::min(parent->marker.index, step);
			}
		}

		// After R has been joined into L: a map entry that named R names L.
		void repoint_entry(Item& left, const Item& right)
		{
			if (right.parent_key.is_null())
			{
				return;
			}
			Branch* parent = right.parent.branch();
			if (!parent)
			{
				return;
			}
			auto entry = parent->map.find(right.parent_key);
			// The key may already name a newer item, so the entry changes only when it still holds
			// the right item's id. The right item is read here and must not have been freed yet.
			if (entry != parent->map.end() && entry->second->id == right.id)
			{
				entry->second = &left;
			}
		}
	}

	void drop_item(Item* item)
	{
		delete item;
	}

	// Trusts the offsets before `from` and recomputes the rest from the chunk sizes. Chunks of 256
	// and 257 blocks get the offsets 0 and 256.
	void ClientBlockList::renumber(size_t from)
	{
		offsets.resize(chunks.size());
		size_t at = from == 0 ? 0 : offsets[from - 1] + chunks[from - 1].size();
		for (size_t c = from; c < chunks.size(); ++c)
		{
			offsets[c] = at;
			at += chunks[c].size();
		}
	}

	// Moves the upper half into a new chunk behind this one: 513 blocks become 256 and 257. The
	// insertion may reallocate `chunks`, so a caller's reference to a chunk is stale afterwards.
	void ClientBlockList::split_chunk(size_t c)
	{
		std::vector<Block>& full = chunks[c];
		std::vector<Block> upper(full.begin() + static_cast<ptrdiff_t>(full.size() / 2), full.end());
		full.resize(full.size() / 2);
		chunks.insert(chunks.begin() + static_cast<ptrdiff_t>(c) + 1, std::move(upper));
		renumber(c);
	}

	void ClientBlockList::push_back(Block block)
	{
		if (chunks.empty() || chunks.back().size() >= chunk_limit)
		{
			chunks.emplace_back();
			chunks.back().reserve(chunks.size() == 1 ? 4 : chunk_limit);
			// Taken before the total grows: the new chunk's first block gets the old total as its
			// index.
			offsets.push_back(total);
		}
		chunks.back().push_back(block);
		++total;
	}

	void ClientBlockList::insert(size_t index, Block block)
	{
		if (index >= total)
		{
			push_back(block);
			return;
		}
		const size_t c = chunk_of(index);
		std::vector<Block>& chunk = chunks[c];
		chunk.insert(chunk.begin() + static_cast<ptrdiff_t>(index - offsets[c]), block);
		++total;
		for (size_t next = c + 1; next < offsets.size(); ++next)
		{
			++offsets[next];
		}
		if (chunk.size() > 2 * chunk_limit)
		{
			split_chunk(c);
		}
	}

	void ClientBlockList::erase(size_t first, size_t last)
	{
		if (first >= last)
		{
			return;
		}
		const size_t c = chunk_of(first);
		size_t k = c;
		size_t at = first - offsets[c];
		// A chunk's only block takes the long way below, because the chunk itself must then go
		// too.
		if (last - first == 1 && chunks[c].size() > 1)
		{
			// One block out of a chunk that stays: the later chunks start one earlier.
			chunks[c].erase(chunks[c].begin() + static_cast<ptrdiff_t>(at));
			--total;
			for (size_t next = c + 1; next < offsets.size(); ++next)
			{
				--offsets[next];
			}
			return;
		}
		size_t remaining = last - first;
		// Only the first chunk is cut from its middle; later ones lose blocks from their front.
		// With chunks of 3, 3 and 3, erasing 2 to 6 takes 1, 3 and 1 blocks and leaves 2, 0 and 2.
		while (remaining > 0 && k < chunks.size())
		{
			std::vector<Block>& chunk = chunks[k];
			const size_t n = std::min(remaining, chunk.size() - at);
			chunk.erase(chunk.begin() + static_cast<ptrdiff_t>(at), chunk.begin() + static_cast<ptrdiff_t>(at + n));
			remaining -= n;
			total -= n;
			at = 0;
			++k;
		}
		// No empty chunk may stay: the iterator steps to position 0 of the next chunk unchecked,
		// and the clock search reads every chunk's front.
		auto emptied = std::remove_if(chunks.begin() + static_cast<ptrdiff_t>(c), chunks.begin() + static_cast<ptrdiff_t>(k), [](const std::vector<Block>& chunk) { return chunk.empty(); });
		chunks.erase(emptied, chunks.begin() + static_cast<ptrdiff_t>(k));
		if (chunks.empty())
		{
			offsets.clear();
			return;
		}
		// When the chunks from c to the end are all gone, c is past the last chunk, so the start
		// is held to the last one left.
		renumber(std::min(c, chunks.size() - 1));
	}

	std::optional<size_t> ClientBlockList::search_clock_index(uint32_t clock) const
	{
		if (total == 0)
		{
			return std::nullopt;
		}
		const Block& last = back();
		if (clock >= last.start)
		{
			return clock <= last.last_clock() ? std::optional<size_t>(total - 1) : std::nullopt;
		}
		// Only a guess: inserts and erases do not update it, so the block at that index must prove
		// that it holds the clock.
		const size_t cached = last_found.load(std::memory_order_relaxed);
		if (cached < total)
		{
			const Block& block = (*this)[cached];
			if (block.start <= clock && clock <= block.last_clock())
			{
				return cached;
			}
		}
		// The list is gap-free, so the holder is the last block starting at or before the clock. Most
		// searches ask for a block written shortly before: the last chunk is tried first.
		auto chunk = clock >= chunks.back().front().start
			? chunks.end()
			: std::upper_bound(chunks.begin(), chunks.end(), clock, [](uint32_t c, const std::vector<Block>& blocks) { return c < blocks.front().start; });
		if (chunk == chunks.begin())
		{
			return std::nullopt;
		}
		// The search stopped at the first chunk starting after the clock. For chunks starting at
		// 0, 500 and 900, clock 600 stops at the third, and the step back gives the second.
		--chunk;
		auto it = std::upper_bound(chunk->begin(), chunk->end(), clock, [](uint32_t c, const Block& b) { return c < b.start; });
		const size_t c = static_cast<size_t>(chunk - chunks.begin());
		const size_t index = offsets[c] + static_cast<size_t>(it - chunk->begin()) - 1;
		if (clock > (*chunk)[static_cast<size_t>(it - chunk->begin()) - 1].last_clock())
		{
			return std::nullopt;
		}
		last_found.store(index, std::memory_order_relaxed);
		return index;
	}

	BlockStore::~BlockStore()
	{
		for (auto& [client, list] : clients)
		{
			for (const Block& block : list)
			{
				if (block.item)
				{
					drop_item(block.item);
				}
			}
		}
	}

	const Block* BlockStore::find_block(Id id) const
	{
		const ClientBlockList* list = client_list(id.client);
		if (!list)
		{
			return nullptr;
		}
		std::optional<size_t> index = list->search_clock_index(id.clock);
		return index ? &(*list)[*index] : nullptr;
	}

	Item* BlockStore::find_item(Id id) const
	{
		const Block* block = find_block(id);
		return block ? block->item : nullptr;
	}

	ClientBlockList& BlockStore::list_for_append(ClientId client)
	{
		if (last_list && last_client == client)
		{
			return *last_list;
		}
		auto [it, inserted] = clients.try_emplace(client);
		last_list = &it->second;
		last_client = client;
		if (recording)
		{
			auto at = std::lower_bound(touched.begin(), touched.end(), client, [](const TouchedClient& t, ClientId c) { return t.client < c; });
			if (at == touched.end() || at->client != client)
			{
				// Noted before the caller appends, so `before` is the client's old next clock.
				// Inserting at the lower bound keeps the list sorted for the binary searches.
				touched.insert(at, TouchedClient{client, last_list->next_clock(), 0, !inserted, false, false, last_list});
			}
		}
		return *last_list;
	}

	void BlockStore::append_block(ClientId client, Block block)
	{
		ClientBlockList& list = list_for_append(client);
		// Asked while the last block is still in the cache, so that the commit need not walk every
		// new block.
		if (recording && !list.empty() && may_join(list.back(), block))
		{
			candidates.push_back({client, block.start});
		}
		list.push_back(block);
	}

	void BlockStore::append_item(Item* item)
	{
		append_block(item->id.client, Block::of_item(item));
	}

	// Must run before the item grows, since the clock noted is the list's next clock at this
	// moment.
	void BlockStore::note_extension(ClientId client, ClientBlockList& list)
	{
		if (last_list && last_client == client)
		{
			return;
		}
		last_list = &list;
		last_client = client;
		if (!recording)
		{
			return;
		}
		const uint32_t next = list.next_clock();
		auto at = std::lower_bound(touched.begin(), touched.end(), client, [](const TouchedClient& t, ClientId c) { return t.client < c; });
		if (at == touched.end() || at->client != client)
		{
			touched.insert(at, TouchedClient{client, next, 0, true, false, true, &list});
		}
		else if (at->before == next)
		{
			at->extended = true;
		}
	}

	// The run's end is inclusive: clock 10 with length 5 covers 10 to 14. The length must be at
	// least 1.
	uint32_t BlockStore::append_gc_range(Id id, uint32_t length)
	{
		const uint32_t last = id.clock + length - 1;
		append_block(id.client, Block::of_gc(id.clock, last));
		return last;
	}

	void BlockStore::begin_recording()
	{
		touched.clear();
		splits.clear();
		candidates.clear();
		recording = true;
		// The next append looks its list up again, and so notes its client.
		last_list = nullptr;
	}

	uint32_t BlockStore::clock_before(ClientId client) const
	{
		auto at = std::lower_bound(touched.begin(), touched.end(), client, [](const TouchedClient& t, ClientId c) { return t.client < c; });
		// A client without an entry has had no append since recording began, so its present next
		// clock is also its earlier one.
		return at != touched.end() && at->client == client ? at->before : client_next_clock(client);
	}

	uint32_t BlockStore::client_next_clock(ClientId client) const
	{
		const ClientBlockList* list = client_list(client);
		return list ? list->next_clock() : 0;
	}

	StateVector BlockStore::state_vector_of() const
	{
		StateVector result;
		result.reserve(clients.size());
		for (const auto& [client, list] : clients)
		{
			result.set(client, list.next_clock());
		}
		return result;
	}

	Item* BlockStore::split_item_in_list(Item& item, uint32_t offset)
	{
		ClientBlockList* list = client_list(item.id.client);
		if (!list)
		{
			return nullptr;
		}
		std::optional<size_t> index = list->search_clock_index(item.id.clock);
		if (!index)
		{
			return nullptr;
		}
		// The index is found before the cut, so an item that is not in the list stays whole.
		std::unique_ptr<Item> right = block::split_item(item, offset);
		if (!right)
		{
			return nullptr;
		}
		Item* raw = right.release();
		list->insert(*index + 1, Block::of_item(raw));
		if (recording)
		{
			splits.push_back(raw->id);
		}
		return raw;
	}

	std::optional<BlockSlice> BlockStore::item_slice_from(Id id) const
	{
		const Block* block = find_block(id);
		if (!block || !block->item)
		{
			return std::nullopt;
		}
		// Offsets count from the item's first clock: in an item of 5 units at clock 10, id 12
		// gives 2 to 4 here and 0 to 2 in `item_slice_to`.
		return BlockSlice{*block, id.clock - block->item->id.clock, block->item->length - 1};
	}

	std::optional<BlockSlice> BlockStore::item_slice_to(Id id) const
	{
		const Block* block = find_block(id);
		if (!block || !block->item)
		{
			return std::nullopt;
		}
		return BlockSlice{*block, 0, id.clock - block->item->id.clock};
	}

	// Cuts at the front first, then measures the end from the new item. For units 3 to 6 of 10,
	// the first cut leaves 7 units and an end of 3, and the second cut at 4 leaves the 4 wanted.
	Item* BlockStore::split_to_whole_item(const BlockSlice& slice, std::vector<Item*>* created)
	{
		Item* current = slice.block.item;
		uint32_t end = slice.end;
		if (slice.start > 0)
		{
			Item* right = split_item_in_list(*current, slice.start);
			if (!right)
			{
				defect("Defect: slice could not be cut out of its item");
			}
			if (created)
			{
				created->push_back(right);
			}
			current = right;
			end -= slice.start;
		}
		if (current->length == end + 1)
		{
			return current;
		}
		Item* tail = split_item_in_list(*current, end + 1);
		if (!tail)
		{
			defect("Defect: slice could not be cut out of its item");
		}
		if (created)
		{
			created->push_back(tail);
		}
		return current;
	}

	void BlockStore::squash_left(ClientBlockList& list, size_t index)
	{
		if (index == 0 || index >= list.size())
		{
			defect("Defect: squash_left index out of range");
		}
		Block& left = list[index - 1];
		Block& right = list[index];
		// Asked first, this leaves the parent and its marker untouched.
		if (!may_join(left, right))
		{
			return;
		}
		if (left.item && right.item)
		{
			Branch* parent = left.item->parent.branch();
			const bool marked = parent && parent->marker.item == right.item;
			const LeftUnits units = marked ? left_units(*left.item) : LeftUnits{};
			// A refused merge returns with the marker, the map entry and the list unchanged.
			if (!block::try_merge_item(*left.item, *right.item))
			{
				return;
			}
			if (marked)
			{
				move_marker(right.item, *left.item, units);
			}
			repoint_entry(*left.item, *right.item);
			Item* gone = right.item;
			list.erase(index, index + 1);
			drop_item(gone);
		}
		else
		{
			left.gc_end = right.gc_end;
			list.erase(index, index + 1);
		}
	}

	DeleteSet BlockStore::delete_set() const
	{
		DeleteSet result;
		for (const auto& [client, list] : clients)
		{
			IdRange range = IdRange::empty_list();
			for (const Block& block : list)
			{
				if (block.item)
				{
					if (block.item->is_deleted())
					{
						range.push(block.item->id.clock, block.item->id.clock + block.item->length);
					}
				}
				else
				{
					// Ranges end one past their last clock, while a run stores its last clock
					// itself.
					range.push(block.start, block.gc_end + 1);
				}
			}
			if (!range.is_empty())
			{
				result.insert_range(client, std::move(range));
			}
		}
		return result;
	}

	// Each range is handled in two passes: the first merges contents and records the joins while
	// indexes stay fixed, the second removes the absorbed blocks. Absorbed items stay alive until
	// the second pass, which still reads them.
	void BlockStore::compact_blocks(const DeleteSet& deletions)
	{
		struct Record
		{
			size_t start;
			size_t end;
			bool run;
		};
		boost::container::small_vector<Record, 8> records;
		for (const auto& [client, ranges] : deletions.entries())
		{
			ClientBlockList* list = client_list(client);
			if (!list)
			{
				continue;
			}
			std::span<const ClockRange> items = ranges.items();
			for (size_t r = items.size(); r-- > 0;)
			{
				const ClockRange range = items[r];
				const size_t n = list->size();
				if (n <= 1)
				{
					continue;
				}
				// Starts one block past the range, so that its last block can also join its right
				// neighbour.
				size_t i = list->search_clock_index(range.end - 1).value_or(0) + 1;
				i = std::min(i, n - 1);
				records.clear();
				for (size_t j = i; j > 0 && (*list)[j].start >= range.start; --j)
				{
					Block& left = (*list)[j - 1];
					Block& right = (*list)[j];
					if (left.item && right.item)
					{
						if (!may_join(left, right))
						{
							continue;
						}
						Branch* parent = left.item->parent.branch();
						const bool marked = parent && parent->marker.item == right.item;
						const LeftUnits units = marked ? left_units(*left.item) : LeftUnits{};
						if (block::try_merge_item(*left.item, *right.item))
						{
							if (marked)
							{
								move_marker(right.item, *left.item, units);
							}
							records.push_back({j, j, false});
						}
					}
					else if (!left.item && !right.item)
					{
						// Adjoining runs share one record. Joins at 5, 4 and 3 become start 3 and
						// end 5: block 2 takes the end clock of block 5, and blocks 3 to 5 go.
						if (!records.empty() && records.back().run && records.back().start == j + 1)
						{
							records.back().start = j;
						}
						else
						{
							records.push_back({j, j, true});
						}
					}
				}
				// Records run from high indexes to low, so an erase does not shift the blocks of
				// those still to come. A map entry also follows a chain of joined items leftwards,
				// one step per record.
				for (const Record& record : records)
				{
					Block& left = (*list)[record.start - 1];
					if (left.item)
					{
						Item* gone = (*list)[record.start].item;
						repoint_entry(*left.item, *gone);
						list->erase(record.start, record.end + 1);
						drop_item(gone);
					}
					else
					{
						left.gc_end = (*list)[record.end].gc_end;
						list->erase(record.start, record.end + 1);
					}
				}
			}
		}
	}
}
