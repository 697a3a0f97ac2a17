// FBFToolStateController ("bftoolstatecontroller"): the active tool as the page reads it
// ("get_current_tool": its class and, for a tool placing assemblies, the assembly type) and the
// mouse cursor the page asks for ("set_current_cursor"). Tells the page at once when the active
// tool changes.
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

protected:
	FBFBindingCallbackResponse HandleReceiveEvent(const std::string& EventName, const std::string& EventData) override;
};
