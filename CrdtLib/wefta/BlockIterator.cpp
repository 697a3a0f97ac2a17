/*
 * Walks the items of a branch as one sequence of live elements, following moved ranges to where
 * they are shown. The place is next_item plus an offset into it, with at_end meaning past that
 * item; index counts the elements before it. Entering a move saves the enclosing range on
 * move_stack, and pop restores it at the range's end. try_forward does the general stepping, and
 * reading and deleting call it with 0 to get over items they cannot use. Inserting first turns the
 * place into a gap between two whole items.
 */
#include "CrdtLib/wefta/BlockIterator.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/InsertableValue.h"
#include "CrdtLib/wefta/Integrate.h"
#include "CrdtLib/wefta/Moving.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Transaction.h"

namespace wefta
{
	namespace
	{
		bool live_countable(const Item* item)
		{
			return item->is_countable() && !item->is_deleted();
		}
	}

	BlockIterator::BlockIterator(Branch* b) : branch(b), next_item(b->start), at_end(b->start == nullptr) {}

	// An item is visited only in the range of the move that claimed it; outside any range both
	// sides are null. An item moved elsewhere is thus passed over at its old place and counted at
	// the new one.
	bool BlockIterator::belongs(const Item* item) const
	{
		return item->moved_by == current_move;
	}

	uint32_t BlockIterator::item_length(const Transaction& txn, const Item* item) const
	{
		// An item's length is its content's clock length; only strings counted in bytes differ.
		if (item->content.kind() == ContentKind::String)
		{
			return item->content.len(txn.store().options.offset_kind);
		}
		return item->length;
	}

	// At the last item the pointer stays put and only at_end is set, which lets insert_content
	// still find its left neighbour.
	void BlockIterator::step_right(Item*& item)
	{
		if (item->right)
		{
			item = item->right;
		}
		else
		{
			at_end = true;
		}
	}

	// With n at 0 the walk continues over items that show nothing here, such as deleted or
	// moved-away ones and range ends, so it comes to rest on a readable element where there is
	// one.
	bool BlockIterator::may_advance(const Item* item, uint32_t n) const
	{
		if (at_end && !current_move)
		{
			return false;
		}
		if (n > 0)
		{
			return true;
		}
		if (!item)
		{
			return false;
		}
		if (!live_countable(item))
		{
			return true;
		}
		if (item == range_end || (current_move && at_end))
		{
			return true;
		}
		return !belongs(item);
	}

	void BlockIterator::pop(const Transaction& txn)
	{
		if (move_stack.empty())
		{
			current_move = nullptr;
			range_start = nullptr;
			range_end = nullptr;
		}
		else
		{
			MoveFrame frame = move_stack.back();
			move_stack.pop_back();
			if (frame.move_item->content.is(ContentKind::Move))
			{
				const Move& move = frame.move_item->content.move_content();
				// A saved end can go out of date while an inner range is walked. When the end
				// sticks to the element before it, the item left of range_end must still finish
				// with that element's id; if something now stands between them, or no end was
				// saved, both ends are resolved again.
				const bool stale = move.end.assoc != Assoc::Before
					&& (!frame.range_end
						|| (frame.range_end->left && move.end.scope.is_relative() && frame.range_end->left->last_id() != move.end.scope.id));
				if (stale)
				{
					std::tie(frame.range_start, frame.range_end) = moving::resolve_range_ends(txn.store(), move);
				}
			}
			current_move = frame.move_item;
			range_start = frame.range_start;
			range_end = frame.range_end;
		}
		// at_end described the range just left; the move item it returns to may still have a right
		// neighbour.
		at_end = false;
	}

	bool BlockIterator::try_forward(const Transaction& txn, uint32_t n)
	{
		if (n == 0 && !next_item)
		{
			return true;
		}
		// The sum is formed in 64 bits so that a large n cannot wrap around and pass the check.
		if (!next_item || static_cast<uint64_t>(index) + n > branch->content_len)
		{
			return false;
		}
		index += n;
		if (offset > 0)
		{
			// Counting restarts at the beginning of the item, so the part already passed is added
			// back. At offset 2 in an item of 5, moving 1 gives n = 3 and ends at offset 3 of the
			// same item.
			n += offset;
			offset = 0;
		}
		Item* item = next_item;
		if (!current_move && !range_end && !at_end)
		{
			// Outside any moved range: skip whole items without the general stepping below. It stops
			// at a move, at the last item, and at the item holding the target, which the general
			// loop then handles.
			while (n > 0 && item && item->right && !item->content.is(ContentKind::Move))
			{
				if (live_countable(item) && !item->moved_by)
				{
					const uint32_t length = item_length(txn, item);
					// With items of 3 and 2 elements and n = 4, the first is skipped and leaves 1,
					// which is less than 2; the general loop then sets offset 1 in the second.
					if (n < length)
					{
						break;
					}
					n -= length;
				}
				item = item->right;
			}
		}
		while (may_advance(item, n))
		{
			// A range ends at its end item, or with the list: one whose end lies before its start
			// (in the list) holds nothing and ends there too.
			if (item == range_end || (at_end && current_move))
			{
				Item* m = current_move;
				pop(txn);
				if (!m)
				{
					at_end = true;
					item = nullptr;
				}
				else
				{
					// The walk resumes to the right of the move item itself, since the range's
					// content stands in for that item.
					item = m;
					step_right(item);
				}
			}
			else if (!item)
			{
				return false;
			}
			else if (live_countable(item) && belongs(item) && n > 0)
			{
				const uint32_t length = item_length(txn, item);
				if (n < length)
				{
					offset = n;
					n = 0;
					next_item = item;
					return true;
				}
				n -= length;
				if (at_end)
				{
					return false;
				}
				step_right(item);
			}
			else if (item->content.is(ContentKind::Move) && belongs(item))
			{
				if (current_move)
				{
					// The enclosing range is saved before its fields are overwritten; pop brings
					// it back when this one ends.
					move_stack.push_back({current_move, range_start, range_end});
				}
				auto [start, end] = moving::resolve_range_ends(txn.store(), item->content.move_content());
				current_move = item;
				range_start = start;
				range_end = end;
				item = start;
			}
			else
			{
				if (at_end)
				{
					return false;
				}
				step_right(item);
			}
		}
		// Whatever part of n could not be walked is taken off again, so index covers only elements
		// actually passed.
		index -= n;
		next_item = item;
		return true;
	}

	size_t BlockIterator::read_values(const Transaction& txn, std::vector<Value>& out, uint32_t n)
	{
		// A request reaching past the end reads nothing at all and leaves the place unchanged; it
		// is not shortened.
		if (static_cast<uint64_t>(index) + n > branch->content_len)
		{
			return 0;
		}
		index += n;
		if (n == 0)
		{
			return 0;
		}
		Item* item = next_item;
		size_t count = 0;
		uint32_t remaining = n;
		while (remaining > 0)
		{
			if (at_end)
			{
				if (!current_move)
				{
					next_item = nullptr;
					return count;
				}
				for (;;)
				{
					// The right neighbour is fetched before pop replaces current_move. If a move
					// item is itself last in the list, its enclosing range is left as well, until
					// one with a right neighbour is found or the stack is used up.
					Item* r = current_move->right;
					const bool stack_was_empty = move_stack.empty();
					pop(txn);
					if (r || stack_was_empty)
					{
						item = r;
						break;
					}
					if (!current_move)
					{
						item = nullptr;
						break;
					}
				}
			}
			else
			{
				while (item)
				{
					// Uncountable items and range ends stop this inner loop; try_forward below
					// handles them, since it can enter and leave ranges.
					if (item == range_end || !item->is_countable() || at_end || remaining == 0)
					{
						break;
					}
					if (item->is_deleted() || !belongs(item))
					{
						step_right(item);
						continue;
					}
					const size_t copied = block::content_read(item->content, offset, out, n - count);
					count += copied;
					remaining -= static_cast<uint32_t>(copied);
					// The item was read only in part, so the offset remembers where the next read
					// goes on.
					if (offset + copied != item->content.clock_len())
					{
						offset += static_cast<uint32_t>(copied);
						break;
					}
					offset = 0;
					step_right(item);
				}
			}
			if (remaining == 0)
			{
				next_item = item;
				return count;
			}
			if (at_end && !current_move)
			{
				continue;
			}
			Item* before = item;
			const bool before_at_end = at_end;
			next_item = item;
			if (!try_forward(txn, 0) || !next_item)
			{
				return count;
			}
			item = next_item;
			// A walk that stands still would never end.
			if (item == before && at_end == before_at_end && item->is_countable() && !item->is_deleted() && belongs(item) && item != range_end)
			{
				continue;
			}
			if (item == before && at_end == before_at_end)
			{
				return count;
			}
		}
		next_item = item;
		return count;
	}

	// index stays as it is, because deleted elements leave the sequence and the following ones
	// close up to the same place. Deleting 2 elements at offset 1 of abcde splits it into a, bc
	// and de, marks bc and stops at de.
	Status<std::string> BlockIterator::delete_forward(WriteTransaction& txn, uint32_t n)
	{
		if (static_cast<uint64_t>(index) + n > branch->content_len)
		{
			return fail(std::string("Length exceeded"));
		}
		Item* item = next_item;
		if (n == 0)
		{
			return Ok{};
		}
		Store& store = txn.store();
		for (;;)
		{
			while (item && live_countable(item) && !at_end && n > 0 && belongs(item) && !(range_end && item == range_end))
			{
				if (offset > 0)
				{
					// Whole items are deleted, so the part before the place is split off first and
					// kept.
					std::optional<BlockSlice> slice = store.blocks.item_slice_from({item->id.client, item->id.clock + offset});
					if (!slice)
					{
						return fail(std::string("Block iter couldn't move forward"));
					}
					item = store::split_to_whole_item(store, *slice);
					offset = 0;
				}
				if (n < item_length(txn, item))
				{
					// The slice bounds are inclusive, hence n - 1. Afterwards item covers exactly
					// the n elements to delete, which is why its length is read again below.
					store::split_to_whole_item(store, {Block::of_item(item), 0, n - 1});
				}
				const uint32_t length = item_length(txn, item);
				txn.mark_item_deleted(item);
				n -= std::min(n, length);
				step_right(item);
			}
			if (n == 0)
			{
				next_item = item;
				return Ok{};
			}
			if (at_end && !current_move)
			{
				return fail(std::string("Block iter couldn't move forward"));
			}
			Item* before = item;
			const bool before_at_end = at_end;
			const size_t depth = move_stack.size();
			next_item = item;
			if (!try_forward(txn, 0))
			{
				return fail(std::string("Block iter couldn't move forward"));
			}
			item = next_item;
			// If neither item, end flag nor range depth changed and the item cannot be deleted
			// here, another round would repeat itself for ever. Depth counts because entering or
			// leaving a range can end on the same item.
			if (item == before && at_end == before_at_end && depth == move_stack.size() && !(item && live_countable(item) && belongs(item)))
			{
				return fail(std::string("Block iter couldn't move forward"));
			}
		}
	}

	void BlockIterator::exit_range_starts(const Transaction& txn)
	{
		if (!next_item)
		{
			return;
		}
		// A place inside the first item of a range (past its first element) stays in the range.
		if (offset > 0)
		{
			return;
		}
		Item* item = next_item;
		// A place at the very start of a range is moved in front of the move item, so new content
		// lands before the range instead of in it. The loop repeats because that move item may
		// itself start an enclosing range.
		while (range_start && item == range_start)
		{
			item = current_move;
			pop(txn);
		}
		next_item = item;
	}

	void BlockIterator::split_at_offset(WriteTransaction& txn)
	{
		if (offset > 0 && next_item)
		{
			Store& store = txn.store();
			std::optional<BlockSlice> slice = store.blocks.item_slice_from({next_item->id.client, next_item->id.clock + offset});
			next_item = slice ? store::split_to_whole_item(store, *slice) : nullptr;
			offset = 0;
		}
	}

	// Returns nullptr when no item could be created, and then nothing is integrated or stored.
	Item* BlockIterator::insert_content(WriteTransaction& txn, ItemContent content)
	{
		exit_range_starts(txn);
		split_at_offset(txn);
		Store& store = txn.store();
		Item* right = at_end ? nullptr : next_item;
		// At the end next_item is the last item, so it becomes the left neighbour; otherwise the
		// new item goes between next_item and the one before it.
		Item* left = at_end ? next_item : (next_item ? next_item->left : nullptr);
		std::optional<Id> left_origin;
		if (left)
		{
			// The origins name the elements touching the gap: the last one of the left item and
			// the first one of the right.
			left_origin = left->last_id();
		}
		std::optional<Id> right_origin;
		if (right)
		{
			right_origin = right->id;
		}
		const ClientId client = store.options.client_id;
		std::unique_ptr<Item> made = block::create_item({client, store.blocks.client_next_clock(client)}, left, left_origin, right, right_origin,
			ParentRef(branch), {}, std::move(content));
		if (!made)
		{
			return nullptr;
		}
		// Ownership leaves the unique_ptr here, since the item is linked into the list and
		// appended to the block store by raw pointer.
		Item* item = made.release();
		block::integrate_item(item, txn);
		store.blocks.append_item(item);
		return item;
	}

	Item* BlockIterator::insert_item(WriteTransaction& txn, InsertableValue value)
	{
		auto [content, remainder] = value.into_content();
		Item* item = insert_content(txn, std::move(content));
		if (item && remainder)
		{
			if (!item->content.is(ContentKind::Type))
			{
				defect("Defect: a preliminary value did not become a shared type");
			}
			// The nested content is filled in only now, because it needs the branch of an item
			// that is already integrated.
			remainder->integrate_prelim(txn, item->content.branch());
		}
		return item;
	}

	// A move is placed like any other content, so it too ends up in front of a range that starts
	// at this place.
	void BlockIterator::insert_move_item(WriteTransaction& txn, StickyIndex start, StickyIndex end)
	{
		auto move = std::make_unique<Move>();
		move->start = std::move(start);
		move->end = std::move(end);
		move->priority = -1;
		insert_content(txn, ItemContent::move(std::move(move)));
	}
}
