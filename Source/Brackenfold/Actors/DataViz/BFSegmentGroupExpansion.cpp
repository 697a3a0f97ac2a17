/*
 * Turns a segment group into drawable lines in two steps. ExpandSegmentGroup reduces the segments
 * to corner points and calls OffsetPolyline once per requested side, with a factor that sets the
 * direction of the offset. OffsetPolyline moves the points, giving one or two results per corner,
 * then joins neighbours into segments. Points and Group must describe the same run, since
 * thicknesses are looked up by point index. A point's key travels with it and decides whether the
 * segment that starts there is marked valid.
 */
#include "Source/Brackenfold/Actors/DataViz/BFSegmentGroupExpansion.h"

#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cmath>

namespace
{
	constexpr float AngleEpsilon = 1e-4f;
	constexpr float Pi = 3.1415927f;
	// The quarter turn's cosine as the angle functions compute it.
	constexpr double CosQuarterTurn = 6.123233995736766e-17;

	// A quarter turn clockwise: (x, y) -> (y, -x).
	FVector2D QuarterTurn(const FVector2D& Vector)
	{
		return FVector2D(Vector.X * CosQuarterTurn + Vector.Y, Vector.Y * CosQuarterTurn - Vector.X);
	}

	bool HasComponentAbove(const FVector2D& Vector, double Threshold)
	{
		return std::abs(Vector.X) > Threshold || std::abs(Vector.Y) > Threshold;
	}

	bool IsValidSegment(const FBFSelectionKey* Key)
	{
		// A segment counts as valid unless its key names a polyline and two nodes between which
		// that polyline reports an invalid segment. A missing or partial key therefore leaves the
		// line valid.
		if (Key == nullptr)
		{
			return true;
		}
		const auto* PolyLine = Cast<UBFPolyLineData>(Key->MainObject.Get());
		const auto* First = Cast<UBFNodeData>(Key->SubObject1.Get());
		const auto* Second = Cast<UBFNodeData>(Key->SubObject2.Get());
		if (PolyLine == nullptr || First == nullptr || Second == nullptr)
		{
			return true;
		}
		return !PolyLine->IsSegmentInvalid(First, Second);
	}
}

namespace BFSegmentGroupExpansion
{
	std::vector<std::vector<FBFDrawSegment>> ExpandSegmentGroup(const FBFSegmentGroup& Group, bool bClosed)
	{
		std::vector<std::vector<FBFDrawSegment>> Lines;
		if (Group.Segments.empty())
		{
			return Lines;
		}
		std::vector<FBFKeyedPoint> Points;
		Points.reserve(Group.Segments.size() + 1);
		for (const FBFThickSegment& Thick : Group.Segments)
		{
			// Only start points are taken here, so the segments must run end to end. Four segments
			// give four points when closed and five when open, where no following start supplies
			// the last end.
			Points.push_back({Thick.Segment.Start, Thick.Segment.Key});
		}
		if (!bClosed)
		{
			const FBFKeyedLineSegment& Last = Group.Segments.back().Segment;
			Points.push_back({Last.End, Last.Key});
		}
		const std::pair<uint8, float> Sides[] = {{BFSegmentSides::Centre, 0.0f}, {BFSegmentSides::First, -1.0f}, {BFSegmentSides::Second, 1.0f}};
		for (const auto& [Side, Factor] : Sides)
		{
			if ((Group.Sides & Side) != 0)
			{
				Lines.push_back(OffsetPolyline(Points, bClosed, Group, Factor));
			}
		}
		return Lines;
	}

	std::vector<FBFDrawSegment> OffsetPolyline(const std::vector<FBFKeyedPoint>& Points, bool bClosed, const FBFSegmentGroup& Group, float Factor)
	{
		std::vector<FBFDrawSegment> Segments;
		const int32 NumPoints = static_cast<int32>(Points.size());
		const int32 NumSegments = static_cast<int32>(Group.Segments.size());
		if (NumPoints == 0 || NumSegments == 0)
		{
			return Segments;
		}
		std::vector<FBFKeyedPoint> Emitted;
		Emitted.reserve(Points.size() * 2);
		for (int32 Index = 0; Index < NumPoints; ++Index)
		{
			const FVector2D& Point = Points[Index].Point;
			const FVector2D& Previous = Points[(Index + NumPoints - 1) % NumPoints].Point;
			const FVector2D& Next = Points[(Index + 1) % NumPoints].Point;
			const int32 bLast = (Index == NumPoints - 1 && !bClosed) ? 1 : 0;

			const FVector2D Miter = BFUtils2D::GetMiterVector(Point, Previous, Next);
			const FVector2D D1 = BFUtils2D::SafeNormal(Point - Previous);
			const FVector2D D2 = BFUtils2D::SafeNormal(Next - Point);
			float Angle = 0.0f;
			// A direction with no component above the epsilon, as between coinciding points,
			// leaves Angle at 0. The corner then takes the straight branch instead of measuring an
			// angle against a near-zero vector.
			if (HasComponentAbove(D1, AngleEpsilon) && HasComponentAbove(D2, AngleEpsilon))
			{
				Angle = BFUtils2D::SignedAngleBetweenRadians(D1, D2);
			}
			// A fold-back reads as +pi or -pi; both are straight, or the offset below divides by 0.
			const bool bStraight = std::abs(Angle) <= AngleEpsilon || std::abs(Pi - std::abs(Angle)) <= AngleEpsilon;

			// The segment behind the point, wrapped to the end of the list: with four closed
			// segments, point 0 uses segments 3 and 0. NumSegments is added because -1 % 4 is -1
			// in C++, which would index before the list.
			const int32 Before = (NumSegments + (Index - 1 - bLast) % NumSegments) % NumSegments;
			const int32 After = std::min(Index - bLast, NumSegments - 1);
			const double OffsetBefore = static_cast<double>(Factor) * Group.Segments[Before].Thickness;
			const double OffsetAfter = static_cast<double>(Factor) * Group.Segments[After].Thickness;

			if (bStraight)
			{
				// A straight corner has no single meeting point when the thickness changes, so it
				// emits one point per segment. Along +X at (0, 0) with offsets 10 and 20 these are
				// (0, -10) and (0, -20), joined by a short step across the line. Equal offsets in
				// the same direction give two coinciding points.
				Emitted.push_back({Point + QuarterTurn(D1) * OffsetBefore, Points[Index].Key});
				Emitted.push_back({Point + QuarterTurn(D2) * OffsetAfter, Points[Index].Key});
				continue;
			}
			const float HalfAngle = Angle / 2.0f;
			// Equals the offset difference divided by sin(Angle), as 2 * sin(half) * cos(half) is
			// sin(Angle). Offsets 10 and 20 at an angle of +pi/2 give -10; equal offsets give 0
			// and leave the plain mitre. Angles near 0 or pi must not get here.
			const double Slide = (OffsetBefore - OffsetAfter) / std::sin(HalfAngle) * 0.5 / std::cos(HalfAngle);
			const FBFKeyedLineSegment& BeforeSegment = Group.Segments[Before].Segment;
			const FVector2D Direction = BFUtils2D::SafeNormal(BeforeSegment.End - BeforeSegment.Start);
			Emitted.push_back({Point + Miter * OffsetBefore + Direction * Slide, Points[Index].Key});
		}
		const size_t NumEmitted = Emitted.size();
		for (size_t Index = 0; Index < NumEmitted; ++Index)
		{
			// An open line stops at its last point, while a closed one wraps to the first through
			// the modulo below: n emitted points give n - 1 segments or n.
			if (Index + 1 >= NumEmitted && !bClosed)
			{
				break;
			}
			const FBFKeyedPoint& From = Emitted[Index];
			const FBFKeyedPoint& To = Emitted[(Index + 1) % NumEmitted];
			FBFDrawSegment Segment;
			Segment.Segment.Start = From.Point;
			Segment.Segment.End = To.Point;
			if (From.Key != nullptr)
			{
				Segment.Segment.Key = From.Key;
			}
			Segment.bValid = IsValidSegment(From.Key.get());
			Segments.push_back(Segment);
		}
		return Segments;
	}
}
