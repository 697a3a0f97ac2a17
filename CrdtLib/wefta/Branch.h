// The node of one shared type: its kind, its sequence of items, its map entries by key, and the
// live lengths of its sequence.
#pragma once

#include "CrdtLib/wefta/SharedString.h"
#include "CrdtLib/wefta/TypeRef.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace wefta
{
	struct Item;
	struct BranchObservers;

	struct Branch
	{
		using EntryMap = std::unordered_map<SharedString, Item*, SharedStringHash, SharedStringEqual>;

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
		std::unique_ptr<BranchObservers> observers;

		Item* entry(std::string_view key) const
		{
			auto it = map.find(key);
			return it == map.end() ? nullptr : it->second;
		}
	};
}
