// FBFDesignOptionController: the design options of the project: adds one, lists them. Its handlers come with the page's controllers; until then it refuses
// what it does not serve.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFDesignOptionController : public TBFGenericBindingsController<FBFIdText, TBFObjectId<UBFTopLevelDesignOptionData, true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFDesignOptionController"; }
	// Unbinds OnAddDesignOptionRequested and drops the wrapper's handlers of the design options'
	// change and of their change event.
	void UnbindDataEvents() override;

	// The page's request for a new design option; answers the option made.
	TDelegate<UBFTopLevelDesignOptionData*()> OnAddDesignOptionRequested;
};
