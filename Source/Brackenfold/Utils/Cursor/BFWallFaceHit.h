// BFEdgeUtils::GetWallFaceHit: where the cursor ray meets the wall of a wall-face key: the vertical
// plane through the key's two nodes, in the space of the object that places them.
#pragma once

#include "Platform/Core/Math/Plane.h"

#include <optional>

struct FBFCursorContext;
struct FBFSelectionKey;

namespace BFEdgeUtils
{
// The horizontal plane through the hit (parallel to the key's offset plane), with the hit's
// parameter along the wall (0 at SubObject1, 1 at SubObject2) and the wall's length (at least
// 0.0001). None when either sub-object is not node data or the ray misses the wall's plane.
std::optional<FPlane> GetWallFaceHit(const FBFCursorContext& Context, const FBFSelectionKey& Key, float& OutAlong, float& OutLength);
}
