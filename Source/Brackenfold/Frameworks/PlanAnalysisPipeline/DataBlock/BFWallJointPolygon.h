// FBFWallJointPolygon: the outline where walls meet, its triangles and the layer instances of each
// wall that meets there.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <vector>

class FBFWallJointPolygon : public FBFPolygon2D
{
public:
	// Three indices per triangle into the outline's points.
	std::vector<uint32> TriangleIndices;
	// Per wall meeting at the joint, in the order of the joint's edges, its layer instance ids.
	std::vector<TSet<FGuid>> WallInstanceIds;
};
