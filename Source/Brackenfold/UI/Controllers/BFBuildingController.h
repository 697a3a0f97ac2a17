// FBFBuildingController ("bfbuildingcontroller"): the building a placement places, as a list of
// one ("[]" for a placement without one). Project replacements, the buildings' change and the
// levels' and buildings' change events queue a debounced "update".
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFBuildingController : public TBFGenericBindingsController<TBFObjectId<UBFBuildingPlacementData>, TBFObjectId<UBFBuildingData>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFBuildingController"; }
	void BindDataEvents() override;
	// Unbinds OnBuildingEvent and drops the wrapper's handlers of the level and building change
	// events; its subscription to the buildings' change stays for BindDataEvents.
	void UnbindDataEvents() override;

	TDelegate<void(UBFBuildingData*)> OnBuildingEvent;

protected:
	FBFBindingCallbackResponse HandleGetAll(UBFBuildingPlacementData* Placement) override;
};
