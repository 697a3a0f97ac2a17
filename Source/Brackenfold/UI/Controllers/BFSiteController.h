// FBFSiteController ("bfsitecontroller"): the project's sites whatever parent the page names.
// Project replacements and the underlay images' change event queue a debounced "update".
#pragma once

#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFSiteController : public TBFGenericBindingsController<FBFIdText, TBFObjectId<UBFSiteData, true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFSiteController"; }
	void BindDataEvents() override;
	void UnbindDataEvents() override;

protected:
	FBFBindingCallbackResponse HandleGetAll(const std::string& Parent) override;
};
