// Walks of an item list in the order its elements are seen: into move ranges, past items owned
// elsewhere, and cut to the part between two sticky positions.
#pragma once

#include "CrdtLib/wefta/StickyIndex.h"

#include <optional>
#include <vector>

namespace wefta
{
	struct Item;
	struct Store;

	struct MoveWalk
	{
		struct Frame
		{
			Item* move_item;
			Item* range_start;
			Item* range_end;
		};

		Item* next = nullptr;
		std::vector<Frame> frames;

		explicit MoveWalk(Item* first) : next(first) {}
		// The next item in visible order, deleted ones included; none at the end (`iter::move_walk_next`).
		Item* next_item(const Store& store);
	};

	struct ItemRangeSlice
	{
		Item* item;
		uint32_t first;
		uint32_t last;
	};

	struct RangeSlices
	{
		StickyIndex start;
		StickyIndex end;
		MoveWalk walk;
		enum class Phase : uint8_t
		{
			Before,
			Inside,
			Done,
		} phase = Phase::Before;

		RangeSlices(StickyIndex s, StickyIndex e, Item* first) : start(std::move(s)), end(std::move(e)), walk(first) {}
		// The next (item, first offset, last offset) of the range; none when it is exhausted.
		std::optional<ItemRangeSlice> next_slice(const Store& store);
	};
}
