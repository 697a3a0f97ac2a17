// UBFFSMDemoCameraState: the demo camera: the camera drifts and turns by velocities that each key
// press changes, jumps between four corner views and switches its projection, with the workspace's
// own inputs still bound. Its toggle returns to the parent.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMDemoCameraState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMDemoCameraState, UBFFSMBaseWorkspaceState)

public:
	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	void UnbindInputs() override { Super::UnbindInputs(); }

	// Adds the move acceleration in the direction to the drift.
	void HandleMove(FVector Direction);
	// Adds the rotation acceleration times the payload (1 left, -1 right) to the turn about the
	// vertical; a camera that is not turning yet first takes the point under the cursor as pivot.
	void HandleRotate(float Direction);
	// The next of four corners above the scene at the current horizontal distance, looking down 45
	// degrees towards the origin.
	void HandleToggleCornerView();
	void HandleToggleOrthographic();

	int32 CornerViewIndex = 0;
};
