// The two tables in which a hover finds the gathered key the selection-id buffer names: the first
// by the key's extra object (else its owner), the second by the owner alone, each with the
// unordered pair of sub-objects. Keys come and go one by one as their parts are gathered again.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"

#include <unordered_map>

struct FBFIdMatch
{
	FGuid Identifying;
	FGuid Low;
	FGuid High;

	FBFIdMatch(const FGuid& InIdentifying, const FGuid& A, const FGuid& B)
		: Identifying(InIdentifying)
		, Low(A < B ? A : B)
		, High(A < B ? B : A)
	{
	}
	friend bool operator==(const FBFIdMatch&, const FBFIdMatch&) = default;
};

struct FBFIdMatchHash
{
	std::size_t operator()(const FBFIdMatch& Match) const
	{
		return HashCombine(GetTypeHash(Match.Identifying), GetTypeHash(Match.Low) ^ GetTypeHash(Match.High));
	}
};

class FBFHoverIdTables
{
public:
	// Whether the id buffer can name the key: a face or edge kind under a focusable owner.
	static bool IsNamable(const FBFSelectionKey& Key);

	// The first key added under a match keeps it.
	void Add(const FBFSelectionKey& Key);
	// Takes the key out where it holds its matches.
	void Remove(const FBFSelectionKey& Key);

	const FBFSelectionKey* Find(const FBFSelectionIdKey& IdKey) const;
	const FBFSelectionKey* FindByOwner(const FGuid& Owner, const FGuid& First, const FGuid& Second) const;

private:
	using FTable = std::unordered_map<FBFIdMatch, FBFSelectionKey, FBFIdMatchHash>;
	FTable ByIdentifying;
	FTable ByOwner;
};
