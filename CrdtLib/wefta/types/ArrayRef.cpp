/*
 * Gives index-based access to a shared array stored as a branch of blocks. Each operation starts a
 * new block iterator, walks it to the index, and inserts, deletes or reads there. An index that
 * cannot be reached comes back as an error text or nullopt, while a refused insertion is treated
 * as a defect of the program. Changes need a write transaction; reads take any transaction.
 */
#include "CrdtLib/wefta/types/ArrayRef.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/BranchObservers.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/Moving.h"
#include "CrdtLib/wefta/Transaction.h"

namespace wefta
{
	namespace
	{
		std::string out_of_range(uint32_t index)
		{
			return "Index " + std::to_string(index) + " is outside of the range of an array";
		}

		// The observer lists are created at the first subscription, so branches nobody watches
		// carry none.
		BranchObservers& observers_of(Branch* branch)
		{
			if (!branch->observers)
			{
				branch->observers = std::make_unique<BranchObservers>();
			}
			return *branch->observers;
		}
	}

	uint32_t ArrayRef::len() const
	{
		return target->block_len;
	}

	Status<std::string> ArrayRef::insert_range(WriteTransaction& txn, uint32_t index, std::vector<Any> values) const
	{
		// Returning early keeps an empty list from reaching the defect below. It also means that
		// an empty list succeeds at any index, even one out of range.
		if (values.empty())
		{
			return Ok{};
		}
		BlockIterator it(target);
		if (!it.try_forward(txn, index))
		{
			return fail(out_of_range(index));
		}
		// All values are moved into one content and inserted in a single step, rather than as one
		// item each.
		AnyList content(std::make_move_iterator(values.begin()), std::make_move_iterator(values.end()));
		if (!it.insert_content(txn, ItemContent::any(std::move(content))))
		{
			defect("cannot insert empty value");
		}
		return Ok{};
	}

	Status<std::string> ArrayRef::insert(WriteTransaction& txn, uint32_t index, InsertableValue value) const
	{
		BlockIterator it(target);
		if (!it.try_forward(txn, index))
		{
			return fail(out_of_range(index));
		}
		if (!it.insert_item(txn, std::move(value)))
		{
			defect("cannot insert empty value");
		}
		return Ok{};
	}

	// Appending is an insertion at index `len()`, so the walk has to be able to stop just behind
	// the last element.
	Status<std::string> ArrayRef::push_back(WriteTransaction& txn, InsertableValue value) const
	{
		const uint32_t index = len();
		BlockIterator it(target);
		if (!it.try_forward(txn, index))
		{
			return fail(out_of_range(index));
		}
		Item* item = it.insert_item(txn, std::move(value));
		if (!item)
		{
			defect("cannot insert empty value");
		}
		// The new item must expose a value once it is integrated; an item without one means that
		// the insertion went wrong internally.
		if (!block::content_last_value(item->content))
		{
			defect("Defect: unexpected integrated type");
		}
		return Ok{};
	}

	Status<std::string> ArrayRef::remove_range(WriteTransaction& txn, uint32_t index, uint32_t count) const
	{
		BlockIterator it(target);
		if (!it.try_forward(txn, index))
		{
			return fail(out_of_range(index));
		}
		// Only the start index is checked here; the result for `count` is the one `delete_forward`
		// reports.
		return it.delete_forward(txn, count);
	}

	std::optional<Value> ArrayRef::get(const Transaction& txn, uint32_t index) const
	{
		BlockIterator it(target);
		if (!it.try_forward(txn, index))
		{
			return std::nullopt;
		}
		std::vector<Value> out;
		// The walk may stop just behind the last element, where nothing can be read, so reaching
		// the index is not enough to know that a value exists.
		if (it.read_values(txn, out, 1) == 0)
		{
			return std::nullopt;
		}
		return std::move(out.front());
	}

	Status<std::string> ArrayRef::move_to(WriteTransaction& txn, uint32_t source, uint32_t target_index) const
	{
		// `target_index` counts positions before the move. In [a, b, c, d], moving c from 2 to 2
		// or to 3 leaves it before d, so no move item is written. This is decided before any range
		// check.
		if (source == target_index || target_index == source + 1)
		{
			return Ok{};
		}
		std::optional<StickyIndex> start = moving::sticky_index_at(txn, target, source, Assoc::After);
		if (!start)
		{
			return fail(std::string("`source` index parameter is beyond the range of an array"));
		}
		// Both ends share one scope and differ only in their association, so the moved range
		// covers the single source element. `end` must be built before `start` is moved away
		// below.
		StickyIndex end{start->scope, Assoc::Before};
		BlockIterator it(target);
		// The target is checked before the move item is inserted, so a bad index leaves no move
		// behind.
		if (!it.try_forward(txn, target_index))
		{
			return fail("`target` index parameter " + std::to_string(target_index) + " is outside of the range of an array");
		}
		it.insert_move_item(txn, std::move(*start), std::move(end));
		return Ok{};
	}

	std::vector<Value> ArrayRef::values(const Transaction& txn) const
	{
		const uint32_t n = len();
		std::vector<Value> out;
		out.reserve(n);
		BlockIterator it(target);
		// A peer's moves can leave the counted length apart from what the visible walk reaches;
		// the elements that can be reached are the array's content then.
		(void)it.read_values(txn, out, n);
		return out;
	}

	Any ArrayRef::to_json(const Transaction& txn) const
	{
		// Built on `values`, so it holds just the elements the visible walk reaches; nested values
		// are converted within the same transaction.
		std::vector<Value> all = values(txn);
		std::vector<Any> plain;
		plain.reserve(all.size());
		for (const Value& value : all)
		{
			plain.push_back(value.to_json(txn));
		}
		return Any::array(std::move(plain));
	}

	Subscription ArrayRef::observe(std::function<void(WriteTransaction&, Event&)> callback) const
	{
		return get_or_create(observers_of(target).shallow).subscribe(std::move(callback));
	}

	Subscription ArrayRef::observe_deep(std::function<void(WriteTransaction&, const std::vector<Event*>&)> callback) const
	{
		return get_or_create(observers_of(target).deep).subscribe(std::move(callback));
	}

	// The iterator keeps its position between calls, so reading in sequence avoids the walk from
	// the start that `get` makes each time. Nullopt marks the end.
	std::optional<Value> ArrayIterator::next()
	{
		if (it.finished() || it.index == it.branch->content_len)
		{
			return std::nullopt;
		}
		std::vector<Value> out;
		if (it.read_values(txn, out, 1) == 0)
		{
			return std::nullopt;
		}
		return std::move(out.front());
	}
}
