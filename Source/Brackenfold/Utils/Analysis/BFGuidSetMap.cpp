/*
 * Stores the sets in an array and finds them through a map from key to position, so the two
 * containers have to grow and empty together.
 */
#include "Source/Brackenfold/Utils/Analysis/BFGuidSetMap.h"

#include "Source/Brackenfold/Utils/BFAssertionReport.h"

const TSet<FGuid>& FBFGuidSetMap::FindSet(const FGuid& Id) const
{
	static const TSet<FGuid> NoSet;
	const int32* Index = IndexById.Find(Id);
	if (Index == nullptr || *Index < 0 || *Index >= static_cast<int32>(Sets.size()))
	{
		BF_REPORT_FAILED_ASSERTION("No set of GUIDs under %s", Id.ToString().c_str());
		return NoSet;
	}
	return Sets[static_cast<std::size_t>(*Index)];
}

// The reference holds only until another new key is added, because the array may then move its
// sets.
TSet<FGuid>& FBFGuidSetMap::FindOrAddSet(const FGuid& Id)
{
	if (const int32* Index = IndexById.Find(Id))
	{
		return Sets[static_cast<std::size_t>(*Index)];
	}
	// The position is taken before the array grows: the first key gets 0, the second 1.
	IndexById.Add(Id, static_cast<int32>(Sets.size()));
	return Sets.emplace_back();
}

bool FBFGuidSetMap::Equals(const FBFGuidSetMap& Other) const
{
	if (IndexById.Num() != Other.IndexById.Num() || Sets.size() != Other.Sets.size())
	{
		return false;
	}
	// Positions are not compared, so two maps filled in different orders can be equal.
	for (const auto& Entry : IndexById)
	{
		if (!Other.Contains(Entry.Key))
		{
			return false;
		}
		const TSet<FGuid>& Mine = FindSet(Entry.Key);
		const TSet<FGuid>& Theirs = Other.FindSet(Entry.Key);
		if (Mine.Difference(Theirs).Num() != 0 || Theirs.Difference(Mine).Num() != 0)
		{
			return false;
		}
	}
	return true;
}

void FBFGuidSetMap::Empty()
{
	IndexById.Empty();
	Sets.clear();
	Sets.shrink_to_fit();
}
