// FBFSpatialCacheQuery: a fluent query over the elements of a spatial cache. Every filter leaves
// its query untouched and returns a new one, so filters chain: make the query for an object,
// narrow it, then Execute it into result records. A query shares its element tree and the
// cache's spatial graph, which are never changed, so it stays valid after the cache is rebuilt
// and goes on seeing the elements it was made from.
//
// Points given to NearPointWithin, InBounds/InBox, NearestToPoint and ExcludeKeysNearPoint are in
// the space of the queried object and are carried by Placement into the cache's space; the
// points and directions of CrossingSegment, AtAngleTo, ParallelTo and NotParallelTo are used as
// they are. The orientation flag (bOrient) of the box searches turns a returned segment that
// leaves the searched box so that its end inside the box comes last.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box.h"
#include "Platform/Core/Math/ConvexVolume.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/FunctionRef.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheElement.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialElementFilter.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include <memory>
#include <optional>
#include <vector>

class UBFProjectData;
class UObject;
struct FBFSelectionIdKey;

class FBFSpatialCacheQuery
{
public:
	// An empty query.
	FBFSpatialCacheQuery();
	// A query over a cache's elements for an object of its graph; Placement is the object's
	// transform in the graph (the identity when the graph does not hold it).
	FBFSpatialCacheQuery(std::shared_ptr<const FBFSpatialGraph> InSource, const UObject* Object,
		std::shared_ptr<const FBFSpatialCacheElementTree> InElements);

	// A query with the source's graph and placement over a new tree of exactly these elements:
	// a cube centred on their box with the box's largest half-extent as its half-size.
	static FBFSpatialCacheQuery FromElements(
		const FBFSpatialCacheQuery& SourceQuery, const std::vector<FBFSpatialCacheElement>& InElements);

	// --- Attribute, owner and elevation filters ---
	FBFSpatialCacheQuery WithAttributes(uint64 Mask) const;
	FBFSpatialCacheQuery WithoutAttributes(uint64 Mask) const;
	FBFSpatialCacheQuery ExcludeReadOnly() const;
	// Elements carrying a bit of the visible layers' attribute mask.
	FBFSpatialCacheQuery VisibleIn(uint64 VisibleAttributeMask) const;
	// Drops the keyed object's elements (an invalid key drops nothing).
	FBFSpatialCacheQuery ExcludingObject(const FBFDataObjectKey& Key) const;
	// Drops the keyed segment: the key's object with its two nodes in either order.
	FBFSpatialCacheQuery ExcludingSegment(const FBFSelectionIdKey& Key) const;
	// The elements whose owner chain in the cache's graph holds the object.
	FBFSpatialCacheQuery OwnedBy(const UObject* Object) const;
	// The elements of open polylines; elements whose polyline is gone are dropped.
	FBFSpatialCacheQuery OnOpenPolylines(const UBFProjectData* Project) const;
	FBFSpatialCacheQuery OpenPolylinesOnly(const UBFProjectData* Project) const { return OnOpenPolylines(Project); }
	// The elements that touch the first or the last node of their polyline; elements whose
	// polyline is gone are dropped.
	FBFSpatialCacheQuery AtPolylineEnds(const UBFProjectData* Project) const;
	FBFSpatialCacheQuery PolylineEndSegments(const UBFProjectData* Project) const { return AtPolylineEnds(Project); }
	// The elements whose height lies within 5 + 1e-4 of the placement's elevation.
	FBFSpatialCacheQuery AtPlacementElevation() const;

	// --- Direction filters (every element is visited) ---
	FBFSpatialCacheQuery AtAngleTo(const FVector2D& LineStart, const FVector2D& LineEnd, float AngleDegrees) const;
	FBFSpatialCacheQuery ParallelTo(const FVector2D& LineStart, const FVector2D& LineEnd) const
	{
		return AtAngleTo(LineStart, LineEnd, 0.0f);
	}
	FBFSpatialCacheQuery NotParallelTo(const FVector2D& Direction) const;

	// --- Region filters ---
	// The elements that cross segment AB, or with a tolerance other than 0 pass within it.
	FBFSpatialCacheQuery CrossingSegment(const FVector2D& A, const FVector2D& B, float Tolerance) const;
	FBFSpatialCacheQuery InRect(const FVector2D& A, const FVector2D& B, float Tolerance = 1.0f) const
	{
		return CrossingSegment(A, B, Tolerance);
	}
	// CrossingSegment from S along D across the whole tree, with the tolerance 1.
	FBFSpatialCacheQuery AlongRay(const FVector2D& Start, const FVector2D& Direction) const;
	// The elements nearer than Distance to the point (3D, at the element's height); the point's
	// Z is carried by Placement like X and Y.
	FBFSpatialCacheQuery NearPointWithin(const FVector& Point, float Distance, bool bOrient) const;
	FBFSpatialCacheQuery NearPointWithin(const FVector2D& Point, float Distance, bool bOrient) const
	{
		return NearPointWithin(FVector(Point.X, Point.Y, 0.0), Distance, bOrient);
	}
	FBFSpatialCacheQuery WithinDistanceOfPoint(const FVector& Point, float Distance, bool bOrient = false) const
	{
		return NearPointWithin(Point, Distance, bOrient);
	}
	// The elements whose boxes meet the segment's box grown by the distance.
	FBFSpatialCacheQuery WithinDistanceOfSegment(const FVector2D& A, const FVector2D& B, float Distance, bool bOrient = false) const;
	// The elements whose boxes meet the box from (Min, -HalfHeight) to (Max, +HalfHeight).
	FBFSpatialCacheQuery InBounds(const FVector2D& Min, const FVector2D& Max, float HalfHeight, bool bOrient) const;
	FBFSpatialCacheQuery InBox(const FBox& Box, bool bOrient = false) const;
	// The elements that meet the volume; without bKeepWhole a segment the volume cuts is kept as a
	// point element at its own end inside the volume (the start when that is inside), and dropped
	// when neither of its ends is inside.
	FBFSpatialCacheQuery InConvexVolume(const FConvexVolume& Volume, bool bKeepWhole) const;
	// What InConvexVolume keeps, in the same order, without building a tree: each passing element of
	// the query's tree that meets the volume (Stored, which lives as long as the tree) with the element
	// it is kept as (Stored itself, or the point at its inside end).
	void ForEachInConvexVolume(const FConvexVolume& Volume, bool bKeepWhole,
		TFunctionRef<void(const FBFSpatialCacheElement& Stored, const FBFSpatialCacheElement& Kept)> Visit) const;
	// Every cell of the query's tree in the order the searches walk them (depth first, a cell before
	// its children): EnterCell gets the bounds a search tests before entering it (the root's own
	// bounds for the root, which every search enters) and its depth, then Visit each passing element
	// it holds. Elements live as long as the tree.
	void WalkCells(TFunctionRef<void(const FBoxCenterAndExtent& LooseBounds, int32 Depth)> EnterCell,
		TFunctionRef<void(const FBFSpatialCacheElement& Element)> Visit) const;
	// The elements of the smallest doubling cube around the point that holds any; Limit (0 or
	// less for none) caps the half-size.
	FBFSpatialCacheQuery NearestToPoint(const FVector2D& Point, int32 Limit, int32 InitialSize) const;
	// The elements whose selection key has no element within the distance of the point.
	FBFSpatialCacheQuery ExcludeKeysNearPoint(const FVector2D& Point, float Distance, bool bOrient) const;
	FBFSpatialCacheQuery ExcludeKeysAtPoint(const FVector2D& Point) const { return ExcludeKeysNearPoint(Point, 1.0f, false); }

	// One record per element, in tree order: the nodes looked up in the context object's
	// project. With a limit of 1 or more, the walk stops before the next cell once the set
	// holds that many records.
	FBFSpatialCacheResultSet Execute(const UObject* Context, int32 Limit) const;
	// One record per given element, in their order, as Execute makes it (the query's filters are not
	// applied again).
	FBFSpatialCacheResultSet ExecuteElements(const UObject* Context, const std::vector<FBFSpatialCacheElement>& InElements) const;
	// The record of the element nearest to the point among NearestToPoint's; none when empty.
	std::optional<FBFSpatialCacheResult> FindNearestToPoint(
		const UObject* Context, const FVector2D& Point, int32 Limit, int32 InitialSize) const;

	// The elements of the query, in tree order.
	std::vector<FBFSpatialCacheElement> GetElements() const;
	int32 Num() const;
	bool IsEmpty() const { return Num() == 0; }
	// The 2D bounds of the element tree's root cell.
	FBox2D GetBounds2D() const;

	const std::shared_ptr<const FBFSpatialGraph>& GetSource() const { return Source; }
	const std::shared_ptr<const FBFSpatialCacheElementTree>& GetElementTree() const { return Elements; }
	const FTransform& GetPlacement() const { return Placement; }
	void SetPlacement(const FTransform& InPlacement) { Placement = InPlacement; }

private:
	template <typename FuncType> void ForEachElement(FuncType&& Func) const;
	template <typename FuncType> void ForEachElementInBox(const FBoxCenterAndExtent& Box, FuncType&& Func) const;
	FBFSpatialCacheQuery WithFilter(const FBFSpatialElementFilter& Filter) const;
	FBFSpatialCacheQuery Empty() const;
	// The passing elements that meet the box, turned by the orientation flag.
	std::vector<FBFSpatialCacheElement> CollectInBox(const FBoxCenterAndExtent& Box, bool bOrient) const;
	FVector ToCacheSpace(const FVector& Point) const { return Placement.TransformPosition(Point); }

	std::shared_ptr<const FBFSpatialGraph> Source;
	std::shared_ptr<const FBFSpatialCacheElementTree> Elements;
	FTransform Placement;
	FBFSpatialElementFilter Pending;
};
