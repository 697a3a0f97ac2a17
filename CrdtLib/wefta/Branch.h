// The node of one shared type: its kind, its sequence of items, its map entries by key, and the
// live lengths of its sequence.
#pragma once

#include "CrdtLib/wefta/EntryMap.h"
#include "CrdtLib/wefta/DocOptions.h"
#include "CrdtLib/wefta/SharedString.h"
#include "CrdtLib/wefta/TypeRef.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace wefta
{
	struct Item;
	struct BranchObservers;

	// A remembered place in a text's item list: the item and the content units before it. Valid only
	// while the branch's generation is unchanged.
	struct TextMarker
	{
		Item* item = nullptr;
		uint32_t index = 0;
		uint64_t generation = 0;
		OffsetKind kind = OffsetKind::Bytes;
	};

	struct Branch
	{
		explicit Branch(TypeRef type);
		~Branch();
		Branch(const Branch&) = delete;
		Branch& operator=(const Branch&) = delete;

		TypeRef type_ref;
		// Per key, the item last written under it; removing a key leaves its deleted item here.
		EntryMap map;
		// First item of the sequence part, deleted items included.
		Item* start = nullptr;
		// The item whose content is this branch; none for a root type.
		Item* item = nullptr;
		// The root name; none for a nested type.
		SharedString name;
		// Live countable elements of the sequence in clock units.
		uint32_t block_len = 0;
		// The same in the document's offset kind.
		uint32_t content_len = 0;
		// Shared types above this one: 0 for a root type.
		uint32_t depth = 0;
		// Bumped by every integration and deletion in the sequence.
		uint64_t generation = 0;
		// A formatting item was ever placed in the sequence.
		bool has_formats = false;
		TextMarker marker;
		std::unique_ptr<BranchObservers> observers;

		Item* entry(std::string_view key) const
		{
			auto it = map.find(key);
			return it == map.end() ? nullptr : it->second;
		}
	};
}

namespace wefta
{
	class InsertableValue;
	class WriteTransaction;

	// Identity of a branch: the id of the item that holds a nested type, or a root type's name.
	struct BranchId
	{
		bool is_root = false;
		Id id;
		SharedString name;

		// "<client#clock>" or "'name'".
		std::string to_string() const;
		bool operator==(const BranchId& other) const { return is_root == other.is_root && (is_root ? name == other.name : id == other.id); }
	};

	namespace branch
	{
		BranchId branch_id(const Branch& branch);
		// The items on both sides of an index counted in the document's offset kind, splitting an
		// item the index falls inside (`branch::index_to_item`).
		std::pair<Item*, Item*> index_to_item(WriteTransaction& txn, Item* first, uint32_t index);
		// Inserts one value at an index of the sequence (`branch::insert_at`).
		Item* insert_at(WriteTransaction& txn, Branch* branch, uint32_t index, InsertableValue value);
	}
}
