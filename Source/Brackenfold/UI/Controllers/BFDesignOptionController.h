// FBFDesignOptionController ("bfdesignoptioncontroller"): the project's design options whatever
// parent the page names, and a new one through the workspace state's handler. Project
// replacements, the design options' change and their change event queue a debounced "update".
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFDesignOptionController : public TBFGenericBindingsController<FBFIdText, TBFObjectId<UBFTopLevelDesignOptionData, true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFDesignOptionController"; }
	void BindDataEvents() override;
	// Unbinds OnAddDesignOptionRequested and drops the wrapper's handlers of the design options'
	// change and of their change event.
	void UnbindDataEvents() override;

	// The page's request for a new design option; answers the option made.
	TDelegate<UBFTopLevelDesignOptionData*()> OnAddDesignOptionRequested;

protected:
	FBFBindingCallbackResponse HandleGetAll(const std::string& Parent) override;
	// The new option's JSON; Failed while unbound or when the handler makes no option.
	FBFBindingCallbackResponse HandleRequestAdd(const std::string& Parent) override;
};
