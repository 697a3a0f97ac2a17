// FBFSelectionKeyFilterSet: what spatial queries, snapping and the selection data leave out. A key is
// filtered out when one of its objects is ignored, else when a predicate says so or a class filter
// matches it; else it passes when an allow entry or an allowed kind matches it (the deny entries are
// not asked), is filtered out when there are allow entries or allowed kinds and none matched, and is
// filtered out when a deny entry matches. An empty set lets every key pass.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionFilterEntry.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyClassFilter.h"

#include <functional>
#include <vector>

struct FBFSelectionKey;
class UObject;

struct FBFSelectionKeyFilterSet
{
	DECLARE_STRUCT(FBFSelectionKeyFilterSet)

	using FPredicate = std::function<bool(const FBFSelectionKey& Key, const FBFSelectionKeyFilterSet& FilterSet)>;

	bool IsFilteredOut(const FBFSelectionKey& Key) const;

	TSet<UObject*> IgnoredObjects;
	std::vector<FPredicate> Predicates;
	TSet<FBFSelectionFilterEntry> AllowFilters;
	TSet<FBFSelectionFilterEntry> DenyFilters;
	TSet<FBFSelectionKeyClassFilter> ClassFilters;
	// The kinds of key a tool works on, set when it starts: with any kind present only keys of these
	// kinds pass.
	TSet<FBFSelectionKeyClassFilter> AllowedKinds;
};
