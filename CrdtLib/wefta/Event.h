// The event of one changed shared type, with its changed keys and its path from the observer.
#pragma once

#include "CrdtLib/wefta/SharedString.h"
#include "CrdtLib/wefta/Value.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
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
