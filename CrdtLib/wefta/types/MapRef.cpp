/*
 * Reads and writes the entries of a map branch. Writes go through write_entry, which creates a new
 * item for the key inside the caller's transaction, and reads look at the item the branch's table
 * holds for the key. Removal marks that item deleted but does not take it out of the table, so
 * each reader has to check for deleted items itself. Observer lists are created on the branch at
 * the first subscription.
 */
#include "CrdtLib/wefta/types/MapRef.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/BranchObservers.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/TextPosition.h"
#include "CrdtLib/wefta/Transaction.h"

namespace wefta
{
	namespace
	{
		// Returns a non-null item or ends in a defect, so callers use the result unchecked.
		Item* write_entry(WriteTransaction& txn, Branch* branch, SharedString key, InsertableValue value)
		{
			// The key's current item, if there is one, becomes the left neighbour of the new item.
			// The lookup has to come before the key is moved away in the next statement.
			TextPosition position(branch, branch->entry(key.view()), nullptr, 0);
			Item* item = txn.create_item_at(position, std::move(value), std::move(key));
			if (!item)
			{
				defect("Cannot insert empty value");
			}
			return item;
		}

		BranchObservers& observers_of(Branch* branch)
		{
			if (!branch->observers)
			{
				branch->observers = std::make_unique<BranchObservers>();
			}
			return *branch->observers;
		}
	}

	Item* MapRef::insert(WriteTransaction& txn, std::string_view key, InsertableValue value) const
	{
		return write_entry(txn, target, SharedString(key), std::move(value));
	}

	void MapRef::insert_any(WriteTransaction& txn, std::string_view key, Any value) const
	{
		write_entry(txn, target, SharedString(key), InsertableValue(std::move(value)));
	}

	void MapRef::insert_bool(WriteTransaction& txn, std::string_view key, bool value) const
	{
		write_entry(txn, target, SharedString(key), InsertableValue(Any::boolean(value)));
	}

	// The entries travel inside the inserted value, and the returned handle points at the branch
	// held by the new item.
	MapRef MapRef::insert_new_map(WriteTransaction& txn, std::string_view key, std::vector<std::pair<SharedString, InsertableValue>> entries) const
	{
		Item* item = write_entry(txn, target, SharedString(key), InsertableValue::map(std::move(entries)));
		if (!item->content.is(ContentKind::Type))
		{
			defect("Defect: unexpected integrated type");
		}
		return MapRef(item->content.branch());
	}

	// A removed key reads the same as one that was never written, although its item is still in
	// the table.
	std::optional<Value> MapRef::get(std::string_view key) const
	{
		const Item* item = target->entry(key);
		if (!item || item->is_deleted())
		{
			return std::nullopt;
		}
		return block::content_last_value(item->content);
	}

	ReadResult<Any> MapRef::get_value(const Transaction& txn, std::string_view key) const
	{
		std::optional<Value> value = get(key);
		if (!value)
		{
			// An absent key and a key that stores null give the same result here; use contains_key
			// to tell them apart.
			return Any::null();
		}
		return any::from_any(value->to_json(txn));
	}

	std::optional<Value> MapRef::remove(WriteTransaction& txn, std::string_view key) const
	{
		Item* item = target->entry(key);
		if (!item)
		{
			return std::nullopt;
		}
		std::optional<Value> previous;
		if (!item->is_deleted())
		{
			// The value is read before the item is marked deleted, because afterwards the item no
			// longer counts as holding one. An item that was already deleted yields no previous
			// value.
			previous = block::content_last_value(item->content);
		}
		txn.mark_item_deleted(item);
		return previous;
	}

	std::vector<std::pair<SharedString, Value>> MapRef::entries() const
	{
		std::vector<std::pair<SharedString, Value>> out;
		for (const auto& [key, item] : target->map)
		{
			if (item->is_deleted())
			{
				continue;
			}
			// A live item without a readable value is left out here, while len counts it and
			// to_json writes it as null.
			if (std::optional<Value> value = block::content_last_value(item->content))
			{
				out.emplace_back(key, std::move(*value));
			}
		}
		return out;
	}

	uint32_t MapRef::len() const
	{
		uint32_t count = 0;
		for (const auto& [key, item] : target->map)
		{
			if (!item->is_deleted())
			{
				++count;
			}
		}
		return count;
	}

	Any MapRef::to_json(const Transaction& txn) const
	{
		std::vector<AnyEntry> fields;
		// The table size is only an upper bound, since deleted entries are skipped below.
		fields.reserve(target->map.size());
		for (const auto& [key, item] : target->map)
		{
			if (item->is_deleted())
			{
				continue;
			}
			std::optional<Value> value = block::content_last_value(item->content);
			fields.emplace_back(key, value ? value->to_json(txn) : Any::null());
		}
		return Any::map(std::move(fields));
	}

	Subscription MapRef::observe(std::function<void(WriteTransaction&, Event&)> callback) const
	{
		return get_or_create(observers_of(target).shallow).subscribe(std::move(callback));
	}

	Subscription MapRef::observe_deep(std::function<void(WriteTransaction&, const std::vector<Event*>&)> callback) const
	{
		return get_or_create(observers_of(target).deep).subscribe(std::move(callback));
	}

	// Hands back no Subscription, so the caller has nothing to hold or drop. It shares the shallow
	// list with observe.
	void MapRef::observe_with_key(std::string_view key, std::function<void(WriteTransaction&, Event&)> callback) const
	{
		get_or_create(observers_of(target).shallow).subscribe_with_key(Origin(key), std::move(callback));
	}

	namespace map
	{
		// The branch must already belong to an integrated item, since the entries are written
		// straight into it. An entry whose new item has no readable value is a defect.
		void integrate_prelim_map(WriteTransaction& txn, Branch* branch, std::vector<std::pair<SharedString, InsertableValue>> entries)
		{
			for (auto& [key, value] : entries)
			{
				Item* item = write_entry(txn, branch, key, std::move(value));
				if (!block::content_last_value(item->content))
				{
					defect("Defect: unexpected integrated type");
				}
			}
		}
	}
}
