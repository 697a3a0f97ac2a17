/*
 * Searches outwards from an object through its owners and, if a limiting outer is given, through
 * the objects they refer to.
 */
#include "Source/Brackenfold/Utils/BFObjectUtils.h"

#include "Platform/Object/GC/ReferenceFinder.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"

#include <vector>

namespace BFObjectUtils
{
UObject* FindInOuterChainOrReferences(UObject* Start, const UObject* LimitOuter, const std::function<bool(UObject*)>& Predicate)
{
	for (UObject* Object = Start; Object != nullptr; Object = Object->GetOuter())
	{
		if (Predicate(Object))
		{
			return Object;
		}
	}
	if (LimitOuter == nullptr)
	{
		return nullptr;
	}
	// This pass starts after the whole chain was refused, so even the outermost owner wins over a
	// referenced object.
	for (UObject* Object = Start; Object != nullptr; Object = Object->GetOuter())
	{
		std::vector<UObject*> Referenced;
		FReferenceFinder Finder(Referenced, LimitOuter);
		Finder.FindReferences(Object);
		for (UObject* Candidate : Referenced)
		{
			if (Predicate(Candidate))
			{
				return Candidate;
			}
		}
	}
	return nullptr;
}
}

bool BFObjectUtils::IsBuildingOrKeyPlanWithUnderlay(const UObject* Object)
{
	if (const UBFKeyPlanData* KeyPlan = Cast<UBFKeyPlanData>(Object))
	{
		// A key plan is settled here, with or without an underlay, and never reaches the building
		// test.
		return KeyPlan->UnderlayImageData != nullptr;
	}
	return Cast<UBFBuildingData>(Object) != nullptr;
}
