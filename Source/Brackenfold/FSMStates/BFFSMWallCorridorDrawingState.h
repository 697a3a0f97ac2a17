// UBFFSMWallCorridorDrawingState: the state that draws a corridor into the focused level's key
// plan with the spine tool: the outline, at the corridor half width of the tuneables, becomes one
// closed structural bay of the wall assembly the page chose (user data). Entered without user
// data, it keeps the assembly of its previous run.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFDrawingToolBinder.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

struct FBFCursorContext;
class UBFSpaceTypeData;
class UBFSpineDrawingTool;

class UBFFSMWallCorridorDrawingState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMWallCorridorDrawingState, UBFFSMBaseWorkspaceState)

public:
	UBFFSMWallCorridorDrawingState();

	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	void UnbindInputs() override;

	// Remembers the focused level's key plan; nothing while the focus tip is no level.
	void HandleRequestNewDrawable(FBFCursorContext Context);
	// The bay in the remembered key plan, when it still exists and the outline has four points.
	void HandleToolFinished();

	UBFSpineDrawingTool* GetSpineTool();

	TObjectPtr<UBFSpaceTypeData> CorridorType;
	FBFProductAssembly ProductAssembly;
	FBFDataObjectKey CorridorKeyPlan;

private:
	// Clicks reach the tool only while a level is focused.
	bool IsLevelFocused();

	FBFDrawingToolBinder Binder;
};
