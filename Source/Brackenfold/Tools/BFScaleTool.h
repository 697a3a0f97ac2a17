// UBFScaleTool: scales the selection about an origin in three clicks: the origin, a reference point
// at unit distance, then the cursor scales the selection along the reference direction until a
// click keeps it as one undo step. A distance may be typed into the length measure instead.
#pragma once

#include "Source/Brackenfold/Tools/BFPivotTransformTool.h"

class UBFScaleTool : public UBFPivotTransformTool
{
	DECLARE_CLASS(UBFScaleTool, UBFTool)

public:
	std::optional<FBFSnapOrigin> GetPlanePointOverride(bool bFocusIsLevel) const override;

	void SetScaleOrigin(const FBFCursorContext& Context, bool bUseSnappedPoint);
	// The reference is kept in the focused placeable's local space.
	void UpdateReferencePoint(const FBFCursorContext& Context) override;
	void SetToolState(int32 NewState) override;
	void PerformScale(const FBFCursorContext& Context);
	void ToggleLengthInput() { ToggleMeasureInput(); }
	void CancelScale() { CancelGesture(); }

	UBFPolyLineData* GetLengthMeasureData() const { return LengthMeasureData; }

protected:
	FStepNames GetStepNames() const override
	{
		return {"UBFScaleTool::StartUsingTool", "Scaling - set scale reference point", "Canceling Scale"};
	}
	void ApplyTransform(const FBFCursorContext& Context) override { PerformScale(Context); }
	UBFPolyLineData* GetMeasure() const override { return LengthMeasureData; }
	// A back-out runs the state-0 work.
	void EndBackOut() override { SetToolState(0); }

	TObjectPtr<UBFPolyLineData> LengthMeasureData;
};
