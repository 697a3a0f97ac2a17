// A place between two items of a text, with the formatting attributes in force there.
#pragma once

#include "CrdtLib/wefta/Any.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/SharedString.h"

#include <memory>
#include <unordered_map>

namespace wefta
{
	struct Branch;

	using AttributeMap = std::unordered_map<SharedString, Any, SharedStringHash, SharedStringEqual>;

	struct TextPosition
	{
		Branch* parent = nullptr;
		Item* left = nullptr;
		Item* right = nullptr;
		// Units to the left of the position, summed from item lengths.
		uint32_t index = 0;
		// Created the first time a formatting item is passed.
		std::unique_ptr<AttributeMap> current_attributes;

		TextPosition() = default;
		TextPosition(Branch* p, Item* l, Item* r, uint32_t i) : parent(p), left(l), right(r), index(i) {}
	};

	namespace text
	{
		// Applies one formatting attribute: a null value removes the name, any other sets it.
		void update_current_attributes(AttributeMap& attributes, const SharedString& key, const Any& value);
		// Moves over the right item; false when there is none.
		bool item_position_forward(TextPosition& position);
		// Adds every attribute in force at the position that the map lacks, with the value null.
		void unset_missing_attributes(const TextPosition& position, AttributeMap& attributes);
	}
}
