// BFUtils3D: stateless functions on points and volumes in space. Callable from any thread.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/ConvexVolume.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"

#include <vector>

namespace BFUtils3D
{

// Rotates the points about the origin by the shortest arc that takes From to To (both
// normalised first); nearly parallel or opposite normals (|cos| of 0.999845 or more) leave them
// unchanged.
void RotatePointsBetweenNormals(std::vector<FVector>& Points, const FVector& From, const FVector& To);

// Every plane carried through the transform's matrix with scale.
[[nodiscard]] FConvexVolume TransformConvexVolume(const FConvexVolume& Volume, const FTransform& Transform);

// True for three points or fewer (with a plane) and when every further point lies within
// Tolerance of the plane of BFUtils2D::ComputePolygonPlane; false when there is no plane.
[[nodiscard]] bool ArePointsCoplanar(const std::vector<FVector>& Points, float Tolerance);

} // namespace BFUtils3D
