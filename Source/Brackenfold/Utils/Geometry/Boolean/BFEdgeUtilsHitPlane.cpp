/*
 * Turns a selection key whose two sub-objects are nodes into a plan segment, or into the plane
 * where a hover ray meets the edge. For the latter, the two ends are placed on the canvas and
 * dropped onto the offset plane, an upright plane is stood on the line between them, and the ray
 * is intersected with that. Results are written only after the last check that can fail.
 */
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Utils/BFPlacementUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFHoverTrace.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFEdgeUtils.h"

#include <algorithm>
#include <cmath>

namespace
{
bool IsNodeEdge(const FBFSelectionKey& Key)
{
	return Cast<UBFNodeData>(Key.SubObject1) != nullptr && Cast<UBFNodeData>(Key.SubObject2) != nullptr;
}

// A canvas point on the ground, dropped onto the plane along its normal.
FVector OntoPlane(const FVector2D& CanvasPoint, const FPlane& Plane)
{
	const FVector Point(CanvasPoint.X, CanvasPoint.Y, 0.0);
	// The point lands on the plane only if the normal has unit length, since the plane distance is
	// used directly as the step along it.
	return Point - FVector(Plane) * Plane.PlaneDot(Point);
}

// Below this the ray runs along the upright plane and meets it nowhere (or everywhere).
constexpr double ParallelLimit = 1e-8;
}

namespace BFEdgeUtils
{
bool MakeEdgeSegment(const FBFSelectionKey& EdgeKey, FBFKeyedLineSegment& OutSegment)
{
	const UBFNodeData* First = Cast<UBFNodeData>(EdgeKey.SubObject1);
	const UBFNodeData* Second = Cast<UBFNodeData>(EdgeKey.SubObject2);
	if (First == nullptr || Second == nullptr)
	{
		return false;
	}
	OutSegment = FBFKeyedLineSegment::FromPoints(First->GetNodeCoords(), Second->GetNodeCoords(), EdgeKey);
	return true;
}

std::optional<FPlane> GetEdgeHitPlane(const FBFHoverTrace& Trace, const FBFSelectionKey& EdgeKey, float& OutFraction, float& OutEdgeLength)
{
	if (!IsNodeEdge(EdgeKey) || BFPlacementUtils::FindPlaceable(EdgeKey.ParentHierarchy) == nullptr)
	{
		return std::nullopt;
	}
	const FPlane OffsetPlane = EdgeKey.GetOffsetPlane(Trace.FallbackPlane);
	const FVector Normal(OffsetPlane);
	const FBFKeyedLineSegment Segment = FBFKeyedLineSegment::FromNodeKey(EdgeKey);
	const FVector Start = OntoPlane(BFPlacementUtils::KeyPlacementToCanvas(EdgeKey, Segment.Start), OffsetPlane);
	const FVector End = OntoPlane(BFPlacementUtils::KeyPlacementToCanvas(EdgeKey, Segment.End), OffsetPlane);

	const FVector Edge = End - Start;
	// The product equals Edge x Z, a horizontal normal: the edge (10, 0, 0) gives (0, -1, 0). A
	// vertical or zero-length edge gives a zero normal, which the parallel test below then turns
	// away.
	const FVector UprightNormal = FVector::CrossProduct(Edge, Edge + FVector(0.0, 0.0, 1.0)).GetSafeNormal();
	const double Approach = FVector::DotProduct(UprightNormal, Trace.Direction);
	if (std::abs(Approach) <= ParallelLimit)
	{
		return std::nullopt;
	}
	// T is the ray parameter at which the ray is as far along the upright normal as Start; it is
	// not limited to positive values.
	const double T = (FVector::DotProduct(UprightNormal, Start) - FVector::DotProduct(UprightNormal, Trace.Origin)) / Approach;
	const FVector Hit = Trace.Origin + Trace.Direction * T;
	const FVector Delta = Hit - Start;

	// The floor keeps the division for the fraction defined.
	const float Length = static_cast<float>(std::max(Edge.Size(), static_cast<double>(0.0001f)));
	// Both ends lie on the offset plane, so Edge is perpendicular to Normal and any multiple of
	// Normal drops out of the fraction. A hit 50 along an edge of 200 gives 0.25; hits beyond the
	// ends give values below 0 or above 1.
	const FVector Along = Delta - Normal * (FVector::DotProduct(Normal, Delta) - OffsetPlane.W);
	OutEdgeLength = Length;
	OutFraction = static_cast<float>(FVector::DotProduct(Along, Edge.GetSafeNormal()) / Length);

	const double Constant = OffsetPlane.W * Normal.SizeSquared() + Delta.X * Normal.X * Normal.X + Delta.Y * Normal.Y * Normal.Y +
		Delta.Z * Normal.Z * Normal.Z;
	return FPlane(Normal, Constant);
}

std::optional<FPlane> GetEdgeHitPlaneSimple(const FBFHoverTrace& Trace, const FBFSelectionKey& EdgeKey)
{
	float Fraction = 0.0f;
	float EdgeLength = 0.0f;
	return GetEdgeHitPlane(Trace, EdgeKey, Fraction, EdgeLength);
}
}
