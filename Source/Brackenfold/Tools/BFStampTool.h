// UBFStampTool: places copies of a footprint (a closed outline its owner supplies) into the key
// plan of the focused level. The stamp follows the cursor, lies flat against the nearest edge of
// like-kind geometry, slides into corners, turns by quarter turns or with the mouse, drags out into
// a rectangular array, and takes a typed width and depth. Every placed stamp is a polyline of the
// key plan. What a stamp means is the owner's business: its state binds the callbacks that create,
// remove, validate and describe stamps.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Enums/BFOverlayType.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Tools/BFBaseDragPlacementTool.h"
#include "Source/Brackenfold/Tools/BFKeyPlanEffectingTool.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"

#include <limits>
#include <optional>
#include <vector>

class UBFNodeData;
class UBFPolyLineData;

class UBFStampTool : public UBFBaseDragPlacementTool, public IBFKeyPlanEffectingTool
{
	DECLARE_CLASS(UBFStampTool, UBFBaseDragPlacementTool)

public:
	using FPoints = std::vector<FVector2D>;
	using FNodes = std::vector<TObjectPtr<UBFNodeData>>;

	// Shows "Stamp" and works in the focused level's key plan; finishes at once without a building
	// placement and level key plan, when the owner refuses, or when the footprint cannot be stamped.
	void StartUsingTool(const FBFCursorContext& Context) override;
	// Removes a preview that was never placed (with its undo step) and the invalid outline.
	void EndUsingTool() override;
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override;
	// The layer callback's answer; none while it is unbound.
	std::vector<EBFVisibilityLayerName> GetEditableLayers() const override
	{
		return GetVisibilityLayersFunc.IsBound() ? GetVisibilityLayersFunc.Execute() : std::vector<EBFVisibilityLayerName>();
	}
	// During size input it rolls the input back and the tool stays; otherwise the preview goes and
	// the tool finishes.
	void BackOut() override;
	// A new preview from the footprint in the focused level's key plan, kept out of snapping.
	bool CreateDragPreview() override;
	// Places the preview: the owner hears of it, the preview becomes plain geometry.
	void EndDrag() override;

	// Tab: the next quarter turn (edge mode), or between mouse and fixed rotation.
	void ChangeStampAlignment();
	// Enter: from edge mode to the fixed rotation of the moment, back to edge mode otherwise.
	void ChangeStampMode();
	// Starts the width and depth input (a dimension polyline over the stamp) and gives it UI focus.
	void ConstrainStampSize();
	// The page confirmed the typed width and depth: they become the footprint.
	void ConfirmStampConstraints();
	// The page dropped the input: the footprint from before it comes back.
	void RollbackStampConstraints();

	// Follows the cursor; forced, it runs even at the same point and during size input.
	void UpdateStamp(const FBFCursorContext& Context, bool bForce);
	// The placed footprint for the current alignment and anchor; whether it may be placed.
	bool ComputeStampPolygon(FPoints& OutPlaced);
	bool IsStampPlacementValid(const FPoints& Points) const;
	// The footprint becomes the rectangle of the width and depth.
	void SetStampDimensions(float Depth, float Width);
	// The key plan of StampKeyPlanRef; null when the key is empty or no longer registered.
	UBFKeyPlanData* ResolveStampKeyPlan() const;
	// The dimension polyline of the size input; null outside it.
	UBFPolyLineData* GetStampDimensionsData() const { return CurrentStampDimensionsData.Get(); }
	// The polyline preview; null without one.
	UBFPolyLineData* GetPreviewPolyline() const;
	// Whether the owner's footprint can be stamped: three or more finite points spanning a box
	// with width and depth, no more than MaxFootprintExtent across.
	static bool IsUsableFootprint(const FPoints& Points);

	static constexpr double MaxFootprintExtent = 1.0e6;
	// The point turned about the origin, counter-clockwise for positive degrees.
	static FVector2D RotateByDegrees(const FVector2D& Point, double Degrees);
	// The box of the points; an empty box for none.
	static FBox2D BoundsOf(const FPoints& Points);

	// The owner's callbacks; each may stay unbound.
	TDelegate<UBFPolyLineData*(const FPoints&, UBFKeyPlanData*)> CreateStampFunc;
	TDelegate<void(UBFPolyLineData*)> RemoveStampFunc;
	TDelegate<EBFPolylineAttributes()> GetCollisionAttributesFunc;
	TDelegate<FPoints()> GetStampPointsFunc;
	TDelegate<std::vector<EBFVisibilityLayerName>()> GetVisibilityLayersFunc;
	TDelegate<bool(UBFStampTool*)> CanStampFunc;
	TDelegate<void(UBFPolyLineData*, UBFKeyPlanData*)> OnStampPlacedFunc;
	TDelegate<void(UBFStampTool*)> OnDragReleasedFunc;
	TDelegate<void(const FNodes&, UBFKeyPlanData*)> OnStampMovedFunc;
	TDelegate<void(UBFPolyLineData*, UBFKeyPlanData*)> OnArrayStampCreatedFunc;
	TDelegate<bool(UBFBaseDataObject*, const FVector2D&)> SkipArrayFunc;
	TDelegate<FVector2D()> GetStampDirectionFunc;
	TDelegate<bool(const FPoints&)> IsValidPlacementFunc;
	TDelegate<void(const FPoints&)> SetStampPointsFunc;

	FBFDataObjectKey StampKeyPlanRef;
	// 0 edge-aligned, 1 rotated with the mouse, 2 fixed rotation.
	uint8 StampMode = 0;
	FVector2D StampAnchor = FVector2D(0.0, 0.0);
	// Degrees, from the nearest edge.
	float StampRotation = 0.0f;
	uint8 QuarterTurns = 0;
	bool bEdgeFound = false;
	FBFKeyedLineSegment NearestEdge;
	FVector2D EdgeProjection = FVector2D(0.0, 0.0);
	float EdgeDistance = 0.0f;
	FVector2D CornerPoint = FVector2D(0.0, 0.0);
	float CornerDistance = std::numeric_limits<float>::max();
	bool bCornerOnOtherSide = false;
	bool bHasDragAngle = false;
	// Degrees: the mouse angle of mode 1, the frozen angle of mode 2.
	float DragAngle = 0.0f;
	bool bHasPreviousAngle = true;
	// Degrees in [0, 360): the final angle of the previous update.
	int32 PreviousAngle = 0;
	bool bArrayActive = false;
	// The dragged stamp's points in the array's frame, relative to ArrayOrigin.
	FPoints ArrayLocalPoints;
	FVector2D ArrayOrigin = FVector2D(0.0, 0.0);
	float ArrayAngle = 0.0f;
	FVector2D ArrayCellSize = FVector2D(0.0, 0.0);
	TMap<FIntPoint, TObjectPtr<UBFPolyLineData>> ArrayCells;
	// Off, every search makes its spatial query anew over a rebuilt cache: the reference the kept
	// query, with the array copies it passes over, must agree with.
	bool bReuseSpatialQueries = true;

protected:
	FPoints GetStampPoints() const;
	EBFPolylineAttributes GetCollisionAttributes() const;
	bool IsTopOfLevel() const;
	float GetLikeKindSnapBias() const;
	// The edge nearest the point: like-kind unless an other-kind edge is nearer by the bias.
	bool FindNearestEdge(const FVector2D& Point, FBFKeyedLineSegment& OutEdge) const;
	// Edge, projection, corner and rotation from the point, as the mode asks.
	void AlignStamp(const FVector2D& Point);
	void FindCorner(bool bSide);
	// The array cells the drag marquee covers are filled, those it left emptied; false to skip the
	// update.
	bool UpdateStampArray(UBFPolyLineData* Preview, const FVector2D& Point);
	void MoveStampObject(const FPoints& Points);
	// Removes the preview through the owner; its undo step goes too when it is still the newest.
	void RemovePreview();
	// The footprint is replaced and the stamp follows at once.
	void ReplaceStampPoints(const FPoints& Points);
	// Gives a new stamp polyline the drawing order of new polylines and keeps it out of snapping.
	void AdoptStampPolyline(UBFPolyLineData* Polyline) const;
	// The spatial query over the stamp's key plan, without the preview. It is kept while only the
	// preview changes, so that following the cursor does not rebuild the key plan's spatial cache on
	// every move; any other polyline or node change, and a placement, make it anew.
	FBFSpatialCacheQuery GetKeyPlanQuery() const;
	// The kept query even when array copies were made or removed since it was made; its answers
	// for those copies are stale, and the placement check takes the live copies instead.
	FBFSpatialCacheQuery GetKeyPlanQueryBesideCopies() const;
	void DropKeyPlanQuery() const;
	bool IsOwnGeometry(const UBFBaseDataObject* Object) const;
	bool IsCopyBesideQuery(const FGuid& Id) const;
	// The live copies' segments that the key plan's query would give for the collision attributes.
	void AppendCopySegments(uint64 Mask, std::vector<std::pair<FVector2D, FVector2D>>& OutSegments) const;
	// The owner's callbacks for array copies; a made or removed copy leaves the kept query in place.
	UBFPolyLineData* MakeArrayCopy(const FPoints& Points, UBFKeyPlanData* KeyPlan);
	void RemoveArrayCopy(UBFPolyLineData* Copy);
	// The changes heard while the owner made or removed the copy drop the kept query unless they
	// are the copy's own.
	void SettleCopyChanges(UBFPolyLineData* Copy);
	void HandleChangePublished(UBFBaseDataObject* Object, uint16 Flags);
	// The tools manager's overlay type replaced by the points.
	void ReplaceOverlay(EBFOverlayType Type, const FPoints& Points, bool bClosed) const;

	FPoints PreviousStampPositions;
	TObjectPtr<UBFPolyLineData> CurrentStampDimensionsData;
	mutable std::optional<FBFSpatialCacheQuery> KeyPlanQuery;
	// Array copies made or removed while the kept query lived.
	mutable std::vector<TWeakObjectPtr<UBFPolyLineData>> CopiesBesideQuery;
	mutable std::vector<FGuid> CopyIdsBesideQuery;
	bool bChangingCopy = false;
	std::vector<TWeakObjectPtr<UBFBaseDataObject>> ChangesWhileCopying;
};
