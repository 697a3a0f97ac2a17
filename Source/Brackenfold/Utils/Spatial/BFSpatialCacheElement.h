// FBFSpatialCacheElement: one straight segment of a data object's plan outline (or a single point)
// as the spatial cache files it: the ids of its owner and end nodes, the owner's attribute flags,
// the placement it was gathered under and its end points in world plan coordinates. Copied by value.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/GenericOctree.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector2D.h"

class UClass;

struct FBFSpatialCacheElement
{
	// Half the height of an element's box around its elevation.
	static constexpr float HalfHeight = 5.0f;

	FGuid ObjectId;
	FGuid StartNodeId;
	FGuid EndNodeId;
	uint64 Attributes = 0;
	const UClass* ObjectClass = nullptr;
	FTransform Transform;
	int32 PlacementIndex = -1;
	// The first entry of the element's owner chain in the cache's spatial graph (-1 for none).
	int32 OwnerIndex = -1;
	int32 StartIndex = 0;
	int32 EndIndex = 0;
	FVector2f Start;
	FVector2f End;

	// A point element names one node: its start and end coincide.
	bool IsPoint() const { return StartIndex == EndIndex && StartNodeId == EndNodeId; }
	float GetElevation() const { return static_cast<float>(Transform.GetTranslation().Z); }
	FVector2D GetStart2D() const { return FVector2D(Start.X, Start.Y); }
	FVector2D GetEnd2D() const { return FVector2D(End.X, End.Y); }

	// The plan box of the end points, HalfHeight above and below the elevation.
	FBoxCenterAndExtent GetBox() const
	{
		const float MinX = Start.X < End.X ? Start.X : End.X;
		const float MaxX = Start.X < End.X ? End.X : Start.X;
		const float MinY = Start.Y < End.Y ? Start.Y : End.Y;
		const float MaxY = Start.Y < End.Y ? End.Y : Start.Y;
		const double Z = GetElevation();
		return FBoxCenterAndExtent(FVector((double(MinX) + MaxX) * 0.5, (double(MinY) + MaxY) * 0.5, Z),
			FVector((double(MaxX) - MinX) * 0.5, (double(MaxY) - MinY) * 0.5, HalfHeight));
	}

	// The element with its ends exchanged (indices and node ids with them).
	FBFSpatialCacheElement Reversed() const
	{
		FBFSpatialCacheElement Copy = *this;
		std::swap(Copy.Start, Copy.End);
		std::swap(Copy.StartNodeId, Copy.EndNodeId);
		std::swap(Copy.StartIndex, Copy.EndIndex);
		return Copy;
	}

	// A point element at the start (or the end) of this one.
	FBFSpatialCacheElement PointAt(bool bAtStart) const
	{
		FBFSpatialCacheElement Copy = bAtStart ? *this : Reversed();
		Copy.End = Copy.Start;
		Copy.EndNodeId = Copy.StartNodeId;
		Copy.EndIndex = Copy.StartIndex;
		return Copy;
	}
};

struct FBFSpatialCacheElementSemantics
{
	static constexpr int32 MaxElementsPerLeaf = 16;
	static constexpr int32 MaxNodeDepth = 12;
	static constexpr int32 LoosenessDenominator = 16;

	static FBoxCenterAndExtent GetBoundingBox(const FBFSpatialCacheElement& Element) { return Element.GetBox(); }
};

using FBFSpatialCacheElementTree = TOctree2<FBFSpatialCacheElement, FBFSpatialCacheElementSemantics>;
