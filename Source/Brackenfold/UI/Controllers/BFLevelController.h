// FBFLevelController: the levels of a building: adds one, lists them. Its handlers come with the page's controllers; until then it refuses
// what it does not serve.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFLevelController : public TBFGenericBindingsController<TBFObjectId<UBFBuildingData>, TBFObjectId<UBFLevelData>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFLevelController"; }
	// Unbinds OnAddLevelRequested and drops the wrapper's handlers of the levels' change event.
	void UnbindDataEvents() override;

	// The page's request for a new level in the building; answers the level made.
	TDelegate<UBFLevelData*(UBFBuildingData*)> OnAddLevelRequested;
};
