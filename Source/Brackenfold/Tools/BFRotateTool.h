// UBFRotateTool: turns the selection about an origin in three clicks: the origin, a reference point
// that fixes the zero direction, then the cursor turns the selection until a click keeps it as one
// undo step. An angle may be typed into the angle measure instead.
#pragma once

#include "Source/Brackenfold/Tools/BFPivotTransformTool.h"

#include <optional>

class UBFRotateTool : public UBFPivotTransformTool
{
	DECLARE_CLASS(UBFRotateTool, UBFTool)

public:
	// Shows the tool as "Scale" (the same text as the scale tool).
	void StartUsingTool(const FBFCursorContext& Context) override;

	void SetRotationOrigin(const FBFCursorContext& Context, bool bUseSnappedPoint);
	void UpdateReferencePoint(const FBFCursorContext& Context) override;
	void SetToolState(int32 NewState) override;
	void PerformRotation(const FBFCursorContext& Context);
	void ToggleAngleInput() { ToggleMeasureInput(); }
	void CancelRotate() { CancelGesture(); }

	UBFPolyLineData* GetAngleMeasureData() const { return AngleMeasureData; }

protected:
	FStepNames GetStepNames() const override
	{
		return {"UBFRotateTool::StartUsingTool", "Rotating - set rotation reference point", "Cancelling Rotate"};
	}
	void ApplyTransform(const FBFCursorContext& Context) override { PerformRotation(Context); }
	UBFPolyLineData* GetMeasure() const override { return AngleMeasureData; }

	std::optional<FVector2D> HeadingDirection;
	TObjectPtr<UBFPolyLineData> AngleMeasureData;
};
