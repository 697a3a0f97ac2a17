// FBFFlatSegmentCollection: the vector line segments of an image underlay (end points in pairs), kept for snapping.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

struct FBFFlatSegmentCollection
{
	DECLARE_STRUCT(FBFFlatSegmentCollection)

	std::vector<FVector2D> Points;
};
