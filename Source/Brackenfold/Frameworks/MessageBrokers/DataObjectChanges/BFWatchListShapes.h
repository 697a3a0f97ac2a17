// FBFWatchListShapes: numbers the shapes of a broker's watcher lists. Two lists have one shape when
// their entries, place by place, are the same to the dispatch memo's answers (the same record at the
// same generation or, for an entry whose target is the changed object, the same subscription, with
// the same mask). The nodes of one line mostly do: their ancestors' watchers, then their own entries
// of the same subscriptions. What a walk of one passed over holds for the others (FBFDispatchMemo).
//
// A number is never given twice. Only look-ups kept under the broker's look-up revision carry one, so
// the table is cleared with a new revision. A list of more entries than a walk keeps places for, or
// met while the table is full, has none.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

struct FBFWatcher;

class FBFWatchListShapes
{
public:
	// The number of a list without one.
	static constexpr uint32 None = ~uint32{0};
	// Whether a look-up's number names a shape: neither not numbered yet (0) nor None.
	static constexpr bool IsShape(uint32 Number) { return Number != 0 && Number != None; }

	// The number of the entries' shape, or None.
	uint32 Find(const FBFWatcher* Entries, std::size_t NumEntries);
	// Gives the table's buckets back too: a plain clear keeps them all and goes over them, and a broker
	// whose look-ups change at every walk clears the table as often.
	void Clear()
	{
		if (!Numbers.empty())
		{
			Numbers = {};
		}
	}

private:
	static constexpr std::size_t MaxShapes = std::size_t{1} << 15;

	struct FHash
	{
		std::size_t operator()(const std::vector<uint64>& Key) const;
	};

	std::unordered_map<std::vector<uint64>, uint32, FHash> Numbers;
	std::vector<uint64> Key;
	uint32 LastNumber = 0;
};
