// The link calculators for two planar elements.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementLink.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementLinkGeometry.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace BF::BuildingAnalysis
{
using namespace LinkGeometry;

namespace
{
using FPieces = FStructuralElementLink::FPieces;
using FInterfaces = FStructuralElementLink::FInterfaces;

// How far the line where two planes cross is drawn out each way before it is cut by the polygons.
constexpr double PlaneLineExtension = 500000.0;

// Works from the logical positions and passes on the missing plane as nullopt, so a caller has to
// test the result before using the normal.
std::optional<FVector> PlaneNormal(const FBFProductInstance& Element)
{
	const std::optional<FPlane> Plane = BFUtils2D::ComputePolygonPlane(Element.GetLogicalPositions());
	return Plane ? std::optional<FVector>(Plane->GetNormal()) : std::nullopt;
}

// EnforceWinding may turn the point order round, so an index into the ring need not match the same
// index in Points. Callers that need a height take it from the rotated points, since the ring is
// flat.
FBFRing2D MakeRing(const std::vector<FVector>& Points)
{
	FBFRing2D Ring = FBFRing2D::FromRawPoints(Points);
	Ring.EnforceWinding();
	return Ring;
}

// Two plan points at one height, turned from the plan frame back into the element's plane.
std::vector<FVector> ToElementPlane(const FVector2D& P0, const FVector2D& P1, double Height, const FVector& Up)
{
	// This undoes Rotated(..., Up, ZAxis), so Height must be measured in that rotated frame, not
	// in world Z.
	return Rotated({AtHeight(P0, Height), AtHeight(P1, Height)}, ZAxis, Up);
}

// One interface per piece, moved onto the element's physical polygon.
void AddPolygonInterfaces(const FPieces& Pieces, const FBFProductInstance& Element, FInterfaces& Interfaces)
{
	// Every piece appends exactly one interface, whatever its length. Calling this for both
	// elements with the same Pieces is what keeps entry i of the two arrays the same contact.
	Interfaces.reserve(Interfaces.size() + Pieces.size());
	for (const std::vector<FVector>& Piece : Pieces)
	{
		Interfaces.emplace_back().SetPoints(MovePiece(Piece, [&Element](const FVector& P) { return ClosestOnPhysicalPolygon(Element, P); }));
	}
}

// The stretches of Line inside or on the element's logical outline, in the element's plane.
FPieces ClipLineToPolygon(const std::vector<FVector>& Line, const FBFProductInstance& Element)
{
	// Turning UpVector onto Z lays the outline flat, so the clipping can be done in plan. The line
	// must already lie in the element's plane, because its own height is dropped and Outline[0].Z
	// is used for the result.
	const std::vector<FVector> Outline = Rotated(Element.GetLogicalPositions(), Element.UpVector, ZAxis);
	const std::vector<FVector> RotatedLine = Rotated(Line, Element.UpVector, ZAxis);
	const FBFRing2D Ring = MakeRing(Outline);
	FPieces Pieces;
	for (const std::vector<FVector2D>& Part : BFUtils2D::SplitSegmentByPolygonOutside(
			 FBFPolygonView(Ring), FVector2D(RotatedLine[0].X, RotatedLine[0].Y), FVector2D(RotatedLine[1].X, RotatedLine[1].Y), 1.0f))
	{
		if (Part.size() >= 2)
		{
			Pieces.push_back(ToElementPlane(Part[0], Part[1], Outline[0].Z, Element.UpVector));
		}
	}
	return Pieces;
}

// The parts of Segment that the pieces cover; when none do, the ends of Segment that a piece
// touches, as zero-length parts.
FPieces OverlapLinePieces(const FBFProductInstance& Element, const std::vector<FVector>& Segment, const FPieces& Pieces)
{
	// Element only supplies the frame here. Segment and Pieces must both lie in its plane, or
	// flattening them to plan and lifting them back at one height would move them.
	const std::vector<FVector> RotatedSegment = Rotated(Segment, Element.UpVector, ZAxis);
	const std::vector<FVector2D> SegmentPlan = ToPlan(RotatedSegment);
	std::vector<std::vector<FVector2D>> PiecesPlan;
	for (const std::vector<FVector>& Piece : Pieces)
	{
		PiecesPlan.push_back(ToPlan(Rotated(Piece, Element.UpVector, ZAxis)));
	}
	std::vector<std::vector<FVector2D>> Intervals = BFUtils2D::ProjectPolygonsOntoLineB(SegmentPlan, PiecesPlan);
	// Stretches that merely meet end to end have no common length. With a segment from 0 to 10 and
	// a piece from 10.5 to 20, the squared gap is 0.25, below 1, so the segment's end at 10 is
	// kept as {10, 10}. MovePiece later turns such a zero-length part into a single point.
	if (Intervals.empty())
	{
		const FVector2D& S0 = SegmentPlan[0];
		const FVector2D& S1 = SegmentPlan[1];
		const auto Near = [](const FVector2D& A, const FVector2D& B) { return FVector2D::DistSquared(A, B) < 1.0; };
		for (const std::vector<FVector2D>& Piece : PiecesPlan)
		{
			const FVector2D& P0 = Piece[0];
			const FVector2D& P1 = Piece[1];
			if (P0 == P1)
			{
				Intervals.push_back({P0, P1});
				continue;
			}
			for (const auto& [End, bNear] : {std::pair{S0, Near(P0, S0)}, std::pair{S0, Near(P1, S0)}, std::pair{S1, Near(P0, S1)}, std::pair{S1, Near(P1, S1)}})
			{
				if (bNear)
				{
					Intervals.push_back({End, End});
				}
			}
		}
	}
	FPieces Result;
	for (const std::vector<FVector2D>& Interval : Intervals)
	{
		if (Interval.size() >= 2)
		{
			Result.push_back(ToElementPlane(Interval[0], Interval[1], RotatedSegment[0].Z, Element.UpVector));
		}
	}
	return Result;
}

// The distinct heights of the element's logical positions, in order of first appearance.
std::vector<double> DistinctHeights(const FBFProductInstance& Element)
{
	std::vector<double> Heights;
	for (const FVector& Point : Element.GetLogicalPositions())
	{
		// Heights are compared exactly, so 0 and 0.001 count as two different heights.
		if (std::find(Heights.begin(), Heights.end(), Point.Z) == Heights.end())
		{
			Heights.push_back(Point.Z);
		}
	}
	return Heights;
}

// The argument order matters: the first element must face up, the second must stand upright. An up
// vector of (0, 0, -1) differs from ZAxis by 2 in Z and is refused, so a plane facing down does
// not count as horizontal here.
bool IsPlanarTakedownPair(const FBFProductInstance& Horizontal, FBFProductInstance& Vertical)
{
	const FVector UpDifference = Horizontal.UpVector - ZAxis;
	if (std::abs(UpDifference.X) > 1e-4 || std::abs(UpDifference.Y) > 1e-4 || std::abs(UpDifference.Z) > 1e-4)
	{
		return false;
	}
	// The takedown reads the wall as a base line of two plan points with one lower and one upper
	// height, so any other outline is left to the general calculation.
	if (std::abs(Vertical.UpVector.Z) > 1e-8 || Vertical.GetLogicalPositions().size() != 4 || Vertical.Get2DLogicalPositions().size() != 2)
	{
		return false;
	}
	// CalculatePlanarTakedownInterfaces indexes Heights[0] and Heights[1], which this test makes
	// valid.
	return DistinctHeights(Vertical).size() == 2;
}
}

// Picks one calculator, from the most special case to the general one. Each element is always
// passed together with its own interface array, so swapping the roles of A and B cannot mix up the
// sides. If either plane cannot be computed, both arrays stay as they were.
void FStructuralElementLink::CalculatePolygonPolygonInterfaces()
{
	const std::optional<FVector> NormalA = PlaneNormal(*ElementA);
	const std::optional<FVector> NormalB = PlaneNormal(*ElementB);
	if (!NormalA || !NormalB)
	{
		return;
	}
	// The absolute value lets planes with opposite normals count as parallel. They have to be
	// taken out first, because the general calculation needs a line where the planes cross.
	if (std::abs(*NormalA | *NormalB) >= static_cast<double>(BFUtils2D::ParallelCosine))
	{
		CalculateParallelPolygonPolygonInterfaces(*ElementA, InterfacesA, *ElementB, InterfacesB);
		return;
	}
	// With the flag off, a floor on a wall goes through the general calculation. With it on, the
	// pair is tried both ways round, since either element may be the floor.
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::PlanarTakedownWorkaround))
	{
		if (IsPlanarTakedownPair(*ElementA, *ElementB))
		{
			CalculatePlanarTakedownInterfaces(*ElementA, InterfacesA, *ElementB, InterfacesB);
			return;
		}
		if (IsPlanarTakedownPair(*ElementB, *ElementA))
		{
			CalculatePlanarTakedownInterfaces(*ElementB, InterfacesB, *ElementA, InterfacesA);
			return;
		}
	}
	CalculateArbitraryNonparallelPolygonPolygonInterfaces(*ElementA, InterfacesA, *ElementB, InterfacesB);
}

void FStructuralElementLink::CalculatePlanarTakedownInterfaces(
	FBFProductInstance& Horizontal, FInterfaces& HorizontalInterfaces, FBFProductInstance& Vertical, FInterfaces& VerticalInterfaces)
{
	const std::vector<double> Heights = DistinctHeights(Vertical);
	const double FloorHeight = Horizontal.GetLogicalPositions()[0].Z;
	// The wall edge nearer the floor carries the contact. For wall heights 0 and 3000 and a floor
	// at 2990 the distances are 2990 and 10, so 3000 is used; a tie takes Heights[1].
	const double WallHeight = std::abs(Heights[0] - FloorHeight) < std::abs(Heights[1] - FloorHeight) ? Heights[0] : Heights[1];
	const std::vector<FVector2D>& Floor = Horizontal.Get2DLogicalPositions();
	const std::vector<FVector2D>& Base = Vertical.Get2DLogicalPositions();
	const FBFPolygonView FloorView(Floor);

	// Both elements get the same plan points, each at its own height, and one entry per call,
	// which keeps the two arrays in step.
	const auto AddPair = [&](const std::vector<FVector2D>& Points) {
		std::vector<FVector> OnFloor;
		std::vector<FVector> OnWall;
		for (const FVector2D& Point : Points)
		{
			OnFloor.push_back(AtHeight(Point, FloorHeight));
			OnWall.push_back(AtHeight(Point, WallHeight));
		}
		HorizontalInterfaces.emplace_back().SetPoints(std::move(OnFloor));
		VerticalInterfaces.emplace_back().SetPoints(std::move(OnWall));
	};
	if (BFUtils2D::SegmentIntersectsLoop(Base[0], Base[1], FloorView, /*bCollinear=*/true, 1.0f))
	{
		for (const std::vector<FVector2D>& Piece : BFUtils2D::SplitSegmentByPolygonOutside(FloorView, Base[0], Base[1], 1.0f))
		{
			if (Piece.size() >= 2)
			{
				// These points do not pass through MovePiece, so a piece of zero length is reduced
				// to one point here.
				AddPair(Piece[0] != Piece[1] ? std::vector<FVector2D>{Piece[0], Piece[1]} : std::vector<FVector2D>{Piece[0]});
			}
		}
		return;
	}
	// The base misses the floor outline, but an end within one unit of it still counts as
	// touching. The point on the outline is used rather than the end itself, and two touching ends
	// share one interface.
	std::vector<FVector2D> Touching;
	for (const FVector2D& End : {Base[0], Base[1]})
	{
		const FVector2D Closest = BFUtils2D::ClosestPointOnLoop(End, FloorView);
		if (FVector2D::DistSquared(Closest, End) <= 1.0)
		{
			Touching.push_back(Closest);
		}
	}
	AddPair(Touching);
}

// Cuts the line where the two planes cross by each outline, then keeps what both cuts share. Both
// planes are dereferenced unchecked, so call it only after both are known to exist, as
// CalculatePolygonPolygonInterfaces does.
void FStructuralElementLink::CalculateArbitraryNonparallelPolygonPolygonInterfaces(
	FBFProductInstance& A, FInterfaces& InterfacesOfA, FBFProductInstance& B, FInterfaces& InterfacesOfB)
{
	constexpr const char* Name = "BF::BuildingAnalysis::FStructuralElementLink::CalculateArbitraryNonparallelPolygonPolygonInterfaces";
	const std::optional<FPlane> PlaneA = BFUtils2D::ComputePolygonPlane(A.GetLogicalPositions());
	const std::optional<FPlane> PlaneB = BFUtils2D::ComputePolygonPlane(B.GetLogicalPositions());
	const FVector NormalA = PlaneA->GetNormal();
	const FVector NormalB = PlaneB->GetNormal();
	// The length of Across is the sine of the angle between the planes. For z = 3 with normal (0,
	// 0, 1) and x = 5 with normal (1, 0, 0), Across is (0, 1, 0) and the origin formula below
	// gives (0, 0, 3) + (5, 0, 0) = (5, 0, 3).
	const FVector Across = NormalA ^ NormalB;
	const double SquaredSine = Across.SizeSquared();
	// Guards the division by SquaredSine: below a sine of about 0.001 the crossing line is too
	// poorly defined to use.
	if (SquaredSine < static_cast<double>(1e-6f))
	{
		ReportError(623, Name, "Unable to determine the intersection line between two planes", true);
		return;
	}
	// The point of both planes nearest the origin.
	const FVector Origin = ((NormalB ^ Across) * PlaneA->W + (Across ^ NormalA) * PlaneB->W) / SquaredSine;
	const FVector Direction = Across / std::sqrt(SquaredSine);
	const std::vector<FVector> Line = {Origin - Direction * PlaneLineExtension, Origin + Direction * PlaneLineExtension};

	const FPieces PiecesA = ClipLineToPolygon(Line, A);
	const FPieces PiecesB = ClipLineToPolygon(Line, B);
	FPieces Result;
	// One side needs exactly one stretch, which serves as the segment the other side's stretches
	// are laid over. A segment from 0 to 100 against stretches 10 to 20 and 90 to 150 gives 10 to
	// 20 and 90 to 100.
	if (PiecesA.size() == 1)
	{
		Result = OverlapLinePieces(A, PiecesA[0], PiecesB);
	}
	else if (PiecesB.size() == 1)
	{
		// A stays the frame although B supplies the segment: all stretches lie on the crossing
		// line, which is in A's plane too.
		Result = OverlapLinePieces(A, PiecesB[0], PiecesA);
	}
	else
	{
		ReportError(732, Name,
			"We don't yet support the interfacing of multiple polygons which both have more than one overlap with the plane intersection line", true);
		return;
	}
	AddPolygonInterfaces(Result, A, InterfacesOfA);
	AddPolygonInterfaces(Result, B, InterfacesOfB);
}

void FStructuralElementLink::CalculateParallelPolygonPolygonInterfaces(
	FBFProductInstance& A, FInterfaces& InterfacesOfA, FBFProductInstance& B, FInterfaces& InterfacesOfB)
{
	// Both outlines are turned by A's up vector, so that they share one plan frame. B's height is
	// not used; its interface points get their place from its physical polygon at the end.
	const std::vector<FVector> RotatedA = Rotated(A.GetLogicalPositions(), A.UpVector, ZAxis);
	const FBFRing2D RingA = MakeRing(RotatedA);
	const FBFRing2D RingB = MakeRing(Rotated(B.GetLogicalPositions(), A.UpVector, ZAxis));
	if (BFUtils2D::LoopEdgesIntersect(FBFPolygonView(RingA), FBFPolygonView(RingB), 1.0f))
	{
		ReportError(789, "BF::BuildingAnalysis::FStructuralElementLink::CalculateParallelPolygonPolygonInterfaces",
			"Overlapping Polygon-Polygon Interfaces for planes parallel polygons are not yet supported.", true);
		return;
	}
	const std::vector<FVector2D>& PointsA = RingA.Points;
	const std::vector<FVector2D>& PointsB = RingB.Points;
	// The index wraps, so the last point's edge closes the ring.
	const auto Next = [](const std::vector<FVector2D>& Points, std::size_t Index) -> const FVector2D& { return Points[(Index + 1) % Points.size()]; };

	std::vector<std::vector<FVector2D>> Pieces;
	for (std::size_t I = 0; I < PointsA.size(); ++I)
	{
		for (std::size_t J = 0; J < PointsB.size(); ++J)
		{
			const FVector2D& A0 = PointsA[I];
			const FVector2D& A1 = Next(PointsA, I);
			const FVector2D& B0 = PointsB[J];
			const FVector2D& B1 = Next(PointsB, J);
			// Both tests are needed, as edges on one line may still lie apart. For an A edge from
			// 0 to 10 and a B edge from 6 to 15 the shared stretch is 6 to 10.
			if (BFUtils2D::AreBothPointsNearLine(A0, A1, B0, B1, 1.0f) && BFUtils2D::SegmentsOverlap(A0, A1, B0, B1, 1.0f))
			{
				for (std::vector<FVector2D>& Shared : BFUtils2D::ProjectPolygonsOntoLineB({A0, A1}, {{B0, B1}}))
				{
					Pieces.push_back(std::move(Shared));
				}
			}
		}
	}
	// Pieces is captured by reference, so the check also sees the corners that the loop below
	// adds. Each corner comes up as the end of one edge and the start of the next, and would
	// otherwise be collected repeatedly.
	const auto NearCollected = [&Pieces](const FVector2D& Point) {
		for (const std::vector<FVector2D>& Piece : Pieces)
		{
			if (Piece.size() >= 2 && BFUtils2D::IsPointWithinDistanceOfSegment(Point, Piece[0], Piece[1], 1.0f))
			{
				return true;
			}
		}
		return false;
	};
	// Corner contacts come after the shared edges, so that a corner already on a shared stretch
	// does not become a second interface.
	for (std::size_t J = 0; J < PointsA.size(); ++J)
	{
		for (std::size_t W = 0; W < PointsB.size(); ++W)
		{
			for (const FVector2D& Corner : {PointsB[W], Next(PointsB, W)})
			{
				if (BFUtils2D::DistanceToSegment(Corner, PointsA[J], Next(PointsA, J)) <= 1.0f && !NearCollected(Corner))
				{
					// The corner is stored twice because pieces with fewer than two points are
					// skipped below.
					Pieces.push_back({Corner, Corner});
				}
			}
		}
	}
	FPieces Result;
	for (const std::vector<FVector2D>& Piece : Pieces)
	{
		if (Piece.size() >= 2)
		{
			Result.push_back(ToElementPlane(Piece[0], Piece[1], RotatedA[0].Z, A.UpVector));
		}
	}
	AddPolygonInterfaces(Result, A, InterfacesOfA);
	AddPolygonInterfaces(Result, B, InterfacesOfB);
}
}
