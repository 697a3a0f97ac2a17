// UBFFSMStampToolBaseState: the base of the stamp tool states. It makes the stamp tool active,
// routes the select button, the abort keys, Tab, Enter, the size input and the drawing order to it,
// hears the page's answer to the size input, and returns to its parent when the tool finishes.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMCreationToolBase.h"

class UBFStampTool;

class UBFFSMStampToolBaseState : public UBFFSMCreationToolBase
{
	DECLARE_CLASS(UBFFSMStampToolBaseState, UBFFSMCreationToolBase)

public:
	// Starts the stamp tool; the workspace entry is not run again (the select state below keeps
	// asking before the window closes).
	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	void UnbindInputs() override;
	// The tool backs out: during size input only the input is rolled back.
	void Abort() override;

	// The page closed an overlay: only the stamp's own dimension overlay confirms or rolls back.
	void HandleOverlayComplete(const FGuid& OwnerId, bool bRollbackChanges);
	UBFStampTool* GetStampTool();
};
