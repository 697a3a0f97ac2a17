// The keys of one focusable part under a design option, gathered without the rest, as the whole
// gathering from the design option would give them: what lets the hover gather again only the
// levels a change lies in.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <vector>

class UObject;
class UBFTopLevelDesignOptionData;
struct FBFFocusChain;

enum class EBFPartGathering : uint8
{
	// Part lies outside the object asked.
	NotHere,
	Gathered,
	// Only a gathering of everything gives Part's keys as they would be.
	OnlyWhole,
};

// A design option whose own gathering differs from the usual one answers for its parts itself.
class IBFGathersSelectionParts
{
public:
	virtual ~IBFGathersSelectionParts() = default;
	virtual EBFPartGathering GatherSelectionCandidatesOf(
		const UObject* Part, TSet<FBFSelectionKey>& OutCandidates, std::vector<const UObject*>& OutParts, const FBFFocusChain& FocusChain) = 0;
};

namespace BFHoverParts
{
// The keys GatherSelectionCandidates from Root would add that belong to the focusable Part (the
// innermost focusable among their containers). OutParts names every focusable whose keys this
// settles: Part, and those a gathering of Part alone decides as well (levels sharing its key plan).
EBFPartGathering GatherPart(
	UBFTopLevelDesignOptionData& Root, const UObject* Part, TSet<FBFSelectionKey>& OutCandidates, std::vector<const UObject*>& OutParts, const FBFFocusChain& FocusChain);
}
