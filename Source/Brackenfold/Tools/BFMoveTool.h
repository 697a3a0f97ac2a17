// UBFMoveTool: moves the selection from an origin click to the cursor, with snapping, an axis lock
// and an optional typed distance, as one undo step. While moving it can extrude the selected edges
// out of their outlines, or leave copies of the selected polylines where they started.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Keys/BFNodeOffset.h"
#include "Source/Brackenfold/Tools/BFKeyPlanEffectingTool.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/Tools/BFTransformOperation.h"

#include <memory>
#include <vector>

class UBFFocusableDataObject;
class UBFPolyLineData;

class UBFMoveTool : public UBFTool, public IBFKeyPlanEffectingTool
{
	DECLARE_CLASS(UBFMoveTool, UBFTool)

public:
	// Shows the tool as "Translate" and keeps duplicates of the selected polylines.
	void StartUsingTool(const FBFCursorContext& Context) override;
	void EndUsingTool() override;
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;
	bool CanInferFromNode(const UBFNodeData* Node) const override;
	std::optional<FBFSnapOrigin> GetPlanePointOverride(bool bFocusIsLevel) const override;
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override;
	float GetCustomPlaneHeight() const override { return OriginPlaneHeight; }

	// Only while idle: the move starts at the context's effective point, recorded as one undo step.
	void SetMoveOrigin(const FBFCursorContext& Context);
	void SetToolState(int32 NewState);
	// Back to moving after typed input: the last trace again, so a typed distance applies.
	bool StartMove();
	void StartIfAwaiting();
	bool IsAwaitingStart() const { return ToolState == 1; }
	bool IsIdle() const { return ToolState == 0; }
	// Moving: the length overlay takes the keyboard; awaiting: back to moving.
	void ToggleLengthInput();
	void ToggleAxisLock();
	void ToggleExtrudeMode();
	// With MoveWithCopy: copies of the selected polylines stay where they started, or go again.
	void ToggleCopy();
	// Everything back where it was, with no undo step left.
	void BackOut();
	void CancelMove();
	void ClearMeasureWidgets();
	// Ends the move and keeps it.
	void ResetTool() { SetToolState(0); }
	// After an extrusion: the folded-edge clean-up of each polyline that selected keys name, with
	// its keys, polylines in the order they first appear; whether any node went.
	bool CleanUpFoldedEdges();

	const std::shared_ptr<FBFTransformOperation>& GetTransformOperation() const { return TransformOperation; }
	UBFPolyLineData* GetLengthMeasureData() const { return LengthMeasureData; }
	const std::vector<TObjectPtr<UBFPolyLineData>>& GetCopies() const { return Copies; }

	bool bExtrudeMode = false;
	bool bExtrudeApplied = false;
	// 0 idle, 1 awaiting the start (typed input), 2 moving.
	int32 ToolState = 0;

protected:
	void BackupSelectedPolylines();
	void SyncExtrudeMode();
	void RestoreSelectedPolylinesFromBackup();
	void ExtrudeSelectedEdges();
	void CreateLengthMeasure();
	void ReplayLastTrace();

	std::vector<TObjectPtr<UBFPolyLineData>> InitialStateBackupForExtrusionOrCopy;
	TObjectPtr<UObject> InitialObjectOuterBackupForCopy;
	std::vector<TObjectPtr<UBFPolyLineData>> Copies;
	FBFNodeOffset FirstNodeOffset;
	FBFNodeOffset SecondNodeOffset;
	std::shared_ptr<FBFTransformOperation> TransformOperation;
	FBFCursorContext OriginContext;
	float OriginPlaneHeight = 0.0f;
	TObjectPtr<UBFPolyLineData> LengthMeasureData;

private:
	// Where each backup's copy goes: the outer and the owner of the polyline it was taken from.
	struct FCopyDestination
	{
		TWeakObjectPtr<UObject> Outer;
		TWeakObjectPtr<UBFFocusableDataObject> Owner;
	};
	std::vector<FCopyDestination> CopyDestinations;
};
