// FBFToolStateController: tells the page at once when the active tool changes.
#pragma once

#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"

class UBFTool;

class FBFToolStateController : public UBFBindingsController
{
	DECLARE_CLASS(FBFToolStateController, UBFBindingsController)

public:
	// Only the tools manager's active-tool event, with an immediate "update".
	void BindDataEvents() override;
	void UnbindDataEvents() override;

	void HandleActiveToolChanged(UBFTool* NewTool);
};
