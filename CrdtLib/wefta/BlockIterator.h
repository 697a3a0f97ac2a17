// A place in an array's item list found by element index, following moved ranges, and the list
// edits arrays make there.
#pragma once

#include "CrdtLib/wefta/Result.h"
#include "CrdtLib/wefta/StickyIndex.h"
#include "CrdtLib/wefta/Value.h"

#include <string>
#include <vector>

namespace wefta
{
	struct Branch;
	struct Item;
	class InsertableValue;
	class Transaction;
	class WriteTransaction;

	struct MoveFrame
	{
		Item* move_item = nullptr;
		Item* range_start = nullptr;
		Item* range_end = nullptr;
	};

	class BlockIterator
	{
	public:
		explicit BlockIterator(Branch* branch);

		// Moves the place n elements forward; false when the sequence ends first.
		bool try_forward(const Transaction& txn, uint32_t n);
		// Copies up to n values from the place; returns how many were copied.
		size_t read_values(const Transaction& txn, std::vector<Value>& out, uint32_t n);
		// Deletes n elements from the place: "Length exceeded" beyond the sequence.
		Status<std::string> delete_forward(WriteTransaction& txn, uint32_t n);
		// Inserts an item for the value at the place; none when the value's content is empty.
		Item* insert_item(WriteTransaction& txn, InsertableValue value);
		// Inserts an item with the content as it is.
		Item* insert_content(WriteTransaction& txn, ItemContent content);
		void insert_move_item(WriteTransaction& txn, StickyIndex start, StickyIndex end);

		// The walk has passed the last item and is inside no move.
		bool finished() const { return at_end && !current_move; }

		Branch* branch;
		Item* next_item;
		uint32_t offset = 0;
		uint32_t index = 0;
		bool at_end;
		Item* current_move = nullptr;
		Item* range_start = nullptr;
		Item* range_end = nullptr;
		std::vector<MoveFrame> move_stack;

	private:
		bool may_advance(const Item* item, uint32_t n) const;
		void pop(const Transaction& txn);
		void step_right(Item*& item);
		void exit_range_starts(const Transaction& txn);
		void split_at_offset(WriteTransaction& txn);
		bool belongs(const Item* item) const;
		uint32_t item_length(const Transaction& txn, const Item* item) const;
	};
}
