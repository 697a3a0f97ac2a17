// A handle to a map: values under text keys, each write a new item whose key's entry points at it.
#pragma once

#include "CrdtLib/wefta/Event.h"
#include "CrdtLib/wefta/InsertableValue.h"
#include "CrdtLib/wefta/Observer.h"
#include "CrdtLib/wefta/ReadError.h"
#include "CrdtLib/wefta/Value.h"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace wefta
{
	struct Branch;
	class Transaction;
	class WriteTransaction;

	class MapRef
	{
	public:
		explicit MapRef(Branch* branch) : target(branch) {}
		Branch* branch() const { return target; }
		bool operator==(const MapRef& other) const { return target == other.target; }

		// `map::insert_entry`: the new entry item.
		Item* insert(WriteTransaction& txn, std::string_view key, InsertableValue value) const;
		void insert_any(WriteTransaction& txn, std::string_view key, Any value) const;
		void insert_bool(WriteTransaction& txn, std::string_view key, bool value) const;
		MapRef insert_new_map(WriteTransaction& txn, std::string_view key, std::vector<std::pair<SharedString, InsertableValue>> entries = {}) const;

		// The current value of a key (`branch::map_get`).
		std::optional<Value> get(std::string_view key) const;
		// The plain form of a key's value, null when absent (`map::get_value`).
		ReadResult<Any> get_value(const Transaction& txn, std::string_view key) const;
		// The previous value (`map::remove_entry`).
		std::optional<Value> remove(WriteTransaction& txn, std::string_view key) const;
		bool contains_key(std::string_view key) const { return get(key).has_value(); }
		// Live entries, in the table's order (`map::iter_next`).
		std::vector<std::pair<SharedString, Value>> entries() const;
		uint32_t len() const;
		Any to_json(const Transaction& txn) const;

		Subscription observe(std::function<void(WriteTransaction&, Event&)> callback) const;
		Subscription observe_deep(std::function<void(WriteTransaction&, const std::vector<Event*>&)> callback) const;
		// A subscription under the caller's key that lasts as long as the map (`map::observe_with_key`).
		void observe_with_key(std::string_view key, std::function<void(WriteTransaction&, Event&)> callback) const;

	private:
		Branch* target;
	};

	namespace map
	{
		// Writes every entry of a preliminary map into the new map (`map::integrate_prelim_map`).
		void integrate_prelim_map(WriteTransaction& txn, Branch* branch, std::vector<std::pair<SharedString, InsertableValue>> entries);
	}
}
