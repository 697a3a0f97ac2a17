// FBFLevelController ("bflevelcontroller"): the levels of a building, in stored order, and a new
// level through the workspace state's handler. Project replacements and the levels' change event
// queue a debounced "update".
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
	void BindDataEvents() override;
	// Unbinds OnAddLevelRequested and drops the wrapper's handlers of the levels' change event.
	void UnbindDataEvents() override;

	// The page's request for a new level in the building; answers the level made.
	TDelegate<UBFLevelData*(UBFBuildingData*)> OnAddLevelRequested;

protected:
	FBFBindingCallbackResponse HandleGetAll(UBFBuildingData* Building) override;
	// The new level's JSON; Failed while unbound or when the handler makes no level.
	FBFBindingCallbackResponse HandleRequestAdd(UBFBuildingData* Building) override;
};
