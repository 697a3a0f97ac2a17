// UBFPivotTransformTool: what the rotate and scale tools share: three clicks (the origin, a
// reference point, then the cursor transforms the selection until a click keeps it as one undo
// step), a measure whose typed value pauses and resumes the gesture, and the back-out that reverts
// the origin's step. The tools say how the cursor transforms the selection and keep their own
// measure. It is no reflected class of its own: each tool registers as a UBFTool, with the
// interface and the inference point.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFKeyPlanEffectingTool.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/Tools/BFTransformOperation.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class UBFInferencePoint;
class UBFPolyLineData;

class UBFPivotTransformTool : public UBFTool, public IBFKeyPlanEffectingTool
{
public:
	// Shows the tool as "Scale"; finishes at once without a selection.
	void StartUsingTool(const FBFCursorContext& Context) override;
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override
	{
		return bFocusIsLevel ? EBFSelectionPlaneMode::LevelBottom : EBFSelectionPlaneMode::Wysiwyg;
	}

	// Only while choosing the reference: it becomes anchor 2 and the transform starts.
	void SetReferencePoint(const FBFCursorContext& Context);
	virtual void UpdateReferencePoint(const FBFCursorContext& Context) { (void)Context; }
	virtual void SetToolState(int32 NewState) { ToolState = NewState; }
	// Pauses for typed input while transforming; resumes when paused.
	void ToggleMeasureInput();
	// Back to transforming after typed input: the last trace again.
	bool FinishTransform();
	void FinishIfTransforming();
	// Reverts the origin's step and goes back to idle.
	void BackOut();
	// The project back as the origin's step recorded it.
	void CancelGesture();
	void ResetTool() { SetToolState(0); }

	bool IsIdle() const { return ToolState == 0; }
	bool IsChoosingReference() const { return ToolState == 1; }
	// Paused for typed input.
	bool IsTransforming() const { return ToolState == 2; }

	const std::shared_ptr<FBFTransformOperation>& GetTransformOperation() const { return TransformOperation; }

	// 0 idle, 1 origin set, 2 paused for typed input, 3 transforming.
	int32 ToolState = 0;

protected:
	// Only while idle: the gesture starts at the cursor point, recorded as one undo step named by
	// the verb; a snapped point becomes anchor 1 when asked for. The selected keys it started with.
	std::optional<std::vector<FBFSelectionKey>> StartGesture(
		const FBFCursorContext& Context, bool bUseSnappedPoint, const char* EventName, std::string_view Verb);
	// The names a tool's steps run under.
	struct FStepNames
	{
		const char* Start;
		const char* Reference;
		const char* Cancel;
	};
	virtual FStepNames GetStepNames() const { return {"UBFPivotTransformTool::StartUsingTool", "", ""}; }
	// The cursor transforms the selection.
	virtual void ApplyTransform(const FBFCursorContext& Context) { (void)Context; }
	virtual UBFPolyLineData* GetMeasure() const { return nullptr; }
	// The state a back-out leaves: 0, stored as it is by default.
	virtual void EndBackOut() { ToolState = 0; }

	std::shared_ptr<FBFTransformOperation> TransformOperation;
	FBFPlanePoint ReferencePoint;
	TObjectPtr<UBFInferencePoint> InferencePoint;
};
