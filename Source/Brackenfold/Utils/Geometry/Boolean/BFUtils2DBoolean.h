// The polygon boolean operations of BFUtils2D. Each wraps one computation of FBFBooleanEngine and
// picks result faces by the inputs that cover them; inputs are never changed and results are new
// polygons in the engine's order. Reentrant: every call builds its own engine state.
#pragma once

#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <vector>

namespace BFUtils2D
{
// Faces covered by both A and B. Empty when the boxes do not overlap (touching boxes overlap).
[[nodiscard]] std::vector<FBFPolygon2D> IntersectPolygons(const FBFPolygon2D& A, const FBFPolygon2D& B);
// Faces covered by A only. A copy of A (same GUID) when the boxes do not overlap, or when nothing is
// left of A and the engine found two faces but the outlines do not meet.
[[nodiscard]] std::vector<FBFPolygon2D> SubtractPolygon(const FBFPolygon2D& A, const FBFPolygon2D& B);
// Faces covered by exactly one of A and B; two disjoint polygons give both.
[[nodiscard]] std::vector<FBFPolygon2D> XorPolygons(const FBFPolygon2D& A, const FBFPolygon2D& B);
// The outline of every outermost piece of A and B together; holes of the inputs are not kept.
[[nodiscard]] std::vector<FBFPolygon2D> UnionTwoPolygons(const FBFPolygon2D& A, const FBFPolygon2D& B);
// As UnionTwoPolygons over any number of polygons; empty when any input has a hole.
[[nodiscard]] std::vector<FBFPolygon2D> UnionPolygons(const std::vector<FBFPolygon2D>& Polygons);
// Every face of the overlay with its holes: overlapping inputs come back cut into their faces.
[[nodiscard]] std::vector<FBFPolygon2D> OverlayPolygonSet(const std::vector<FBFPolygon2D>& Polygons);

// Touching boxes overlap.
[[nodiscard]] bool DoBoundsOverlap(const FBFPolygon2D& A, const FBFPolygon2D& B);
}

namespace BFPolygonBoolean
{
// The operation of the boolean debug view, chosen by bf.DebugDraw.BooleanOperation modulo 4:
// 0 union, 1 intersection, 2 exclusive or, 3 subtraction; a negative value chooses none (empty).
[[nodiscard]] std::vector<FBFPolygon2D> RunDebugOperation(const FBFPolygon2D& A, const FBFPolygon2D& B);
}
