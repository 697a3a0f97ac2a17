// UBFRotateTool: turns the selection about an origin in three clicks: the origin, a reference point
// that fixes the zero direction, then the cursor turns the selection until a click keeps it as one
// undo step. An angle may be typed into the angle measure instead.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFKeyPlanEffectingTool.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/Tools/BFTransformOperation.h"

#include <memory>
#include <optional>

class UBFInferencePoint;
class UBFPolyLineData;

class UBFRotateTool : public UBFTool, public IBFKeyPlanEffectingTool
{
	DECLARE_CLASS(UBFRotateTool, UBFTool)

public:
	// Shows the tool as "Scale" (the same text as the scale tool); finishes at once without a
	// selection.
	void StartUsingTool(const FBFCursorContext& Context) override;
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override
	{
		return bFocusIsLevel ? EBFSelectionPlaneMode::LevelBottom : EBFSelectionPlaneMode::Wysiwyg;
	}

	// Only while idle: the gesture starts at the cursor point, recorded as one undo step; a snapped
	// point becomes anchor 1 when asked for.
	void SetRotationOrigin(const FBFCursorContext& Context, bool bUseSnappedPoint);
	void SetReferencePoint(const FBFCursorContext& Context);
	void UpdateReferencePoint(const FBFCursorContext& Context);
	void SetToolState(int32 NewState);
	void PerformRotation(const FBFCursorContext& Context);
	void ToggleAngleInput();
	// Back to transforming after typed input: the last trace again.
	bool FinishTransform();
	void FinishIfTransforming();
	void BackOut();
	void CancelRotate();
	void ResetTool() { SetToolState(0); }

	bool IsIdle() const { return ToolState == 0; }
	bool IsChoosingReference() const { return ToolState == 1; }
	// Paused for typed input.
	bool IsTransforming() const { return ToolState == 2; }

	const std::shared_ptr<FBFTransformOperation>& GetTransformOperation() const { return TransformOperation; }
	UBFPolyLineData* GetAngleMeasureData() const { return AngleMeasureData; }

	// 0 idle, 1 origin set, 2 paused for typed input, 3 transforming.
	int32 ToolState = 0;

protected:
	std::shared_ptr<FBFTransformOperation> TransformOperation;
	FBFPlanePoint ReferencePoint;
	std::optional<FVector2D> HeadingDirection;
	TObjectPtr<UBFPolyLineData> AngleMeasureData;
	TObjectPtr<UBFInferencePoint> InferencePoint;
};
