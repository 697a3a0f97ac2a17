// BFUtils2D: stateless functions on plan points, directions, segments and point sequences.
// Callable from any thread.
//
// Shared rules:
// - A plan vector is normalised only when its squared length is greater than 1e-8 (the
//   single-precision constant); a shorter one becomes the zero vector (SafeNormal).
// - Two directions are parallel when the absolute cosine between them, rounded to single
//   precision, is at least 0.999845 (about one degree).
// - Many results are computed in double and rounded to single precision at a fixed step; each
//   comment names those steps because they decide ties at the thresholds.
// - Point sequences are read through FBFPolygonView; see there for the edge and winding rules.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Enums/BFWallOffset.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFSegmentCrossing.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

class FBFRing2D;
class FBFGeneralPolygon2D;

namespace BFUtils2D
{

// The cosine from which two unit directions count as parallel.
inline constexpr float ParallelCosine = 0.999845f;
static_assert(ParallelCosine == BFSegmentCrossing::ParallelCosine);

// The vector divided by its length when its squared length exceeds 1e-8, else zero. Inline: the
// offsets and cleaning of long rings call it for every point.
[[nodiscard]] inline FVector2D SafeNormal(const FVector2D& Vector)
{
	const double SquaredLength = Vector.X * Vector.X + Vector.Y * Vector.Y;
	if (SquaredLength > static_cast<double>(UE_SMALL_NUMBER))
	{
		const double Length = std::sqrt(SquaredLength);
		return FVector2D(Vector.X / Length, Vector.Y / Length);
	}
	return FVector2D(0.0, 0.0);
}

// --- Angles and directions ---

// The signed angle from A to B in degrees, in [-180, 180]: the single-precision arc tangent of
// (cross, dot), each rounded to single precision, times 57.295776. Positive when B lies
// counter-clockwise of A in x-right, y-up axes.
[[nodiscard]] float SignedAngleBetween(const FVector2D& A, const FVector2D& B);
[[nodiscard]] float SignedAngleBetweenRadians(const FVector2D& A, const FVector2D& B);
// True when the unsigned angle between the vectors is at most 45 or at least 135 degrees.
[[nodiscard]] bool IsMostlyParallel(const FVector2D& A, const FVector2D& B);
// |A . B| rounded to single precision against the threshold; the vectors are not normalised.
[[nodiscard]] bool AreDirectionsParallel(const FVector2D& A, const FVector2D& B, float Threshold);
[[nodiscard]] bool AreDirectionsPerpendicular(const FVector2D& A, const FVector2D& B, float Threshold);
// AreDirectionsParallel of the normalised vectors; a zero vector is parallel to nothing unless
// the threshold is 0 or less.
[[nodiscard]] bool AreVectorsParallel(const FVector2D& A, const FVector2D& B, float Threshold);
// AreVectorsParallel, except that a zero vector is never parallel.
[[nodiscard]] bool AreParallel(const FVector2D& A, const FVector2D& B, float Threshold);

// The undirected angle of a line in [0, 180) degrees, measured from +X towards -Y; values above
// 179.9999 read as 0, so (1, 0) and (-1, 0) both give 0.
[[nodiscard]] float GetLineAngle(const FVector2D& Direction);
// The same raw angle folded into [-180, 180]: (0, 1) gives -90.
[[nodiscard]] float GetSignedAngle(const FVector2D& Direction);
// Turned about the pivot by AngleDegrees (single-precision sine and cosine), +X towards +Y.
[[nodiscard]] FVector2D RotatePointAroundPivot(const FVector2D& Point, const FVector2D& Pivot, float AngleDegrees);
// Scaled about the origin; with an axis only the component along the (normalised) axis.
[[nodiscard]] FVector2D ScalePointAboutOrigin(const FVector2D& Point, const FVector2D& Origin, float Factor, std::optional<FVector2D> Axis = std::nullopt);
// True when the angle between the unit vector Origin -> Point and Direction (a unit vector) is
// at least 45 degrees.
[[nodiscard]] bool IsMostlyPerpendicular(const FVector2D& Origin, const FVector2D& Point, const FVector2D& Direction);

// --- Points, boxes and sequences ---

// The mean of the points, summed in single precision: (0, 0) for an unset view, NaN for an
// empty one.
[[nodiscard]] FVector2D GetAveragePoint(const FBFPolygonView& View);
// The box of the points grown by Margin on every side; always valid, so a view without points
// gives the box from (-Margin, -Margin) to (Margin, Margin).
[[nodiscard]] FBox2D GetBoundingBox(const FBFPolygonView& View, float Margin);
[[nodiscard]] FVector2D GetMidpoint(const FVector2D& A, const FVector2D& B);
// The X-Y box of a centre-and-extent box (ordered per axis even for a negative extent), and the
// length of its diagonal.
[[nodiscard]] FBox2D GetCenterExtentBounds(const FVector& Center, const FVector& Extent);
[[nodiscard]] float GetCenterExtentDiagonal(const FVector& Center, const FVector& Extent);

// The point at the distance from Origin to Point rounded to a whole number of steps (halves up),
// along the direction from Origin to Point; no rounding for step 0, Origin itself when the two lie
// within 1e-4 of each other.
[[nodiscard]] FVector2D SnapDistanceAlongDirection(const FVector2D& Origin, const FVector2D& Point, float Step);

// The points around the centre by the polar angle of (point - centre) in degrees in [0, 360),
// largest first (ties in their order), without each point whose X and Y both lie within 2 of a
// point kept before it. Empty when the centre is not strictly inside the points' box grown by 1.
[[nodiscard]] std::vector<FVector2D> OrderPointsAroundCentre(const std::vector<FVector2D>& Points, const FVector2D& Centre);

// The hash of an edge key of two end identifiers (in either order) and a third identifier.
[[nodiscard]] uint32 HashUndirectedEdgeKey(const FGuid& EndA, const FGuid& EndB, const FGuid& Third);

// --- Distances and closest points ---

// The foot of the perpendicular from P on the line; Direction is normalised in place (and
// becomes zero for a zero-length direction, which answers Origin).
[[nodiscard]] FVector2D ProjectPointOnLine(const FVector2D& Point, const FVector2D& Origin, FVector2D& Direction);
// Distance to the closest point of the segment (a zero-length segment is its start).
[[nodiscard]] float DistanceToSegment(const FVector2D& Point, const FVector2D& Start, const FVector2D& End);
// Distance from the point to its foot on the infinite line, rounded to single precision.
[[nodiscard]] float DistancePointToLine(const FVector2D& Point, const FVector2D& Origin, const FVector2D& Direction);
// True when Distance is at least the distance to the segment's closest point.
[[nodiscard]] bool IsPointWithinDistanceOfSegment(const FVector2D& Point, const FVector2D& Start, const FVector2D& End, float Distance);
// True when an edge of the closed loop lies at most Distance away (compared in double).
[[nodiscard]] bool IsPointNearLoop(const FVector2D& Point, const std::vector<FVector2D>& Loop, float Distance);
// True when both P and Q lie strictly closer than Tolerance to the infinite line through A and
// B (projections and distances rounded to single precision).
[[nodiscard]] bool AreBothPointsNearLine(const FVector2D& A, const FVector2D& B, const FVector2D& P, const FVector2D& Q, float Tolerance);
// The nearest point of the outline (squared distances compared in single precision, the
// earlier edge on ties); the point itself for a view without points.
[[nodiscard]] FVector2D ClosestPointOnPolygonEdges(const FVector2D& Point, const FBFPolygonView& View);
[[nodiscard]] inline FVector2D ClosestPointOnLoop(const FVector2D& Point, const FBFPolygonView& View)
{
	return ClosestPointOnPolygonEdges(Point, View);
}
// The point itself unless it lies outside the outline; then the nearest outline point.
[[nodiscard]] FVector2D ClosestPointOnPolygonIfOutside(const FVector2D& Point, const FBFPolygonView& View);
// The nearest point of a planar polygon in space (its plane is that of the first three points);
// the point itself when fewer than three points or three collinear leading points give no plane.
[[nodiscard]] FVector ClosestPointOnPlanarPolygon(const FVector& Point, std::vector<FVector> PolygonPoints);

// --- Point against outline ---

inline constexpr int32 PointInside = 0;
inline constexpr int32 PointOutside = 1;
inline constexpr int32 PointOnOutline = 2;

// PointOutside when ContainsPointWithHoles fails; PointOnOutline when a vertex (distance in
// double) or, failing that, an edge (distance in single precision) lies within Tolerance;
// else PointInside.
[[nodiscard]] int32 ClassifyPointAgainstPolygon(const FVector2D& Point, const FBFPolygonView& View, float Tolerance, FBFPolygonViewCache* Cache = nullptr);
[[nodiscard]] inline int32 ClassifyPoint(const FVector2D& Point, const FBFPolygonView& View, float Tolerance, FBFPolygonViewCache* Cache = nullptr)
{
	return ClassifyPointAgainstPolygon(Point, View, Tolerance, Cache);
}
// The margin of IsPointInTriangle: a point this close to a triangle's edge counts as inside it.
inline constexpr float PointInTriangleMargin = 1.0f;
// Whether the corners' signs agree (inside for either winding) on a triangle whose corners are
// not on one line, or the point lies within 1 unit of an edge.
[[nodiscard]] bool IsPointInTriangle(const FVector2D& Point, const FVector2D& A, const FVector2D& B, const FVector2D& C);
// How far outside the box of a triangle whose corners are not all on one line a point may lie and
// still count as inside it by IsPointInTriangle.
[[nodiscard]] double PointInTriangleReach(const FVector2D& Point);
[[nodiscard]] bool IsPointInTriangle(const FVector2D& Point, const FBFPolygonView& Triangle);
// Whether the centroid of the first triangle of A lies in B (ContainsPoint with Tolerance).
[[nodiscard]] bool IsLoopInsideLoop(float Tolerance, const FBFPolygonView& A, FBFPolygonViewCache* CacheA, const FBFPolygonView& B, FBFPolygonViewCache* CacheB);

// --- Segments and lines ---

// The crossing of A0-A1 and B0-B1; nearly parallel segments never cross. Both line parameters
// (rounded to single precision) must lie in [-Margin, 1 + Margin]; OutPoint is written only on
// success.
bool IntersectSegments(const FVector2D& A0, const FVector2D& A1, const FVector2D& B0, const FVector2D& B1, FVector2D& OutPoint, float Margin);
bool IntersectSegmentsCopy(FVector2D A0, FVector2D A1, FVector2D B0, FVector2D B1, FVector2D& OutPoint, float Margin);
// Every crossing with the closed polygon's edges, in edge order (a crossing through a vertex
// once per edge).
[[nodiscard]] std::vector<FVector2D> IntersectSegmentWithPolygon(const FVector2D& Start, const FVector2D& End, std::vector<FVector2D> PolygonPoints);
// The meeting point of two lines given by point and direction; false when a direction has no
// length or they are parallel.
bool IntersectLines(const FVector2D& PA, const FVector2D& PB, const FVector2D& DA, const FVector2D& DB, FVector2D& OutPoint);
// Parallel segments whose projections on A-B's direction overlap by more than Tolerance (the
// distance between their lines is not tested).
[[nodiscard]] bool SegmentsOverlap(const FVector2D& A, const FVector2D& B, const FVector2D& C, const FVector2D& D, float Tolerance);
// Two segments on one line (within 1 unit) that overlap; bOutSecondInsideFirst tells whether
// Q0-Q1 lies within P0-P1 (left as it was when the segments are not on one line).
[[nodiscard]] bool SegmentsOverlapCollinear(const FVector2D& P0, const FVector2D& P1, const FVector2D& Q0, const FVector2D& Q1, bool& bOutSecondInsideFirst);
// A crossing, or an end point within Tolerance of the other segment.
[[nodiscard]] bool SegmentTouchesSegment(const FVector2D& A0, const FVector2D& A1, const FVector2D& B0, const FVector2D& B1, float Tolerance);
// The edge whose outward (right-hand) normal has the largest positive component along the
// direction, normalised in place; two zero points when none has.
[[nodiscard]] std::pair<FVector2D, FVector2D> FindEdgeFacingDirection(const FBFPolygonView& View, FVector2D& Direction);
// The same over the box's corners Min, (Max.X, Min.Y), Max, (Min.X, Max.Y).
[[nodiscard]] std::pair<FVector2D, FVector2D> FindBoxEdgeFacingDirection(const FBox2D& Box, FVector2D& Direction);

// --- Relations of shapes (a view of 1 point, 2 points or a loop) ---

// Mode on: only crossings, end points inside, overlaps along a line and segments with both
// ends on the other outline count. Mode off: touching within Tolerance counts as well.
// Tolerance is raised to at least 0.0001.
[[nodiscard]] bool ShapesIntersect(const FBFPolygonView& A, const FBFPolygonView& B, float Tolerance, bool bMode);
[[nodiscard]] bool Intersects(const FBFPolygonView& A, const FBFPolygonView& B, float Tolerance);
[[nodiscard]] bool LoopsIntersect(const FBFPolygonView& A, const FBFPolygonView& B, float Tolerance, bool bAllowCollinear, bool bSeparateFlags);
// Crossings, end points inside and containment.
[[nodiscard]] bool LoopEdgesIntersect(const FBFPolygonView& A, const FBFPolygonView& B, float Tolerance);
// Crossings, end points inside, collinear overlaps and edges with both ends on the other outline.
[[nodiscard]] bool LoopsTouch(const FBFPolygonView& A, const FBFPolygonView& B, float Tolerance);
[[nodiscard]] bool SegmentIntersectsLoopWithFlags(const FVector2D& A, const FVector2D& B, const FBFPolygonView& Loop, bool bCollinear, bool bTouch, float Tolerance, FBFPolygonViewCache* Cache = nullptr);
[[nodiscard]] bool SegmentIntersectsLoop(const FVector2D& A, const FVector2D& B, const FBFPolygonView& Loop, bool bCollinear, float Tolerance, FBFPolygonViewCache* Cache = nullptr);
[[nodiscard]] bool SegmentTouchesLoop(const FVector2D& A, const FVector2D& B, const FBFPolygonView& Loop, float Tolerance, FBFPolygonViewCache* Cache = nullptr);

// --- Offsets and corners ---

// One point per input point, in order: each vertex moved by Distance along the bisector of the
// inward normals of its two edges (positive inwards, negative outwards). The cache serves the
// orientation.
[[nodiscard]] std::vector<FVector2D> ComputeOffsetPoints(const FBFPolygonView& View, float Distance, FBFPolygonViewCache* Cache = nullptr);
// Removes straight and folded-back corners, walking from the last point to the first; an open
// sequence keeps its end points. True when a point was removed. Sequences of 3 points or fewer
// are left alone.
bool RemoveCollinearPoints(std::vector<FVector2D>& Points, bool bClosed);
// A copy without the corners whose triangle (previous, point, next) is below MinArea, walking
// from the last point to the first.
[[nodiscard]] std::vector<FVector2D> RemoveSmallCorners(const std::vector<FVector2D>& Points, float MinArea);
// The ring's InteriorPoint, or a point well inside the ring and clear of its holes (see
// FBFPolygon2D::GetInteriorPoint).
bool InteriorPointOfRing(const FBFRing2D& Ring, FVector2D& OutPoint);

// The corner's miter: the unit bisector of the right-hand normals of A -> P and P -> B, scaled
// so that offsetting both edges by d moves the corner by Miter * d, pointing to the right of the
// chord A -> B.
[[nodiscard]] FVector2D GetMiterVector(const FVector2D& P, const FVector2D& A, const FVector2D& B);
// P moved by the miter times -Distance (Right), Distance (Left) or not at all (Center, and any
// other value).
[[nodiscard]] FVector2D OffsetVertexByWallOffset(const FVector2D& P, const FVector2D& A, const FVector2D& B, EBFWallOffset WallOffset, float Distance);

// --- Splitting and projection ---

// The pieces of A-B inside or on the outline, each two points running from the B end towards
// A, in that order; with bTouch also zero-length pieces [X, X] where the segment only touches.
[[nodiscard]] std::vector<std::vector<FVector2D>> SplitSegmentByPolygon(const FBFPolygonView& View, const FVector2D& A, const FVector2D& B, bool bCollinear, bool bTouch, float Tolerance, FBFPolygonViewCache* Cache = nullptr);
[[nodiscard]] std::vector<std::vector<FVector2D>> SplitSegmentByPolygonInside(FBFPolygonView View, const FVector2D& A, const FVector2D& B, bool bCollinear, float Tolerance, FBFPolygonViewCache* Cache = nullptr);
// The split with collinear overlaps and touches on.
[[nodiscard]] std::vector<std::vector<FVector2D>> SplitSegmentByPolygonOutside(FBFPolygonView View, const FVector2D& A, const FVector2D& B, float Tolerance, FBFPolygonViewCache* Cache = nullptr);

// The stretches of the line's extent (along its first segment) that the segments' shadows do
// not cover (bCovered off) or do cover (on), as two-point arrays in order along the line, one
// per pair of consecutive shadow boundaries; boundaries within 1 unit count as one.
[[nodiscard]] std::vector<std::vector<FVector2D>> ProjectPolygonsOntoLine(const std::vector<FVector2D>& Line, std::vector<std::vector<FVector2D>> Segments, bool bCovered);
[[nodiscard]] std::vector<std::vector<FVector2D>> ProjectPolygonsOntoLineA(const std::vector<FVector2D>& Line, std::vector<std::vector<FVector2D>> Segments);
[[nodiscard]] std::vector<std::vector<FVector2D>> ProjectPolygonsOntoLineB(const std::vector<FVector2D>& Line, std::vector<std::vector<FVector2D>> Segments);

// Where a region shows its name: the centre of the points' box when its diagonal is 5 km or
// more, else the pole of inaccessibility (polylabel, precision 1, single precision) of the
// outline and, for a view over a polygon, its holes, with coordinates truncated to multiples of
// 10 units. (0, 0) for a view without points.
[[nodiscard]] FVector2D FindLabelPoint(const FBFPolygonView& View);

// --- Planes and areas ---

// The plane through the first two points and the first point more than 1 unit from their line
// (unit normal); none when every point lies on that line or there are fewer than 3 points.
[[nodiscard]] std::optional<FPlane> ComputePolygonPlane(const std::vector<FVector>& Points);
// True when every point from the fourth on lies within Tolerance of ComputePolygonPlane's
// plane; false when there is no plane.
[[nodiscard]] bool IsPolygonPlanar(const std::vector<FVector>& Points, float Tolerance);
// The area of the outer ring (the first array) less the holes that lie inside it, cross
// neither it nor an earlier accepted hole and have an area; single precision. 0 for no rings.
[[nodiscard]] float CalculateAreaWithHoles(const std::vector<std::vector<FVector2D>>& Rings);
// The general polygon's signed area: the outer area plus the (negative) hole areas, negated
// when the outer ring is clockwise.
[[nodiscard]] double GetPolygonWithHolesArea(const FBFGeneralPolygon2D& Polygon);

} // namespace BFUtils2D
