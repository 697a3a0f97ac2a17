// UBFPointEditTool: inserts a node into a polyline's segment where the cursor is (or at a length
// typed into one of the two measures of the segment's halves) and removes a hovered node; each
// edit is one undo step. The point edit state forwards the clicks and keys.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFNodeEditMechanics.h"
#include "Source/Brackenfold/Tools/BFTool.h"

class UBFPolyLineData;

class UBFPointEditTool : public UBFTool, public IBFNodeEditActions
{
	DECLARE_CLASS(UBFPointEditTool, UBFTool)

public:
	void StartUsingTool(const FBFCursorContext& Context) override;
	void EndUsingTool() override;
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;
	// The fixed end of the shorter half of the previewed segment, measured from in length steps.
	std::optional<FBFSnapOrigin> GetPlanePointOverride(bool bFocusIsLevel) const override;

	// The click: insert at the cursor or remove the node.
	void CommitEdit() { Mechanics.CommitEdit(); }
	// Enter: insert at the typed length.
	void CommitTypedLength() { Mechanics.CommitTypedLength(); }
	// ToggleConstraintMode: type into the shorter measure, or stop typing.
	void ToggleLengthInput() { Mechanics.ToggleLengthInput(); }
	void BackOut();

	// A node on the resolved segment at the point's projection, as one undo step; nothing when
	// the resolved target is no segment.
	void InsertNodeAt(const FVector2D& Point);
	// The resolved node taken out, as one undo step.
	void RemoveNodeAt();

	// IBFNodeEditActions
	void CommitTarget(const FBFPointEditTarget& Target, const FVector2D& Point) override;
	void CommitTypedPoint(const FVector2D& Point) override { InsertNodeAt(Point); }
	// The polyline's outline without the node.
	void ShowNodePreview(const FBFSelectionKey& Key) override;

	TObjectPtr<UBFPolyLineData> PrevLengthMeasureData;
	TObjectPtr<UBFPolyLineData> NextLengthMeasureData;
	FBFNodeEditMechanics Mechanics{*this, *this, Variant, PrevLengthMeasureData, NextLengthMeasureData};

private:
	static const FBFNodeEditVariant Variant;
};
