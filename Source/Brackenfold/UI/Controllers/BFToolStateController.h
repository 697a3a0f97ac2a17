// FBFToolStateController ("bftoolstatecontroller"): tells the page at once when the active tool
// changes. Its page events come with the page's controllers; until then it refuses them.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Framework/Engine/MouseCursor.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class UBFTool;

class FBFToolStateController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFToolStateController"; }
	// Only the tools manager's active-tool event, with an immediate "update".
	void BindDataEvents() override;
	void UnbindDataEvents() override;

	void HandleActiveToolChanged(UBFTool* NewTool);

	// The page asks for a mouse cursor (0 to 14).
	TDelegate<void(EMouseCursor::Type)> OnSetCurrentCursor;
};
