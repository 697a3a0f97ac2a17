// UBFFSMCrossSectionState: the child of the select state in which the model is shown cut by a
// vertical plane. It runs the cross section tool and turns the mouse wheel into plane motion: the
// wheel pushes the plane along its normal (the push decays back to the rest position), or, while
// "ToggleBetweenCrossSection" is held, turns it about the vertical axis for good; each step also
// widens the highlight along the cut for a moment. The wheel does not zoom here. Releasing
// "CrossSectionToolShortcut", "AbortAction" or "EscapeAction" leaves the mode.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFCrossSectionTool;

class UBFFSMCrossSectionState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMCrossSectionState, UBFFSMBaseWorkspaceState)

public:
	// Starts the tool and puts the plane at rest: origin 0, normal (0, 1, 0).
	void BeforeActive() override;
	void AfterInactive() override;
	// The pushed origin, the push's decay, the highlight and the turn, sent to the tool.
	void Update(float DeltaSeconds) override;
	void BindInputs() override;
	// Also takes this state's handlers off the tool's finish.
	void UnbindInputs() override;
	// The wheel moves or turns the plane instead of zooming.
	void HandleZoomCamera(float Amount) override;

	// The active tool while it is a cross section tool.
	UBFCrossSectionTool* GetCrossSectionTool();

	bool bRotateMode = false;
	// Degrees about the vertical axis; kept between visits, like the push.
	float PlaneAngle = 0.0f;
	float PlaneOffsetSpeed = 0.0f;
	float HighlightDistance = 0.0f;
	FVector PlaneOrigin = FVector::ZeroVector;
	FVector PlaneNormal = FVector::ZeroVector;

private:
	void SetRotateMode(bool bRotate) { bRotateMode = bRotate; }
	void BackOut();
};
