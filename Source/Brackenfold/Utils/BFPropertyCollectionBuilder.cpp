/*
 * Places each added object's gathered records in the first table that can take them, and marks
 * where the values of joined objects differ. The tables and the set of handled objects stay on the
 * builder between calls, so the result of one add depends on the adds before it. Sorting reorders
 * the very tables that the first-fit search walks, so it belongs after the last add.
 */
#include "Source/Brackenfold/Utils/BFPropertyCollectionBuilder.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasProperties.h"
#include "Source/Brackenfold/Utils/BFPropertyUtils.h"

#include <algorithm>

namespace
{
// Every property of the table is one the candidate has too.
bool HasAllPropertiesOf(const FBFPropertyCollection& Candidate, const FBFPropertyCollection& Table)
{
	for (const FBFPropertyRecord& Record : Table.Properties)
	{
		if (!Candidate.Properties.Contains(Record))
		{
			return false;
		}
	}
	return true;
}

void Join(FBFPropertyCollection& Table, const FBFPropertyCollection& Candidate)
{
	for (const FBFPropertyOwner& Owner : Candidate.Owners)
	{
		Table.Owners.Add(Owner);
	}
	Table.MarkDifferingValues(Candidate);
}
}

void FBFPropertyCollectionBuilder::AddSource(IBFHasProperties* Object, uint8 Source, int32 SourceKey)
{
	const UObject* Resolved = CastDetail::ToObject(Object);
	if (Resolved == nullptr || Resolved->HasAnyFlags(RF_GarbageFlags) || HandledObjects.contains(Resolved))
	{
		return;
	}
	FBFPropertyCollection Candidate = BFPropertyUtils::GatherProperties(Object, Source, SourceKey);
	bool bPlaced = false;
	for (FBFPropertyCollection& Table : Collections)
	{
		// Checked first because an empty list would pass the test below for any candidate, and
		// joining would leave the table without properties.
		if (Table.Properties.IsEmpty())
		{
			Table = Candidate;
			bPlaced = true;
			break;
		}
		// With a table of Width and Height, a candidate with Width, Height and Depth joins and its
		// Depth is not shown; a candidate with Width alone moves on.
		if (HasAllPropertiesOf(Candidate, Table))
		{
			Join(Table, Candidate);
			bPlaced = true;
			break;
		}
	}
	if (!bPlaced)
	{
		Collections.push_back(std::move(Candidate));
	}
	HandledObjects.insert(Resolved);
}

void FBFPropertyCollectionBuilder::SortByType(std::vector<FBFPropertyCollection>& Collections)
{
	std::sort(Collections.begin(), Collections.end(), [](const FBFPropertyCollection& A, const FBFPropertyCollection& B) {
		return FStringUtils::Compare(A.TypeName, B.TypeName, ESearchCase::IgnoreCase) < 0;
	});
}
