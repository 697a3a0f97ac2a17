// BFAnnotationSegments: what the end-point and arc components read of the polyline they annotate:
// its segments' plan end points in path order, placed in the world by the owning actor.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

class UActorComponent;
class UObject;

namespace BFAnnotationSegments
{
	struct FSegment
	{
		FVector2D Start;
		FVector2D End;
	};

	// The segments of the object's own spatial records whose attributes pass the mask; none for an
	// object without spatial data.
	std::vector<FSegment> Gather(UObject* SpatialObject, uint64 IncludeMask);
	// The transform of the owning actor's root component; the identity without one.
	FTransform GetPlacement(const UActorComponent* Component);
	// The plan point at height 0, placed by the transform.
	FVector Place(const FTransform& Placement, const FVector2D& Point);
}
