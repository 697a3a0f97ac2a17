/*
 * Frees the content of items a transaction deleted, in two passes. The first walks the deleted
 * ranges, replaces content in place and records the clocks of items below deleted shared types.
 * The second turns those recorded items into collected ranges and drops them. Dropping waits for
 * the second pass because a later range may still reach an item that was already recorded.
 */
#include "CrdtLib/wefta/Gc.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Transaction.h"

#include <boost/container/small_vector.hpp>

namespace wefta
{
	namespace block
	{
		void gc_item(Store& store, Item* first, GcCollector& collector, bool first_parent_collected)
		{
			// The items below a collected shared type are walked with a worklist, not recursion:
			// nesting depth comes from peers.
			boost::container::small_vector<std::pair<Item*, bool>, 8> pending{{first, first_parent_collected}};
			while (!pending.empty())
			{
				auto [item, parent_collected] = pending.back();
				pending.pop_back();
				// A kept item is left whole, and since its children are not queued, so is what
				// lies below it.
				if (!item->is_deleted() || item->is_keep())
				{
					continue;
				}
				if (item->content.is(ContentKind::Type))
				{
					Branch* branch = item->content.branch();
					std::vector<Item*> below;
					for (Item* child = branch->start; child; child = child->right)
					{
						below.push_back(child);
					}
					// The branch lets go of its items here, before they are dropped, so it is not
					// left pointing at them.
					branch->start = nullptr;
					for (const auto& [key, entry] : branch->map)
					{
						for (Item* value = entry; value; value = value->left)
						{
							below.push_back(value);
						}
					}
					branch->map.clear();
					// Pushed in reverse because the list is popped from the back: the first child
					// is handled first, together with all below it, before the second.
					for (auto it = below.rbegin(); it != below.rend(); ++it)
					{
						pending.emplace_back(*it, true);
					}
				}
				if (parent_collected)
				{
					collector[item->id.client].push_back(item->id.clock);
				}
				else
				{
					if (item->content.is(ContentKind::Type))
					{
						// The branch is moved out to the store before the next assignment
						// overwrites the content that holds it.
						store.retire_branch(item->content.take_branch());
					}
					// The length stays the same, so the clocks the item covers do not shift.
					item->content = ItemContent::deleted(item->length);
					item->set_flag(ItemCountable, false);
				}
			}
		}
	}

	namespace gc
	{
		void collect_deleted(WriteTransaction& txn)
		{
			Store& store = txn.store();
			BlockStore& blocks = store.blocks;
			GcCollector collector;
			for (const auto& [client, ranges] : txn.deletions.entries())
			{
				ClientBlockList* list = blocks.client_list(client);
				if (!list)
				{
					continue;
				}
				std::span<const ClockRange> items = ranges.items();
				for (size_t r = items.size(); r-- > 0;)
				{
					const ClockRange range = items[r];
					std::optional<size_t> index = list->search_clock_index(range.start);
					if (!index)
					{
						continue;
					}
					uint64_t running = range.start;
					for (size_t i = *index; i < list->size(); ++i)
					{
						const Block block = (*list)[i];
						running += block.length();
						// The end is exclusive and a block must fit entirely: for the range 5 to
						// 9, blocks of length 3 and 2 give 8, then 10, so only the first is
						// handled.
						if (running > range.end)
						{
							break;
						}
						if (block.item)
						{
							block::gc_item(store, block.item, collector, false);
						}
					}
				}
			}
			for (const auto& [client, clocks] : collector)
			{
				ClientBlockList* list = blocks.client_list(client);
				if (!list)
				{
					continue;
				}
				for (uint32_t clock : clocks)
				{
					std::optional<size_t> index = list->search_clock_index(clock);
					if (!index)
					{
						continue;
					}
					Block& block = (*list)[*index];
					// Skips a clock whose block has already become a range, for example one
					// recorded twice.
					if (!block.item || !block.item->is_deleted())
					{
						continue;
					}
					Item* item = block.item;
					// Both bounds are inclusive: clock 20 with length 3 becomes 20 to 22. The item
					// is read here, before it is dropped.
					block = Block::of_gc(item->id.clock, item->id.clock + item->length - 1);
					store.drop_item(item);
				}
			}
		}
	}
}
