// EBFVolumeCover and BFConvexVolumeCover::Classify: how a convex volume covers one segment of the
// spatial cache at its elevation. The one rule behind FBFSpatialCacheQuery's volume search and
// FBFConvexVolumeTracker, so both answer alike to the last bit.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/ConvexVolume.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"

enum class EBFVolumeCover : uint8
{
	None,
	// The segment itself: it lies inside, or it meets the volume and is kept whole.
	Whole,
	// A segment the volume cuts, kept as the point at its own end inside.
	AtStart,
	AtEnd,
};

namespace BFConvexVolumeCover
{
	// The segment from Start to End at the elevation, clipped plane by plane: none when a plane has
	// what is left of it wholly outside; whole when no plane cuts it or bKeepWhole; else the point
	// at its start when the start is inside, at its end otherwise, and none when that point's unit
	// box misses the volume (a segment that merely crosses the volume is not held by it).
	inline EBFVolumeCover Classify(
		const FConvexVolume& Volume, bool bKeepWhole, const FVector2f& Start2D, const FVector2f& End2D, float Elevation)
	{
		const FVector Start(Start2D.X, Start2D.Y, Elevation);
		const FVector End(End2D.X, End2D.Y, Elevation);
		FVector Ends[2] = {Start, End};
		bool bCut = false;
		bool bStartInside = true;
		for (const FPlane& Plane : Volume.Planes)
		{
			const double D0 = Plane.PlaneDot(Ends[0]);
			const double D1 = Plane.PlaneDot(Ends[1]);
			if (D0 > 0.0 && D1 > 0.0)
			{
				return EBFVolumeCover::None;
			}
			bStartInside = bStartInside && Plane.PlaneDot(Start) <= 0.0;
			if (D0 > 0.0 || D1 > 0.0)
			{
				const int32 Outside = D0 > 0.0 ? 0 : 1;
				const double T = D0 / (D0 - D1);
				Ends[Outside] = Ends[0] + (Ends[1] - Ends[0]) * T;
				bCut = true;
			}
		}
		if (!bCut || bKeepWhole)
		{
			return EBFVolumeCover::Whole;
		}
		const FVector& Point = bStartInside ? Start : End;
		if (!Volume.IntersectBox(Point, FVector(1.0, 1.0, 1.0)))
		{
			return EBFVolumeCover::None;
		}
		return bStartInside ? EBFVolumeCover::AtStart : EBFVolumeCover::AtEnd;
	}
} // namespace BFConvexVolumeCover
