// What a weak link quotes: a range of another shared type between two sticky positions.
#pragma once

#include "CrdtLib/wefta/StickyIndex.h"

#include <atomic>

namespace wefta
{
	struct Item;

	struct LinkSource
	{
		StickyIndex quote_start;
		StickyIndex quote_end;
		// The first quoted item once the link is materialised.
		std::atomic<Item*> first_item{nullptr};

		LinkSource() = default;
		LinkSource(StickyIndex start, StickyIndex end) : quote_start(std::move(start)), quote_end(std::move(end)) {}

		// The start and end ids are equal: a single element.
		bool is_single() const
		{
			return quote_start.scope.is_relative() && quote_end.scope.is_relative() && quote_start.scope.id == quote_end.scope.id;
		}
	};
}
