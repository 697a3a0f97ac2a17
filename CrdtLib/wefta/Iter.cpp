/*
 * Steps through an item list so that a move's contents appear where the move item sits, then trims
 * that sequence to a range. MoveWalk keeps a stack of open moves; RangeSlices pulls items from it
 * and turns the two end positions into offsets within an item. Both keep their place between
 * calls, so one object serves one pass.
 */
#include "CrdtLib/wefta/Iter.h"

#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/Store.h"

namespace wefta
{
	namespace
	{
		Item* resolve(const Store& store, const StickyIndex& position)
		{
			if (!position.scope.is_relative())
			{
				return nullptr;
			}
			Item* item = store.blocks.find_item(position.scope.id);
			if (!item)
			{
				return nullptr;
			}
			return position.assoc == Assoc::After ? item : item->right;
		}
	}

	Item* MoveWalk::next_item(const Store& store)
	{
		for (;;)
		{
			Item* cur = next;
			next = nullptr;
			if (!cur)
			{
				if (frames.empty())
				{
					return nullptr;
				}
				Frame top = frames.back();
				frames.pop_back();
				if (!top.move_item)
				{
					return nullptr;
				}
				// The list ran out inside a move, so the walk resumes behind the move item.
				next = top.move_item->right;
				continue;
			}
			next = cur->right;
			Item* current_move = frames.empty() ? nullptr : frames.back().move_item;
			// An item shows only under the move that owns it: at its own place in the list it is
			// passed over.
			if (cur->moved_by != current_move)
			{
				continue;
			}
			if (!frames.empty() && frames.back().range_end && frames.back().range_end->id == cur->id)
			{
				Frame top = frames.back();
				frames.pop_back();
				next = top.move_item->right;
			}
			if (!cur->content.is(ContentKind::Move))
			{
				return cur;
			}
			const Move& move = cur->content.move_content();
			Item* first = resolve(store, move.start);
			Item* last = resolve(store, move.end);
			frames.push_back({cur, first, last});
			// A start that did not resolve leaves this null, and the next turn closes the frame at
			// once.
			next = first;
		}
	}

	std::optional<ItemRangeSlice> RangeSlices::next_slice(const Store& store)
	{
		if (phase == Phase::Done)
		{
			return std::nullopt;
		}
		Item* item = nullptr;
		uint32_t first = 0;
		if (phase == Phase::Before)
		{
			for (;;)
			{
				item = walk.next_item(store);
				if (!item)
				{
					phase = Phase::Done;
					return std::nullopt;
				}
				if (!start.scope.is_relative())
				{
					first = 0;
					break;
				}
				if (item->contains(start.scope.id))
				{
					// Item at clock 10, start at clock 12: offset 2, so Before begins at 2 and
					// After at 3.
					const uint32_t offset = start.scope.id.clock - item->id.clock;
					if (start.assoc == Assoc::Before)
					{
						first = offset;
					}
					else if (offset + 1 < item->length)
					{
						first = offset + 1;
					}
					else
					{
						item = walk.next_item(store);
						if (!item)
						{
							phase = Phase::Done;
							return std::nullopt;
						}
						first = 0;
					}
					break;
				}
			}
			phase = Phase::Inside;
		}
		else
		{
			item = walk.next_item(store);
			if (!item)
			{
				phase = Phase::Done;
				return std::nullopt;
			}
		}
		uint32_t last = item->length - 1;
		if (end.scope.is_relative() && item->contains(end.scope.id))
		{
			phase = Phase::Done;
			const uint32_t end_offset = end.scope.id.clock - item->id.clock;
			if (end.assoc == Assoc::Before)
			{
				// Before leaves the end element out; the test also keeps end_offset - 1 from
				// wrapping at 0.
				if (end_offset <= first)
				{
					return std::nullopt;
				}
				last = end_offset - 1;
			}
			else
			{
				if (end_offset < first)
				{
					return std::nullopt;
				}
				last = end_offset;
			}
		}
		return ItemRangeSlice{item, first, last};
	}
}
