// The content of a move item: a range of array elements given by two sticky positions, and the
// priority that settles concurrent moves of the same elements.
#pragma once

#include "CrdtLib/wefta/Id.h"
#include "CrdtLib/wefta/StickyIndex.h"
#include "CrdtLib/wefta/encoding/ByteBuffer.h"
#include "CrdtLib/wefta/encoding/Cursor.h"

#include <algorithm>
#include <vector>

namespace wefta
{
	struct Item;

	struct Move
	{
		StickyIndex start;
		StickyIndex end;
		// -1: computed when the move is integrated.
		int32_t priority = -1;
		// Move items this move overrode or that lost elements to it, re-applied when it is deleted.
		// Kept by id: a deleted move item may later be collected and joined into its neighbours.
		std::vector<Id> overrides;

		// Both positions relative to the same element.
		bool is_collapsed() const { return start.scope.is_relative() && end.scope.is_relative() && start.scope.id == end.scope.id; }

		void add_override(Id item)
		{
			if (std::find(overrides.begin(), overrides.end(), item) == overrides.end())
			{
				overrides.push_back(item);
			}
		}

		// The wire form: signed var-int of priority × 64 + flags, the start id, then the end id
		// unless collapsed. Both positions must be item-relative.
		void encode(ByteBuffer& out) const;
		static Move decode(Cursor& in);
	};
}
