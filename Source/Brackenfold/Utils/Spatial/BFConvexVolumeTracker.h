// FBFConvexVolumeTracker: how a volume that changes step by step (a marquee being dragged) covers
// each element of a spatial cache query, kept from one volume to the next. Each step reports the
// elements whose cover changed and visits only the cells that may hold one: a cell that lies well
// inside (or well outside) both the last volume and the new one keeps every cover it holds, and a
// cell that moved wholly inside or outside changes all of its elements at once. After each step
// every element's cover is what the query's ForEachInConvexVolume gives for the new volume, with
// the same tree and the same tests.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/ConvexVolume.h"
#include "Platform/Core/Math/GenericOctree.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/FunctionRef.h"
#include "Source/Brackenfold/Utils/Spatial/BFConvexVolumeCover.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheElement.h"

#include <memory>
#include <vector>

class FBFSpatialCacheQuery;

class FBFConvexVolumeTracker
{
public:
	using FChanged = TFunctionRef<void(int32 Element, EBFVolumeCover Before, EBFVolumeCover After)>;

	FBFConvexVolumeTracker() = default;
	// The query's passing elements, numbered in walk order, all uncovered; the tracker keeps the
	// query's tree alive.
	explicit FBFConvexVolumeTracker(const FBFSpatialCacheQuery& Query);

	// Brings every element to its cover by the volume (bKeepWhole as ForEachInConvexVolume takes
	// it), calling Changed for each element whose cover changed, in element order.
	void Update(const FConvexVolume& Volume, bool bKeepWhole, FChanged Changed);

	int32 Num() const { return static_cast<int32>(Covers.size()); }
	EBFVolumeCover GetCover(int32 Element) const { return Covers[static_cast<size_t>(Element)]; }
	// The element as the tree holds it.
	const FBFSpatialCacheElement& GetElement(int32 Element) const { return *Stored[static_cast<size_t>(Element)]; }
	// The element as ForEachInConvexVolume keeps it under that cover (not None).
	FBFSpatialCacheElement GetKept(int32 Element, EBFVolumeCover Cover) const;

private:
	// Where a cell lies against a volume, with a margin far beyond rounding.
	enum class ERegion : uint8
	{
		Inside,
		Outside,
		Across,
	};
	struct FCell
	{
		FVector Center;
		FVector Extent;
		int32 FirstElement = 0;
		// The end of the cell's own elements, and of its subtree's elements and cells.
		int32 OwnElementsEnd = 0;
		int32 SubtreeElementsEnd = 0;
		int32 SubtreeEnd = 0;
	};
	struct FGeometry
	{
		FVector2f Start;
		FVector2f End;
		float Elevation = 0.0f;
	};

	static ERegion Locate(const FConvexVolume& Volume, const FCell& Cell);
	void SetRange(int32 First, int32 End, EBFVolumeCover Cover, FChanged Changed);
	void Set(int32 Element, EBFVolumeCover Cover, FChanged Changed);

	std::shared_ptr<const FBFSpatialCacheElementTree> Tree;
	std::vector<FCell> Cells;
	std::vector<FGeometry> Geometry;
	std::vector<const FBFSpatialCacheElement*> Stored;
	std::vector<EBFVolumeCover> Covers;
	FConvexVolume Previous;
	bool bHasPrevious = false;
};
