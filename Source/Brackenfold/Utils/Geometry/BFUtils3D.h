// BFUtils3D: stateless functions on points and volumes in space. Callable from any thread.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box.h"
#include "Platform/Core/Math/ConvexVolume.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Quat.h"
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

// The unit rotation whose Z axis is ZAxis and whose X axis lies as near XAxis as the Z axis allows
// (an X parallel to Z is replaced by +Z, or by +X when Z is vertical); the identity for zero axes.
[[nodiscard]] FQuat MakeQuatFromZX(const FVector& ZAxis, const FVector& XAxis);

// Where the ray first enters the box (Woo's test of the candidate planes facing the origin); the
// origin itself when it lies inside. False when the ray misses or the box lies behind it.
bool IntersectRayBox(const FBox& Box, const FVector& Origin, const FVector& Direction, FVector& OutHit);

// Where the line of the ray meets the plane (hits behind the origin count), in single precision;
// false when the ray runs parallel to the plane or, with a maximum distance of 0 or more, the hit
// lies farther along the ray.
bool IntersectRayPlane(const FVector& Origin, const FVector& Direction, const FPlane& Plane, FVector& OutPoint, int32 MaxDistance = -1);

} // namespace BFUtils3D
