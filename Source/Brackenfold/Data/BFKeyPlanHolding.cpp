/*
 * Climbs the outers of an object to the nearest key plan, then checks by address that the object
 * just below it is in one of its three child lists.
 */
#include "Source/Brackenfold/Data/BFKeyPlanHolding.h"

#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"

#include <algorithm>

namespace
{
	bool IsChildOf(const UBFKeyPlanData& KeyPlan, const UObject* Child)
	{
		const auto Is = [Child](const auto& Pointer) { return Pointer.Get() == Child; };
		const auto& Items = KeyPlan.KeyplanItems.GetAllItems();
		return std::any_of(Items.begin(), Items.end(), Is) || std::any_of(KeyPlan.Spaces.begin(), KeyPlan.Spaces.end(), Is)
			|| std::any_of(KeyPlan.DeckRegions.begin(), KeyPlan.DeckRegions.end(), Is);
	}
}

UBFKeyPlanData* BFKeyPlanHolding(const UBFBaseDataObject* Object)
{
	if (Object == nullptr)
	{
		return nullptr;
	}
	const UObject* Child = Object;
	// Child trails one step behind Outer: for a node inside a polyline of a key plan, it is the
	// polyline when the key plan is reached.
	for (UObject* Outer = Object->GetOuter(); Outer != nullptr; Child = Outer, Outer = Outer->GetOuter())
	{
		if (UBFKeyPlanData* KeyPlan = Cast<UBFKeyPlanData>(Outer))
		{
			// The nearest key plan decides; the climb does not go on past it.
			return IsChildOf(*KeyPlan, Child) ? KeyPlan : nullptr;
		}
	}
	return nullptr;
}
