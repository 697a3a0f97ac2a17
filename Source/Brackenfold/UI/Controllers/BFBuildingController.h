// FBFBuildingController: the building of a building placement. Its handlers come with the page's controllers; until then it refuses
// what it does not serve.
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
	// Unbinds OnBuildingEvent and drops the wrapper's handlers of the level and building change
	// events; its subscription to the buildings' change stays for BindDataEvents.
	void UnbindDataEvents() override;

	TDelegate<void(UBFBuildingData*)> OnBuildingEvent;
};
