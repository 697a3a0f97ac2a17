// Moves of array elements: claiming a range, settling concurrent moves, releasing a deleted move,
// and sticky positions at an index.
#pragma once

#include "CrdtLib/wefta/Move.h"
#include "CrdtLib/wefta/StickyIndex.h"

#include <optional>
#include <unordered_set>
#include <utility>

namespace wefta
{
	struct Branch;
	struct Item;
	struct Store;
	class Transaction;
	class WriteTransaction;

	namespace moving
	{
		// The first item of the range and the item at which it stops, without splitting.
		std::pair<Item*, Item*> resolve_range_ends(const Store& store, const Move& move);
		// Claims the elements of the move item's range (`moving::integrate_move`).
		void integrate_move(WriteTransaction& txn, Item* move_item);
		// The live move that wins the item among those whose ranges hold it: the highest priority,
		// then the highest id. Walks the item's whole list; none when no range holds it.
		Item* winning_move_over(const Store& store, const Item* item);
		// Whether following moves from this move's range leads back to a visited item.
		bool find_move_loop(const Store& store, Item* move_item, std::unordered_set<Item*>& visited);
		// Releases the claims of a deleted move and re-applies what it overrode.
		void delete_move(WriteTransaction& txn, Item* move_item);
		// The position at an index, or none beyond the sequence (`moving::sticky_index_at`).
		std::optional<StickyIndex> sticky_index_at(const Transaction& txn, Branch* branch, uint32_t index, Assoc assoc);
	}

	namespace branch
	{
		// The scope of a whole branch: its item's id, or its root name.
		IndexScope sticky_scope(const Branch& branch);
	}
}
