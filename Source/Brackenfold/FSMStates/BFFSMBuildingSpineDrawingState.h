// UBFFSMBuildingSpineDrawingState: the state that draws a new building along a spine: the spine
// tool's outline, at the building half width of the tuneables, becomes the footprint of a new
// building placed on the root design option's canvas, which is then focused.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFDrawingToolBinder.h"

#include <vector>

struct FBFCursorContext;
class UBFBuildingPlacementData;
class UBFSpineDrawingTool;

class UBFFSMBuildingSpineDrawingState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMBuildingSpineDrawingState, UBFFSMBaseWorkspaceState)

public:
	UBFFSMBuildingSpineDrawingState();

	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	void UnbindInputs() override;

	void HandleRequestNewDrawable(FBFCursorContext Context);
	void HandleToolFinished();

	UBFSpineDrawingTool* GetSpineTool();

	// A new building placed on the root design option's canvas at the outline's first point, its
	// first level's boundary the outline (canvas space) relative to that point; then focused. A
	// building made without levels gets its first level on a new key plan.
	static UBFBuildingPlacementData* MakeBuildingFromOutline(UBFFSMBaseWorkspaceState* State, const std::vector<FVector2D>& Outline);

private:
	FBFDrawingToolBinder Binder;
};
