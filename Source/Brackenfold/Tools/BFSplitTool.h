// UBFSplitTool: cuts a polyline at the cursor's point on a segment (or at a length typed into one
// of the two measures of the segment's halves) or at a hovered node. An open polyline becomes two
// that meet at the cut, a closed one an open one that starts and ends there; each cut is one undo
// step. The split state forwards the clicks and keys.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFNodeEditMechanics.h"
#include "Source/Brackenfold/Tools/BFTool.h"

#include <vector>

class UBFPolyLineData;

class UBFSplitTool : public UBFTool, public IBFNodeEditActions
{
	DECLARE_CLASS(UBFSplitTool, UBFTool)

public:
	void StartUsingTool(const FBFCursorContext& Context) override;
	void EndUsingTool() override;
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;
	std::optional<FBFSnapOrigin> GetPlanePointOverride(bool bFocusIsLevel) const override;

	// The click: a cut at the cursor or at the node; the resulting polylines flash.
	void CommitEdit() { Mechanics.CommitEdit(); }
	// Enter: a cut at the typed length, without flashing.
	void CommitTypedLength() { Mechanics.CommitTypedLength(); }
	void ToggleLengthInput() { Mechanics.ToggleLengthInput(); }
	void BackOut();

	// The polylines after the cut at the point's projection onto the target segment; empty, with
	// nothing changed, for a read-only polyline or a closed one its role keeps closed.
	std::vector<UBFPolyLineData*> SplitAtPoint(const FBFPointEditTarget& Target, const FVector2D& Point);
	// The polylines after the cut at the target node; empty, with nothing changed, also at an
	// open polyline's end.
	std::vector<UBFPolyLineData*> SplitAtExistingNode(const FBFPointEditTarget& Target);

	// IBFNodeEditActions
	void CommitTarget(const FBFPointEditTarget& Target, const FVector2D& Point) override;
	void CommitTypedPoint(const FVector2D& Point) override;
	// For a closed polyline, the segment that will end the opened polyline.
	void ShowNodePreview(const FBFSelectionKey& Key) override;

	TObjectPtr<UBFPolyLineData> PrevLengthMeasureData;
	TObjectPtr<UBFPolyLineData> NextLengthMeasureData;
	FBFNodeEditMechanics Mechanics{*this, *this, Variant, PrevLengthMeasureData, NextLengthMeasureData};

private:
	// An open polyline's copy beside it in its container, with its own id and nodes.
	UBFPolyLineData* CopyBeside(UBFPolyLineData* Polyline, const FBFSelectionKey& Key);

	static const FBFNodeEditVariant Variant;
};
