/*
 * Works out where two linked elements touch and records it as interfaces on both sides of the
 * link. The number of logical positions gives each element its dimensionality,
 * ValidateCompatibility turns away elements without any, and CalculateInterfaces picks the
 * calculation for the pair. Line-area contacts and the crossings of nonparallel lines are found on
 * the logical positions, in a frame turned so that the plane is level, and are then moved onto
 * each element's physical geometry. Errors go to the link's Context when it has one.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementLink.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementLinkGeometry.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <cmath>

namespace BF::BuildingAnalysis
{
using namespace LinkGeometry;

namespace
{
constexpr int32 InternalTakedownError = 17;
constexpr const char* LineLineName = "BF::BuildingAnalysis::FStructuralElementLink::CalculateLineLineInterfaces";
constexpr const char* NoCoplanarIntersection = "Unable to find a segment intersection for two nonparallel coplanar segments";
// How far both lines are drawn out before they are crossed, so members that stop short still meet.
constexpr double LineExtension = 500000.0;

FVector UnitDirection(const std::vector<FVector>& Positions)
{
	if (Positions.size() < 2)
	{
		return FVector(0.0, 0.0, 0.0);
	}
	const FVector Direction = Positions[1] - Positions[0];
	const double SquaredLength = Direction.SizeSquared();
	// Ends closer than 1e-4 count as no direction. The zero vector gives a dot product of 0 with
	// any other, so such a line does not pass for parallel in CalculateLineLineInterfaces.
	return SquaredLength < 1e-8 ? FVector(0.0, 0.0, 0.0) : Direction / std::sqrt(SquaredLength);
}

// The closest points of Other's segment to each of Own's two ends; the second only when apart.
std::vector<FVector> ProjectOntoParallelLine(const std::vector<FVector>& Own, const std::vector<FVector>& Other)
{
	// The closest point is held within Other's ends, which cuts the result to the overlap: Own
	// from 0 to 10 against Other from 6 to 20 gives 6 and 10. With Own from 0 to 4 both ends land
	// on 6 and one point remains.
	const auto Onto = [&Other](const FVector& Point) { return FMath::ClosestPointOnSegment(Point, Other[0], Other[1]); };
	return MovePiece({Own[0], Own[1]}, Onto);
}

FStructuralElementInterface& AddInterface(FStructuralElementLink::FInterfaces& Interfaces)
{
	// The reference holds only until the same list grows again, so callers set the points in the
	// same statement.
	return Interfaces.emplace_back();
}

// The 2D segment drawn out by Extension at both ends (left alone when it has no length).
void Lengthen(FVector2D& Start, FVector2D& End, double Extension)
{
	const FVector2D Direction = End - Start;
	const double SquaredLength = Direction | Direction;
	if (SquaredLength <= 1e-8)
	{
		return;
	}
	// The direction is fixed before either end moves. Drawing (0,0)-(4,0) out by 10 gives
	// (-10,0)-(14,0).
	const FVector2D Unit = Direction / std::sqrt(SquaredLength);
	Start -= Unit * Extension;
	End += Unit * Extension;
}
}

// Both elements must be non-null, since their dimensionalities are read here, once. Logical
// positions changed later do not alter the choice of calculation.
FStructuralElementLink::FStructuralElementLink(FBFProductInstance* InElementA, FBFProductInstance* InElementB, FBFPipelineErrorList* InContext)
	: ElementA(InElementA)
	, ElementB(InElementB)
	, DimensionalityA(GetDimensionality(*InElementA))
	, DimensionalityB(GetDimensionality(*InElementB))
	, Context(InContext)
{
}

// Only the count matters, not the shape: three or more logical positions make an area, even if
// they lie on one line.
EBFDimensionality FStructuralElementLink::GetDimensionality(const FBFProductInstance& Element)
{
	switch (Element.GetLogicalPositions().size())
	{
	case 0:
		return EBFDimensionality::Undefined;
	case 1:
		return EBFDimensionality::Zero;
	case 2:
		return EBFDimensionality::One;
	default:
		return EBFDimensionality::Two;
	}
}

void FStructuralElementLink::ReportError(int32 Line, std::string_view Function, std::string_view Text, bool bWithElements) const
{
	if (Context == nullptr)
	{
		// Without a list the error is dropped and the caller carries on to its own early return.
		return;
	}
	FBFPipelineErrorBuilder Error = Context->AddError(InternalTakedownError);
	Error.SetDebugMessage(SourceFile, Line, Function, Text);
	if (bWithElements)
	{
		Error.AddObject(*ElementA).AddObject(*ElementB);
	}
}

// Both sides are tested before returning, so a pair with two bad elements gets two errors. The
// graph calculates interfaces only after a true result; a refused link keeps empty lists, which
// FaultsOf does not count as a fault.
bool FStructuralElementLink::ValidateCompatibility()
{
	constexpr const char* Name = "BF::BuildingAnalysis::FStructuralElementLink::ValidateCompatibility";
	constexpr const char* Text = "Invalid Dimensions for Product";
	const auto Report = [this](int32 Line, const FBFProductInstance& Element) {
		if (Context != nullptr)
		{
			Context->AddError(InternalTakedownError).SetDebugMessage(SourceFile, Line, Name, Text).AddObject(Element);
		}
	};
	if (DimensionalityA == EBFDimensionality::Undefined)
	{
		Report(176, *ElementA);
	}
	if (DimensionalityB == EBFDimensionality::Undefined)
	{
		Report(180, *ElementB);
	}
	return DimensionalityA != EBFDimensionality::Undefined && DimensionalityB != EBFDimensionality::Undefined;
}

// The helpers append and do not clear, so this is to run once on a freshly built link. For mixed
// pairs the helpers take the higher dimension first, and each element must travel with its own
// list: for a point A and a line B, ElementB goes with InterfacesB in front.
void FStructuralElementLink::CalculateInterfaces()
{
	using enum EBFDimensionality;
	const EBFDimensionality A = DimensionalityA;
	const EBFDimensionality B = DimensionalityB;
	if (A == Undefined || B == Undefined)
	{
		return;
	}
	if (A == Zero && B == Zero)
	{
		CalculatePointPointInterfaces();
	}
	else if (A == Zero && B == One)
	{
		CalculatePointLineInterfaces(*ElementB, InterfacesB, *ElementA, InterfacesA);
	}
	else if (A == One && B == Zero)
	{
		CalculatePointLineInterfaces(*ElementA, InterfacesA, *ElementB, InterfacesB);
	}
	else if (A == Zero && B == Two)
	{
		CalculatePointPolygonInterfaces(*ElementB, InterfacesB, *ElementA, InterfacesA);
	}
	else if (A == Two && B == Zero)
	{
		CalculatePointPolygonInterfaces(*ElementA, InterfacesA, *ElementB, InterfacesB);
	}
	else if (A == One && B == One)
	{
		CalculateLineLineInterfaces(*ElementA, InterfacesA, *ElementB, InterfacesB);
	}
	else if (A == One && B == Two)
	{
		CalculateLinePolygonInterfaces(*ElementB, InterfacesB, *ElementA, InterfacesA);
	}
	else if (A == Two && B == One)
	{
		CalculateLinePolygonInterfaces(*ElementA, InterfacesA, *ElementB, InterfacesB);
	}
	else if (A == Two && B == Two)
	{
		CalculatePolygonPolygonInterfaces();
	}
}

void FStructuralElementLink::CalculatePointPointInterfaces()
{
	// PhysicalOf has to give at least one position here, while the dimensionality was counted on
	// the logical ones.
	AddInterface(InterfacesA).SetPoints({PhysicalOf(*ElementA)[0]});
	AddInterface(InterfacesB).SetPoints({PhysicalOf(*ElementB)[0]});
}

void FStructuralElementLink::CalculatePointLineInterfaces(
	FBFProductInstance& Line, FInterfaces& LineInterfaces, FBFProductInstance& Point, FInterfaces& PointInterfaces)
{
	const FVector Contact = PhysicalOf(Point)[0];
	AddInterface(PointInterfaces).SetPoints({Contact});
	// The point keeps its own position and the line gets its nearest one, so the two sides may
	// hold different points when the members do not quite touch.
	AddInterface(LineInterfaces).SetPoints({ClosestOnPhysicalSegment(Line, Contact)});
}

void FStructuralElementLink::CalculatePointPolygonInterfaces(
	FBFProductInstance& Polygon, FInterfaces& PolygonInterfaces, FBFProductInstance& Point, FInterfaces& PointInterfaces)
{
	const FVector Contact = PhysicalOf(Point)[0];
	AddInterface(PointInterfaces).SetPoints({Contact});
	AddInterface(PolygonInterfaces).SetPoints({ClosestOnPhysicalPolygon(Polygon, Contact)});
}

void FStructuralElementLink::CalculateLinePolygonInterfaces(
	FBFProductInstance& Polygon, FInterfaces& PolygonInterfaces, FBFProductInstance& Line, FInterfaces& LineInterfaces)
{
	// Both lists are filled from the same pieces in the same order, which keeps the sides equal in
	// number and lets index i on one side match index i on the other.
	const FPieces Pieces = FindInterfaceBetweenLineAndPlane(Line.GetLogicalPositions(), Polygon.GetLogicalPositions());
	for (const std::vector<FVector>& Piece : Pieces)
	{
		AddInterface(LineInterfaces).SetPoints(MovePiece(Piece, [&Line](const FVector& P) { return ClosestOnPhysicalSegment(Line, P); }));
	}
	for (const std::vector<FVector>& Piece : Pieces)
	{
		AddInterface(PolygonInterfaces).SetPoints(MovePiece(Piece, [&Polygon](const FVector& P) { return ClosestOnPhysicalPolygon(Polygon, P); }));
	}
}

void FStructuralElementLink::CalculateLineLineInterfaces(
	FBFProductInstance& A, FInterfaces& InterfacesOfA, FBFProductInstance& B, FInterfaces& InterfacesOfB)
{
	const std::vector<FVector>& LogicalA = A.GetLogicalPositions();
	const std::vector<FVector>& LogicalB = B.GetLogicalPositions();
	// The absolute value makes lines that run in opposite directions count as parallel too.
	if (std::abs(UnitDirection(LogicalA) | UnitDirection(LogicalB)) >= static_cast<double>(BFUtils2D::ParallelCosine))
	{
		AddInterface(InterfacesOfA).SetPoints(ProjectOntoParallelLine(PhysicalSegmentOf(A), PhysicalSegmentOf(B)));
		AddInterface(InterfacesOfB).SetPoints(ProjectOntoParallelLine(PhysicalSegmentOf(B), PhysicalSegmentOf(A)));
		return;
	}
	const std::vector<FVector> All = {LogicalA[0], LogicalA[1], LogicalB[0], LogicalB[1]};
	const bool bCoplanar = BFUtils3D::ArePointsCoplanar(All, 1e-4f);
	const std::optional<FPlane> Plane = BFUtils2D::ComputePolygonPlane(All);
	if (!Plane)
	{
		// Coplanar points always have a plane, so only skew lines get here.
		ReportError(347, LineLineName,
			"Two nonplanar, non-parallel lines that are connected could not produce a plane, which should only be possible if they're parallel", true);
		return;
	}
	// Turning the plane's normal onto Z lets the crossing be solved in X and Y alone.
	const FVector Normal = Plane->GetNormal();
	const std::vector<FVector> RotatedA = Rotated({LogicalA[0], LogicalA[1]}, Normal, ZAxis);
	const std::vector<FVector> RotatedB = Rotated({LogicalB[0], LogicalB[1]}, Normal, ZAxis);
	FVector2D A0(RotatedA[0].X, RotatedA[0].Y);
	FVector2D A1(RotatedA[1].X, RotatedA[1].Y);
	FVector2D B0(RotatedB[0].X, RotatedB[0].Y);
	FVector2D B1(RotatedB[1].X, RotatedB[1].Y);
	// Only coplanar lines are drawn out; skew ones must cross within their own lengths as seen
	// along the normal. For A from (0,0) to (4,0) and B from (5,-1) to (5,1) the crossing is
	// (5,0), which the closest-point step below brings back to (4,0) on A, if the physical and
	// logical positions agree.
	if (bCoplanar)
	{
		Lengthen(A0, A1, LineExtension);
		Lengthen(B0, B1, LineExtension);
	}
	FVector2D Crossing;
	if (!BFUtils2D::IntersectSegments(A0, A1, B0, B1, Crossing, 0.0f))
	{
		// Returning here leaves both lists empty, which the graph reports as a link without
		// interfaces.
		ReportError(bCoplanar ? 323 : 365, LineLineName, NoCoplanarIntersection, true);
		return;
	}
	// The 2D crossing has lost its height, so it takes that of A's first point before being turned
	// back. Coplanar lines share that height within the tolerance; for skew lines it is A's level,
	// and each side then takes its own closest point.
	const FVector Contact = Rotated({AtHeight(Crossing, RotatedA[0].Z)}, ZAxis, Normal)[0];
	AddInterface(InterfacesOfA).SetPoints({ClosestOnPhysicalSegment(A, Contact)});
	AddInterface(InterfacesOfB).SetPoints({ClosestOnPhysicalSegment(B, Contact)});
}

// The positions come by value because the polygon is rotated in place below; the elements' own
// positions stay untouched.
FStructuralElementLink::FPieces FStructuralElementLink::FindInterfaceBetweenLineAndPlane(std::vector<FVector> Line, std::vector<FVector> Polygon) const
{
	const std::optional<FPlane> Plane = BFUtils2D::ComputePolygonPlane(Polygon);
	if (!Plane || Line.size() < 2)
	{
		return {};
	}
	const FVector Normal = Plane->GetNormal();
	BFUtils3D::RotatePointsBetweenNormals(Polygon, Normal, ZAxis);
	const std::vector<FVector> RotatedLine = Rotated({Line[0], Line[1]}, Normal, ZAxis);
	// Once rotated, the corners of a flat polygon share one Z, so the first corner's stands for
	// the whole plane.
	const double Height = Polygon[0].Z;
	FBFRing2D Ring = FBFRing2D::FromRawPoints(Polygon);
	Ring.EnforceWinding();
	const FVector& Q0 = RotatedLine[0];
	const FVector& Q1 = RotatedLine[1];

	// Parallel in the frame the crossing is computed in: a line that is not would be divided by a
	// height difference of (nearly) nothing.
	const double Rise = Q1.Z - Q0.Z;
	if (std::abs(Rise) > 1e-8)
	{
		// With the plane at 3 and a line rising from 0 to 4, T is 0.75. T is not limited to 0..1,
		// so a line that stops short of the plane is carried on to it, and a crossing outside the
		// polygon is then moved to its closest point.
		const double T = (Height - Q0.Z) / Rise;
		const FVector Crossing = Q0 + (Q1 - Q0) * T;
		const FVector2D OnPolygon = BFUtils2D::ClosestPointOnPolygonIfOutside(FVector2D(Crossing.X, Crossing.Y), FBFPolygonView(Ring));
		return {Rotated({AtHeight(OnPolygon, Height)}, ZAxis, Normal)};
	}

	FPieces Pieces;
	for (const std::vector<FVector2D>& Part :
		BFUtils2D::SplitSegmentByPolygonOutside(FBFPolygonView(Ring), FVector2D(Q0.X, Q0.Y), FVector2D(Q1.X, Q1.Y), 1.0f))
	{
		if (Part.size() >= 2)
		{
			// Parts take the polygon's height rather than the line's, so a line running parallel
			// above or below the plane still yields contact segments in it.
			Pieces.push_back(Rotated({AtHeight(Part[0], Height), AtHeight(Part[1], Height)}, ZAxis, Normal));
		}
	}
	// The empty result is still returned after the error, so neither side of the link gets an
	// interface.
	if (Pieces.empty())
	{
		ReportError(930, "BF::BuildingAnalysis::FStructuralElementLink::FindInterfaceBetweenLineAndPlane",
			"A line parallel to a polygon that is, by definition, connected (logical) does not overlap", false);
	}
	return Pieces;
}
}
