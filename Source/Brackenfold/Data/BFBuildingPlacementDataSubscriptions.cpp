// The building placement's change subscription: levels added to, removed from or changed in its
// building design recompute its reference levels.
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"

#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"

// Does nothing without a change broker or a building design, so it must be called once
// BuildingDesign is set; nothing here tries again later.
void UBFBuildingPlacementData::SubscribeToChanges()
{
	UBFDataObjectChangeBroker* Broker = GetChangeBroker();
	if (Broker == nullptr || BuildingDesign == nullptr)
	{
		return;
	}
	constexpr uint16 LevelsChanged = 13;
	// The filters narrow the callback to UBFLevelData objects below this placement's own design.
	// The subscription key combines this file's name with PlacementReferenceLevels.
	Broker->Subscribe(this, BFSubscriptionKeys::Make(__FILE__, BFSubscriptionKeys::PlacementReferenceLevels))
		.WithDescendantFilter(BuildingDesign)
		.WithClassFilter<UBFLevelData>()
		.OnChangeTypes(LevelsChanged)
		.WithPriority(0)
		.SetCallback(&ThisClass::HandleBuildingLevelsChanged)
		.Done();
}
