// The event of one changed shared type, with its changed keys and its path from the observer.
#pragma once

#include "CrdtLib/wefta/SharedString.h"
#include "CrdtLib/wefta/Value.h"


#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace wefta
{
	struct Branch;
	class WriteTransaction;

	// One step of a path: a map key or an array index.
	struct PathSegment
	{
		std::variant<SharedString, uint32_t> step;

		static PathSegment key(SharedString k) { return {std::move(k)}; }
		static PathSegment index(uint32_t i) { return {i}; }
		bool is_key() const { return step.index() == 0; }
		const SharedString& as_key() const { return std::get<0>(step); }
		uint32_t as_index() const { return std::get<1>(step); }
		bool operator==(const PathSegment& other) const
		{
			if (is_key() != other.is_key())
			{
				return false;
			}
			return is_key() ? as_key() == other.as_key() : as_index() == other.as_index();
		}
	};

	using Path = std::vector<PathSegment>;

	// What changed under a shared type in one transaction: map keys, and whether the sequence did.
	struct ChangedKeys
	{
		bool sequence = false;
		std::unordered_set<SharedString, SharedStringHash, SharedStringEqual> keys;

		void add(const SharedString& key)
		{
			if (key.is_null())
			{
				sequence = true;
			}
			else
			{
				keys.insert(key);
			}
		}
	};

	// Per changed shared type of a transaction, what changed. Usually a handful of types: a flat list,
	// with a hash index once it grows. Clearing keeps the entries (and their key sets) for the next
	// transaction, so that a small transaction builds and frees no set.
	class ChangedTypes
	{
	public:
		using Entry = std::pair<Branch*, ChangedKeys>;

		ChangedTypes() = default;
		ChangedTypes(ChangedTypes&& other) noexcept
			: entries(std::move(other.entries)), used(std::exchange(other.used, 0)), index(std::move(other.index)), sequence_marked(std::exchange(other.sequence_marked, nullptr))
		{
		}
		ChangedTypes& operator=(ChangedTypes&& other) noexcept
		{
			entries = std::move(other.entries);
			used = std::exchange(other.used, 0);
			index = std::move(other.index);
			sequence_marked = std::exchange(other.sequence_marked, nullptr);
			other.entries.clear();
			return *this;
		}

		// Records a changed key of the type (null: its sequence). Edits come in runs on one sequence:
		// the last type whose sequence was marked is not looked up again.
		void add(Branch* branch, const SharedString& key)
		{
			if (key.is_null() && branch == sequence_marked)
			{
				return;
			}
			(*this)[branch].add(key);
			if (key.is_null())
			{
				sequence_marked = branch;
			}
		}

		ChangedKeys& operator[](Branch* branch)
		{
			if (Entry* found = find(branch))
			{
				return found->second;
			}
			if (used == entries.size())
			{
				entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(branch), std::forward_as_tuple());
			}
			else
			{
				entries[used].first = branch;
			}
			++used;
			if (index)
			{
				index->emplace(branch, used - 1);
			}
			else if (used > 16)
			{
				index = std::make_unique<std::unordered_map<Branch*, size_t>>();
				for (size_t i = 0; i < used; ++i)
				{
					index->emplace(entries[i].first, i);
				}
			}
			return entries[used - 1].second;
		}

		void erase(Branch* branch)
		{
			Entry* found = find(branch);
			if (!found)
			{
				return;
			}
			if (branch == sequence_marked)
			{
				sequence_marked = nullptr;
			}
			const size_t at = static_cast<size_t>(found - entries.data());
			if (index)
			{
				index->erase(branch);
				if (at + 1 != used)
				{
					(*index)[entries[used - 1].first] = at;
				}
			}
			if (at + 1 != used)
			{
				std::swap(entries[at], entries[used - 1]);
			}
			reset(entries[used - 1]);
			--used;
		}

		bool empty() const { return used == 0; }
		size_t size() const { return used; }
		void clear()
		{
			for (size_t i = 0; i < used; ++i)
			{
				reset(entries[i]);
			}
			used = 0;
			index.reset();
			sequence_marked = nullptr;
		}
		auto begin() { return entries.begin(); }
		auto end() { return entries.begin() + static_cast<ptrdiff_t>(used); }

	private:
		static void reset(Entry& entry)
		{
			entry.first = nullptr;
			entry.second.sequence = false;
			// A fresh set, not a cleared one: the order a set walks its keys in depends on its buckets.
			if (!entry.second.keys.empty())
			{
				entry.second.keys = {};
			}
		}

		Entry* find(Branch* branch)
		{
			if (index)
			{
				auto found = index->find(branch);
				return found == index->end() ? nullptr : &entries[found->second];
			}
			for (size_t i = 0; i < used; ++i)
			{
				if (entries[i].first == branch)
				{
					return &entries[i];
				}
			}
			return nullptr;
		}

		std::vector<Entry> entries;
		// Entries 0 .. used - 1 are this transaction's; the rest wait, cleared, for the next one.
		size_t used = 0;
		std::unique_ptr<std::unordered_map<Branch*, size_t>> index;
		Branch* sequence_marked = nullptr;
	};

	struct KeyChange
	{
		enum class Kind : uint8_t
		{
			Inserted,
			Updated,
			Removed,
		};

		Kind kind = Kind::Inserted;
		Value old_value;
		Value new_value;
	};

	using KeyChanges = std::unordered_map<SharedString, KeyChange, SharedStringHash, SharedStringEqual>;

	enum class EventKind : uint8_t
	{
		Text,
		Array,
		Map,
		Xml,
		XmlText,
		Weak,
	};

	class Event
	{
	public:
		EventKind kind = EventKind::Map;
		// The changed shared type.
		Branch* target = nullptr;
		// The shared type whose observers are being called.
		Branch* current_target = nullptr;
		ChangedKeys changed;
		// XML events: an element (else a fragment), and whether the child list changed.
		bool is_element = false;
		bool children_changed = false;

		// The change of every changed key of a map, computed once (`types::map_event_keys`).
		const KeyChanges& keys(const WriteTransaction& txn);
		// From the current target down to the target (`event::path_from_observed`).
		Path path() const;

	private:
		std::optional<KeyChanges> key_changes;
	};

	namespace branch
	{
		// From the observed shared type down to the target; the full path from the target's root when
		// the observed type is not an ancestor.
		Path path(const Branch* observed, const Branch* target);
	}
}
