// FBFBuildingPlacementController: the building placements of a design option. Its handlers come with the page's controllers; until then it refuses
// what it does not serve.
#pragma once

#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFBuildingPlacementController : public TBFGenericBindingsController<TBFObjectId<UBFTopLevelDesignOptionData>, TBFObjectId<UBFBuildingPlacementData>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFBuildingPlacementController"; }
	// Drops the wrapper's handlers of the buildings' change and the placements' change event.
	void UnbindDataEvents() override;
};
