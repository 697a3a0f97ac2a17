// FBFKeyplanDataController: the key plans of a level's building. Its handlers come with the page's controllers; until then it refuses
// what it does not serve.
#pragma once

#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFKeyplanDataController : public TBFGenericBindingsController<TBFObjectId<UBFLevelData>, TBFObjectId<UBFKeyPlanData>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFKeyplanDataController"; }
	// Drops the wrapper's handlers of the key plans' change event.
	void UnbindDataEvents() override;
};
