// A handle to an array: an ordered list of values held in items, with moves of single elements.
#pragma once

#include "CrdtLib/wefta/BlockIterator.h"
#include "CrdtLib/wefta/Event.h"
#include "CrdtLib/wefta/InsertableValue.h"
#include "CrdtLib/wefta/Observer.h"
#include "CrdtLib/wefta/Result.h"
#include "CrdtLib/wefta/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wefta
{
	struct Branch;
	class Transaction;
	class WriteTransaction;

	class ArrayRef
	{
	public:
		explicit ArrayRef(Branch* branch) : target(branch) {}
		Branch* branch() const { return target; }
		bool operator==(const ArrayRef& other) const { return target == other.target; }

		// Live elements (moved elements count once, at their move).
		uint32_t len() const;
		// One item for the whole run of plain values.
		Status<std::string> insert_range(WriteTransaction& txn, uint32_t index, std::vector<Any> values) const;
		Status<std::string> insert(WriteTransaction& txn, uint32_t index, InsertableValue value) const;
		Status<std::string> push_back(WriteTransaction& txn, InsertableValue value) const;
		Status<std::string> remove_range(WriteTransaction& txn, uint32_t index, uint32_t count) const;
		std::optional<Value> get(const Transaction& txn, uint32_t index) const;
		// Moves one element so that it stands before the element at `target` (both indexes before the move).
		Status<std::string> move_to(WriteTransaction& txn, uint32_t source, uint32_t target) const;
		// Every element in visible order.
		std::vector<Value> values(const Transaction& txn) const;
		Any to_json(const Transaction& txn) const;

		Subscription observe(std::function<void(WriteTransaction&, Event&)> callback) const;
		Subscription observe_deep(std::function<void(WriteTransaction&, const std::vector<Event*>&)> callback) const;

	private:
		Branch* target;
	};

	// Walks an array one value at a time with one iterator (`array::iter_next`).
	class ArrayIterator
	{
	public:
		ArrayIterator(const Transaction& txn, Branch* branch) : txn(txn), it(branch) {}
		std::optional<Value> next();

	private:
		const Transaction& txn;
		BlockIterator it;
	};
}
