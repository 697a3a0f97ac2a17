// Splitting a segment by an outline, projecting segments onto a line, and label points.
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include "Dependencies/polylabel/polylabel.hpp"
#include "Platform/Core/Misc/AssertionMacros.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFSortByKey.h"

#include <cmath>

namespace
{

// Collinear edges must lie this close to the segment's line.
constexpr float CollinearLineDistance = 1.0f;
// Shadow boundaries closer than this along the line are one position.
constexpr double ProjectionClusterWidth = 1.0;
// A box with a squared diagonal of this (5 km) or more labels at its centre.
constexpr double LargeLabelBoxDiagonalSquared = 2.5e11;

void SortByDistanceFrom(const FVector2D& Origin, std::vector<FVector2D>& Points)
{
	BFSortByKey::SortAscending(Points, [&Origin](const FVector2D& Point) { return FVector2D::Distance(Origin, Point); });
}

// The label grid: truncated towards zero to a multiple of 10 units, in single precision.
float ToLabelGrid(double Coordinate)
{
	// 127 becomes 12.7, then 12, then 120, while -17 becomes -10, so coordinates on both sides of
	// zero move towards it.
	return static_cast<float>(FMath::TruncToInt32(Coordinate * 0.1)) * 10.0f;
}

// Points that fall on the same grid position stay in the ring as repeats.
mapbox::geometry::linear_ring<float> ToLabelRing(const FBFPolygonView& View)
{
	mapbox::geometry::linear_ring<float> Ring;
	const int32 Count = View.Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector2D& Point = View.GetPoint(Index);
		Ring.emplace_back(ToLabelGrid(Point.X), ToLabelGrid(Point.Y));
	}
	return Ring;
}

enum class EProjectionEventKind
{
	Start = 1,
	End = 2,
};

// One boundary on the line: either an end of a projected segment or, with bFromSegment false, an
// end of the line itself.
struct FProjectionEvent
{
	double Position = 0.0;
	EProjectionEventKind Kind = EProjectionEventKind::Start;
	bool bFromSegment = false;
};

} // namespace

namespace BFUtils2D
{

// Collects every point where A-B meets the outline, orders them, and keeps the stretches whose
// midpoint is inside. The pieces run from the B end to the A end. For a square from 0 to 10, A
// (-5,5) and B (15,5), the cuts are (10,5) and (0,5), their midpoint (5,5) is inside, and the one
// piece is (10,5) to (0,5).
std::vector<std::vector<FVector2D>> SplitSegmentByPolygon(const FBFPolygonView& View, const FVector2D& A, const FVector2D& B, bool bCollinear,
	bool bTouch, float Tolerance, FBFPolygonViewCache* Cache)
{
	FBFPolygonViewCache LocalCache;
	FBFPolygonViewCache* UsedCache = Cache ? Cache : &LocalCache;
	const int32 ClassA = ClassifyPoint(A, View, Tolerance, UsedCache);
	const int32 ClassB = ClassifyPoint(B, View, Tolerance, UsedCache);

	std::vector<FVector2D> Splits;
	const int32 Count = View.Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector2D& EdgeStart = View.GetPoint(Index);
		const FVector2D& EdgeEnd = View.GetPointWrapped(Index, 1);
		FVector2D Crossing;
		if (IntersectSegments(A, B, EdgeStart, EdgeEnd, Crossing, 0.0f))
		{
			Splits.push_back(Crossing);
		}
		if (bCollinear && AreBothPointsNearLine(A, B, EdgeStart, EdgeEnd, CollinearLineDistance) && SegmentsOverlap(A, B, EdgeStart, EdgeEnd, Tolerance))
		{
			// The ends of the shared stretch: those of the four end points that lie on both.
			std::vector<FVector2D> OnBoth;
			for (const FVector2D* Candidate : {&A, &B, &EdgeStart, &EdgeEnd})
			{
				if (IsPointWithinDistanceOfSegment(*Candidate, EdgeStart, EdgeEnd, Tolerance) && IsPointWithinDistanceOfSegment(*Candidate, A, B, Tolerance))
				{
					OnBoth.push_back(*Candidate);
				}
			}
			BF_ENSURE_ALWAYS_MSGF(OnBoth.size() >= 2, "Assertion Failed");
			if (!OnBoth.empty())
			{
				// Sorting from A makes front and back the two ends of the shared stretch. Repeats,
				// such as a corner that coincides with A, are removed with the other near
				// duplicates later.
				SortByDistanceFrom(A, OnBoth);
				Splits.push_back(OnBoth.front());
				Splits.push_back(OnBoth.back());
			}
		}
		if (bTouch)
		{
			if (IsPointWithinDistanceOfSegment(EdgeStart, A, B, Tolerance))
			{
				Splits.push_back(EdgeStart);
			}
			if (IsPointWithinDistanceOfSegment(EdgeEnd, A, B, Tolerance))
			{
				Splits.push_back(EdgeEnd);
			}
			if (IsPointWithinDistanceOfSegment(A, EdgeStart, EdgeEnd, Tolerance))
			{
				Splits.push_back(A);
			}
			if (IsPointWithinDistanceOfSegment(B, EdgeStart, EdgeEnd, Tolerance))
			{
				Splits.push_back(B);
			}
		}
	}
	SortByDistanceFrom(A, Splits);
	// The ends go in after the sort, as A belongs before and B after all the other points. An end
	// outside the outline is left out, so the pieces start at the first crossing instead.
	if (ClassA != PointOutside)
	{
		Splits.insert(Splits.begin(), A);
	}
	if (ClassB != PointOutside)
	{
		Splits.push_back(B);
	}
	if (Splits.empty())
	{
		return {};
	}

	// From the B end towards A, without points within Tolerance of their predecessor.
	std::vector<FVector2D> Cuts;
	Cuts.reserve(Splits.size());
	// Of a run of close points the one nearest A survives: at distances 0, 5, 5.00005 and 10 with
	// Tolerance 0.001, the cuts are 10, 5 and 0. The unsigned index relies on the empty check
	// above, because size minus one would wrap.
	for (size_t Index = Splits.size() - 1; Index >= 1; --Index)
	{
		if (FVector2D::Distance(Splits[Index], Splits[Index - 1]) > static_cast<double>(Tolerance))
		{
			Cuts.push_back(Splits[Index]);
		}
	}
	Cuts.push_back(Splits[0]);
	// A lone contact point becomes a piece of zero length, whatever bTouch says.
	if (Cuts.size() == 1)
	{
		return {{Cuts[0], Cuts[0]}};
	}

	// The outline meets the segment only at the cuts, so one midpoint speaks for the whole stretch
	// between two neighbours.
	const auto MidpointInside = [&](size_t First) {
		return View.ContainsPoint(GetMidpoint(Cuts[First], Cuts[First + 1]), Tolerance, UsedCache);
	};
	std::vector<std::vector<FVector2D>> Pieces;
	const size_t Last = Cuts.size() - 1;
	size_t Index = 0;
	while (Index <= Last)
	{
		// The last cut begins no stretch, so it can only become a point piece, and only with
		// bTouch.
		if (Index == Last)
		{
			if (bTouch)
			{
				Pieces.push_back({Cuts[Index], Cuts[Index]});
			}
			break;
		}
		if (MidpointInside(Index))
		{
			size_t End = Index + 1;
			// Joins neighbouring inside stretches into one piece, so a cut where the segment only
			// grazes the outline does not split it.
			while (End < Last && MidpointInside(End))
			{
				++End;
			}
			Pieces.push_back({Cuts[Index], Cuts[End]});
			if (End == Last)
			{
				break;
			}
			// The stretch after End was just found to be outside, so the walk resumes behind it.
			// End already closes a piece and needs no point piece of its own.
			Index = End + 1;
		}
		else
		{
			if (bTouch)
			{
				Pieces.push_back({Cuts[Index], Cuts[Index]});
			}
			++Index;
		}
	}
	return Pieces;
}

// Touches are off, so contacts do not add point pieces between the stretches.
std::vector<std::vector<FVector2D>> SplitSegmentByPolygonInside(
	FBFPolygonView View, const FVector2D& A, const FVector2D& B, bool bCollinear, float Tolerance, FBFPolygonViewCache* Cache)
{
	return SplitSegmentByPolygon(View, A, B, bCollinear, false, Tolerance, Cache);
}

// Both flags are on: the result holds the stretches inside the outline plus zero-length pieces for
// cuts that only touch it.
std::vector<std::vector<FVector2D>> SplitSegmentByPolygonOutside(FBFPolygonView View, const FVector2D& A, const FVector2D& B, float Tolerance, FBFPolygonViewCache* Cache)
{
	return SplitSegmentByPolygon(View, A, B, true, true, Tolerance, Cache);
}

// Sweeps along the line and counts how many projected segments cover each position. For a line
// from 0 to 10 and a segment over 3 to 6, bCovered returns 3 to 6, and otherwise 0 to 3 and 6 to
// 10 come back.
std::vector<std::vector<FVector2D>> ProjectPolygonsOntoLine(const std::vector<FVector2D>& Line, std::vector<std::vector<FVector2D>> Segments, bool bCovered)
{
	// Without segments nothing is covered, so the uncovered result is the whole line as given.
	if (Segments.empty())
	{
		return bCovered ? std::vector<std::vector<FVector2D>>() : std::vector<std::vector<FVector2D>>{Line};
	}
	if (Line.size() < 2)
	{
		return {};
	}
	const FVector2D& Start = Line[0];
	const FVector2D LineDelta = Line[1] - Start;
	const double AngleDegrees = static_cast<double>(
		FMath::Atan2(static_cast<float>(LineDelta.Y), static_cast<float>(LineDelta.X)) * 57.295776f);
	const double Angle = AngleDegrees * (UE_DOUBLE_PI / 180.0);
	const double Cos = std::cos(-Angle);
	const double Sin = std::sin(-Angle);
	// Turns the points by the negative line angle around Start and keeps X, so a value is the
	// distance along the line and Line[0] lies at 0. The values come back in ascending order,
	// whichever way a segment runs.
	const auto Project = [&](const std::vector<FVector2D>& Points) {
		std::vector<double> Values;
		Values.reserve(Points.size());
		for (const FVector2D& Point : Points)
		{
			Values.push_back((Point.X - Start.X) * Cos - (Point.Y - Start.Y) * Sin);
		}
		BFSortByKey::SortAscending(Values, [](double Value) { return Value; });
		return Values;
	};

	std::vector<FProjectionEvent> Events;
	Events.reserve(2 * Segments.size() + 2);
	const std::vector<double> LineValues = Project(Line);
	Events.push_back({LineValues[0], EProjectionEventKind::Start, false});
	Events.push_back({LineValues[1], EProjectionEventKind::End, false});
	for (const std::vector<FVector2D>& Segment : Segments)
	{
		// A shadow needs two points; the interval runs between the two smallest projections.
		if (Segment.size() < 2)
		{
			continue;
		}
		const std::vector<double> Values = Project(Segment);
		Events.push_back({Values[0], EProjectionEventKind::Start, true});
		Events.push_back({Values[1], EProjectionEventKind::End, true});
	}
	BFSortByKey::SortAscending(Events, [](const FProjectionEvent& Event) { return Event.Position; });

	const FVector2D Along(std::cos(Angle), std::sin(Angle));
	std::vector<std::vector<FVector2D>> Stretches;
	int32 Depth = 0;
	bool bLineStarted = false;
	bool bLineEnded = false;
	size_t Next = 0;
	while (Next < Events.size())
	{
		const double Position = Events[Next].Position;
		// Handles all boundaries of one cluster before judging the depth, so shadows 3 to 6 and 6
		// to 9 leave no gap at 6. The width is measured from the first event and does not chain:
		// of 0, 0.6 and 1.2 the last starts a new cluster.
		do
		{
			const FProjectionEvent& Event = Events[Next];
			if (Event.bFromSegment)
			{
				Depth += Event.Kind == EProjectionEventKind::Start ? 1 : -1;
			}
			else if (Event.Kind == EProjectionEventKind::Start)
			{
				bLineStarted = true;
			}
			else
			{
				bLineEnded = true;
			}
			++Next;
		} while (Next < Events.size() && Events[Next].Position - Position < ProjectionClusterWidth);

		// Depth has already been updated, so a shadow that begins before the line still covers its
		// start.
		if (!bLineStarted)
		{
			continue;
		}
		// Also guards the read of Events[Next] below, which supplies the end of the stretch.
		if (bLineEnded || Next >= Events.size())
		{
			break;
		}
		// Each stretch runs to the next cluster, and neighbours are not merged: segments over 0 to
		// 6 and 3 to 9 give three covered stretches, split at 3 and 6.
		if (bCovered ? Depth > 0 : Depth <= 0)
		{
			Stretches.push_back({Start + Along * Position, Start + Along * Events[Next].Position});
		}
	}
	return Stretches;
}

// Returns the parts of the line that no segment covers.
std::vector<std::vector<FVector2D>> ProjectPolygonsOntoLineA(const std::vector<FVector2D>& Line, std::vector<std::vector<FVector2D>> Segments)
{
	return ProjectPolygonsOntoLine(Line, std::move(Segments), false);
}

// Returns the parts of the line that at least one segment covers.
std::vector<std::vector<FVector2D>> ProjectPolygonsOntoLineB(const std::vector<FVector2D>& Line, std::vector<std::vector<FVector2D>> Segments)
{
	return ProjectPolygonsOntoLine(Line, std::move(Segments), true);
}

// Small outlines get the interior point farthest from every edge, holes included, found on
// coordinates snapped to the label grid. An empty view returns the origin.
FVector2D FindLabelPoint(const FBFPolygonView& View)
{
	const int32 Count = View.Num();
	if (Count <= 0)
	{
		return FVector2D(0.0, 0.0);
	}
	FBox2D Box;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Box += View.GetPoint(Index);
	}
	// Compared in squares to avoid a root: a box of 300000 by 400000 units reaches the limit
	// exactly, as 9e10 + 1.6e11 = 2.5e11. The centre used then can lie outside a concave outline
	// or in a hole.
	if ((Box.Max - Box.Min).SizeSquared() >= LargeLabelBoxDiagonalSquared)
	{
		return Box.GetCenter();
	}
	mapbox::geometry::polygon<float> Polygon;
	// The outline has to be the first ring, because polylabel treats the rings after it as holes.
	Polygon.push_back(ToLabelRing(View));
	if (const FBFPolygon2D* WithHoles = View.GetPolygon())
	{
		for (const FBFHoleRing2D& Hole : WithHoles->Holes)
		{
			Polygon.push_back(ToLabelRing(FBFPolygonView(Hole.Points)));
		}
	}
	const mapbox::geometry::point<float> Pole = mapbox::polylabel(Polygon, 1.0f);
	return FVector2D(static_cast<double>(Pole.x), static_cast<double>(Pole.y));
}

} // namespace BFUtils2D
