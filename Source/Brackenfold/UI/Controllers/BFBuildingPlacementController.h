// FBFBuildingPlacementController ("bfbuildingplacementcontroller"): the building placements on a
// design option's canvas, in canvas order. Project replacements, the buildings' change and the
// placements' change event queue a debounced "update".
#pragma once

#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFBuildingPlacementController : public TBFGenericBindingsController<TBFObjectId<UBFTopLevelDesignOptionData>, TBFObjectId<UBFBuildingPlacementData>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFBuildingPlacementController"; }
	void BindDataEvents() override;
	// Drops the wrapper's handlers of the buildings' change and the placements' change event.
	void UnbindDataEvents() override;

protected:
	FBFBindingCallbackResponse HandleGetAll(UBFTopLevelDesignOptionData* DesignOption) override;
};
