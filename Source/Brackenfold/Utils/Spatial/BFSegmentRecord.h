// FBFSegmentRecord: one segment of a spatial lookup's segment tree: the ids and indices of its two
// ends, their points and the transform it was placed with.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector2D.h"

struct FBFSegmentRecord
{
	FGuid StartId;
	FGuid EndId;
	FTransform Transform;
	int32 StartIndex = 0;
	int32 EndIndex = 0;
	FVector2f Start;
	FVector2f End;

	// The valid box of the two points.
	[[nodiscard]] FBox2D GetBounds() const;
	// A zero-length copy at one end: the start's id, index and point on both ends with bKeepStart,
	// else the end's.
	[[nodiscard]] FBFSegmentRecord CollapsedToEndpoint(bool bKeepStart) const;
	[[nodiscard]] FTransform GetTransform() const { return Transform; }
};
