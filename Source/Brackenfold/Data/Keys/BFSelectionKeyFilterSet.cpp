/*
 * Decides for one key at a time whether it is left out, by tests that return as soon as one
 * settles the matter. Their order is therefore the precedence: an allow match cannot save a key
 * already dropped by an ignored object, a predicate or a class filter. Predicates also receive the
 * whole set, so they can consult its other members.
 */
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyFilterSet.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <algorithm>

bool FBFSelectionKeyFilterSet::IsFilteredOut(const FBFSelectionKey& Key) const
{
	for (UObject* Object : {static_cast<UObject*>(Key.MainObject.Get()), static_cast<UObject*>(Key.SubObject1.Get()),
			 static_cast<UObject*>(Key.SubObject2.Get())})
	{
		if (IgnoredObjects.Contains(Object))
		{
			return true;
		}
	}
	if (std::any_of(Predicates.begin(), Predicates.end(), [&](const FPredicate& Predicate) { return Predicate(Key, *this); }))
	{
		return true;
	}
	if (std::any_of(ClassFilters.begin(), ClassFilters.end(), [&Key](const FBFSelectionKeyClassFilter& Filter) { return Filter.Matches(Key); }))
	{
		return true;
	}
	auto Matches = [&Key](const FBFSelectionFilterEntry& Entry) { return Entry.Matches(Key); };
	auto IsOfKind = [&Key](const FBFSelectionKeyClassFilter& Kind) { return Kind.Matches(Key); };
	if (std::any_of(AllowFilters.begin(), AllowFilters.end(), Matches) || std::any_of(AllowedKinds.begin(), AllowedKinds.end(), IsOfKind))
	{
		return false;
	}
	if (AllowFilters.Num() > 0 || AllowedKinds.Num() > 0)
	{
		return true;
	}
	// Reached only when AllowFilters and AllowedKinds are both empty, so one entry in either
	// switches DenyFilters off.
	return std::any_of(DenyFilters.begin(), DenyFilters.end(), Matches);
}

IMPLEMENT_STRUCT(FBFSelectionKeyFilterSet, "/Script/Brackenfold")
{
	Struct.Property("IgnoredObjects", &ThisStruct::IgnoredObjects);
}
