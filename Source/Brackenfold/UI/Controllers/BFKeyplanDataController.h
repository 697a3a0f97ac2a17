// FBFKeyplanDataController ("bfkeyplandatacontroller"): the key plans of the whole building that
// owns the level the page names. Project replacements and the key plans' change event queue a
// debounced "update".
#pragma once

#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFKeyplanDataController : public TBFGenericBindingsController<TBFObjectId<UBFLevelData>, TBFObjectId<UBFKeyPlanData>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFKeyplanDataController"; }
	void BindDataEvents() override;
	// Drops the wrapper's handlers of the key plans' change event.
	void UnbindDataEvents() override;

protected:
	FBFBindingCallbackResponse HandleGetAll(UBFLevelData* Level) override;
};
