// UBFPartitionTool: draws a straight partition (deck, frame or wall, as its state sets it up) across
// the focused level's key plan. Hovering a line of the partition's kind (the host) starts the
// partition on it and runs it perpendicular to the host, towards the cursor's side, up to the next
// such line; two length widgets measure from the start to the nearest obstacles along the host.
// Dragging swings the partition about its start (an angle widget replaces the length widgets);
// a length typed into a widget moves the start along the host; releasing keeps the partition and
// the next hover makes a new preview.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Tools/BFAssemblyPlacingTool.h"
#include "Source/Brackenfold/Tools/BFBaseDragPlacementTool.h"
#include "Source/Brackenfold/Tools/BFMeasureInput.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"

#include <optional>
#include <vector>

class UBFBaseDataObject;
class UBFNodeData;
class UBFPolyLineData;
class UClass;

class UBFPartitionTool : public UBFBaseDragPlacementTool, public IBFAssemblyPlacingTool
{
	DECLARE_CLASS(UBFPartitionTool, UBFBaseDragPlacementTool)

public:
	using FOnPartitionCreated = TDelegate<void(UBFPolyLineData*)>;

	// Shows the tool as "Draw Partition Wall", stops hovering, and makes the first preview.
	void StartUsingTool(const FBFCursorContext& Context) override;
	// Takes the widgets down; a preview that was never placed goes with its undo step.
	void EndUsingTool() override;
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;
	// The host end nearer the start, measured from in whole length steps, while not dragging.
	std::optional<FBFSnapOrigin> GetPlanePointOverride(bool bFocusIsLevel) const override;
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override;
	std::vector<EBFVisibilityLayerName> GetEditableLayers() const override { return RelevantVisibilityLayers; }
	std::optional<EBFAssemblyType> GetAssemblyType() const override { return PartitionKind; }
	// The undo step and a new preview in the focused level's key plan; false while a preview exists
	// or without a focused level.
	bool CreateDragPreview() override;
	// The preview becomes a placed partition and the widgets go. A preview that never reached a
	// host (both ends still together) is not placed.
	void EndDrag() override;

	// "ToggleConstraintMode": the shorter length widget (the left one on a tie) takes the typing.
	void FocusShorterLength();
	// "Enter": the keyboard back to the viewport and the last trace again, with the typed lengths.
	void RefreshPartition();

	// The host nearest the point and where the partition starts on it; none without a host.
	struct FPartitionStart
	{
		FBFKeyedLineSegment Host;
		FVector2D Start = FVector2D(0.0, 0.0);
	};
	std::optional<FPartitionStart> FindPartitionStart(const FVector2D& Point) const;
	// Where the line from the start along the direction meets the nearest other line of the kind.
	std::optional<FVector2D> CastPartitionLine(const FVector2D& Start, const FBFKeyedLineSegment& Host, const FVector2D& Direction) const;
	// The preview follows the point (key plan space): along the host while hovering, about its start
	// while dragging.
	void MovePartitionPreview(const FVector2D& Point);

	// The kind of assembly partitioned; set by the state.
	std::optional<EBFAssemblyType> PartitionKind;
	// The state's own layer answer.
	std::vector<EBFVisibilityLayerName> RelevantVisibilityLayers;
	const UClass* PolylineRoleClass = nullptr;
	// The lines that host a partition or stop it.
	EBFPolylineAttributes CollisionAttributes = EBFPolylineAttributes::Unset;
	// Runs on every new preview polyline.
	FOnPartitionCreated OnPartitionCreatedFunc;
	// The cursor of the latest trace, for RefreshPartition.
	FBFCursorContext PartitionCursorContext;
	// Typed beside the left and right length widgets (the flag tells whether the value is read) and
	// the angle widget.
	FBFMeasureInput LeftLengthInput{false, 10000.0f};
	FBFMeasureInput RightLengthInput{false, 10000.0f};
	FBFMeasureInput AngleInput{false, 0.0f};
	// The host of the last hover; empty (both ends at the origin, no key) without one.
	FBFKeyedLineSegment HostSegment;
	FVector2D PartitionStart = FVector2D(0.0, 0.0);
	// Off, every search makes its spatial query anew and looks at every candidate: the reference the
	// kept queries and the remembered host vertices must agree with.
	bool bReuseSpatialQueries = true;
	// The unsnapped cursor of the latest trace (key plan space): its side of the host decides the
	// partition's direction while the snapped point lies on the host.
	std::optional<FVector2D> CursorSidePoint;

	UBFPolyLineData* GetLeftLengthWidget() const { return LeftLengthMeasureData; }
	UBFPolyLineData* GetRightLengthWidget() const { return RightLengthMeasureData; }
	UBFPolyLineData* GetAngleWidget() const { return AngleMeasureData; }

protected:
	TObjectPtr<UBFPolyLineData> LeftLengthMeasureData;
	TObjectPtr<UBFPolyLineData> RightLengthMeasureData;
	TObjectPtr<UBFPolyLineData> AngleMeasureData;

private:
	void CreatePartitionPreview();
	void UpdateLengthWidgets();
	void UpdateAngleWidget();
	void ClearLengthWidgets();
	void ClearAngleWidget();
	void HandleLeftLengthTyped();
	void HandleRightLengthTyped();
	// The typed value is read from the widget's role and kept; the other node moves to show it.
	void ApplyTypedLength(UBFPolyLineData* Widget, FBFMeasureInput& Input, size_t FixedNode);
	// The obstacle nearest the start on either side of the partition line along the host, else the
	// host's end on that side.
	struct FObstacles
	{
		FVector2D Left;
		FVector2D Right;
	};
	FObstacles FindObstacles(const FBFKeyedLineSegment& Host, const FVector2D& Start, const FVector2D& Direction) const;
	// The vertices of the partition's kind standing on the host line from A to B, in query order. They
	// are remembered for as long as the kept level query lives, so that each move along the same host
	// does not gather them again.
	const std::vector<FVector2D>& GetHostVertices(const FVector2D& A, const FVector2D& B) const;
	// The partition line being cast: from the start along the unit direction, off its host.
	struct FPartitionRay
	{
		FVector2D Start;
		FVector2D Unit;
		const FBFKeyedLineSegment* Host = nullptr;
	};
	struct FCrossing
	{
		double Distance = 0.0;
		FVector2D Point = FVector2D(0.0, 0.0);
	};
	// Where the ray meets the segment's line, with the segment's distance from the start; none for
	// the host itself and for segments (nearly) parallel to the ray.
	static std::optional<FCrossing> CrossSegment(const FPartitionRay& Ray, const UBFBaseDataObject* Owner, const UBFNodeData* First, const UBFNodeData* Second);
	// The crossing of the candidate segment nearest the start (the first of equals in query order).
	std::optional<FVector2D> FindNearestCrossing(const FPartitionRay& Ray, const FBFSpatialCacheQuery& Candidates) const;
	// The same answer, looking up only the nodes of the segments that can be nearest; none (outer)
	// when the cache's positions do not match the nodes'.
	std::optional<std::optional<FVector2D>> FindNearestCrossingPruned(const FPartitionRay& Ray, const std::vector<FBFSpatialCacheElement>& Elements) const;
	UBFPolyLineData* CreateLengthWidget(const char* Name, void (UBFPartitionTool::*OnTyped)());
	UBFPolyLineData* GetPreviewPolyline() const;
	// The spatial query over the focused level's own lines. It is kept while only the tool's preview
	// and widgets change, so that following the cursor does not rebuild the key plan's spatial cache
	// on every move; any other polyline or node change, and a placement, make it anew.
	FBFSpatialCacheQuery GetLevelQuery() const;
	void HandleChangePublished(UBFBaseDataObject* Object, uint16 Flags);
	bool IsOwnGeometry(const UBFBaseDataObject* Object) const;
	void ForgetLevelQuery();

	struct FHostVertices
	{
		FVector2D A;
		FVector2D B;
		// The preview left out of the query.
		FGuid Excluded;
		std::vector<FVector2D> Vertices;
	};
	mutable std::optional<FBFSpatialCacheQuery> LevelQuery;
	mutable std::optional<FHostVertices> HostVertices;
	// While a widget is made: its changes leave the kept query alone, as a made widget's do (widgets
	// carry none of the attributes the queries look for).
	bool bMakingWidget = false;
};
