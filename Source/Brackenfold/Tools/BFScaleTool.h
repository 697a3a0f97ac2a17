// UBFScaleTool: scales the selection about an origin in three clicks: the origin, a reference point
// at unit distance, then the cursor scales the selection along the reference direction until a
// click keeps it as one undo step. A distance may be typed into the length measure instead.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFKeyPlanEffectingTool.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/Tools/BFTransformOperation.h"

#include <memory>

class UBFInferencePoint;
class UBFPolyLineData;

class UBFScaleTool : public UBFTool, public IBFKeyPlanEffectingTool
{
	DECLARE_CLASS(UBFScaleTool, UBFTool)

public:
	// Shows the tool as "Scale"; finishes at once without a selection.
	void StartUsingTool(const FBFCursorContext& Context) override;
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;
	std::optional<FBFSnapOrigin> GetPlanePointOverride(bool bFocusIsLevel) const override;
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override
	{
		return bFocusIsLevel ? EBFSelectionPlaneMode::LevelBottom : EBFSelectionPlaneMode::Wysiwyg;
	}

	void SetScaleOrigin(const FBFCursorContext& Context, bool bUseSnappedPoint);
	void SetReferencePoint(const FBFCursorContext& Context);
	void UpdateReferencePoint(const FBFCursorContext& Context);
	void SetToolState(int32 NewState);
	void PerformScale(const FBFCursorContext& Context);
	void ToggleLengthInput();
	bool FinishTransform();
	void FinishIfTransforming();
	void BackOut();
	void CancelScale();
	void ResetTool() { SetToolState(0); }

	bool IsIdle() const { return ToolState == 0; }
	bool IsChoosingReference() const { return ToolState == 1; }
	// Paused for typed input.
	bool IsTransforming() const { return ToolState == 2; }

	const std::shared_ptr<FBFTransformOperation>& GetTransformOperation() const { return TransformOperation; }
	UBFPolyLineData* GetLengthMeasureData() const { return LengthMeasureData; }

	// 0 idle, 1 origin set, 2 paused for typed input, 3 transforming.
	int32 ToolState = 0;

protected:
	std::shared_ptr<FBFTransformOperation> TransformOperation;
	// In the focused placeable's local space.
	FBFPlanePoint ReferencePoint;
	TObjectPtr<UBFPolyLineData> LengthMeasureData;
	TObjectPtr<UBFInferencePoint> InferencePoint;
};
