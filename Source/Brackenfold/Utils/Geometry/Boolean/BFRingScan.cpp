#include "Source/Brackenfold/Utils/Geometry/Boolean/BFRingScan.h"

#include "Platform/Core/Math/MathUtility.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace
{
// Rings smaller than this are read whole; larger ones get about one row per this many points.
constexpr std::size_t MinPointsForRows = 64;
constexpr std::size_t PointsPerRow = 4;
// Row entries per edge beyond which fewer rows are used.
constexpr std::size_t MaxEntriesPerEdge = 4;

bool IsFinite(const FVector2D& Point)
{
	return std::isfinite(Point.X) && std::isfinite(Point.Y);
}

// How far from the margin a distance must lie to be told apart from it despite rounding.
double Slack(const FVector2D& Point)
{
	return 1e-4 + 1e-9 * (std::abs(Point.X) + std::abs(Point.Y));
}
}

FBFRingScan::FBFRingScan(std::vector<FVector2D> InPoints, bool bWithRows)
	: Points(std::move(InPoints))
{
	for (const FVector2D& Point : Points)
	{
		Bounds += Point;
	}
	if (bWithRows && Points.size() >= MinPointsForRows && IsFinite(Bounds.Min) && IsFinite(Bounds.Max))
	{
		BuildRows();
	}
}

void FBFRingScan::BuildRows()
{
	const double Margin = static_cast<double>(BFUtils2D::PointInTriangleMargin);
	// A point beyond the box grown by the margin and a unit is outside before any row is read.
	const double Extent = std::max({std::abs(Bounds.Min.X), std::abs(Bounds.Min.Y), std::abs(Bounds.Max.X), std::abs(Bounds.Max.Y)});
	MaxReach = Margin + Slack(FVector2D(Extent + Margin + 1.0, Extent + Margin + 1.0));
	const std::size_t Num = Points.size();
	RowBottom = Bounds.Min.Y - MaxReach;
	const double Height = Bounds.Max.Y + MaxReach - RowBottom;
	// An edge meets about its grown height's share of the rows and one more. Long edges cross many
	// rows: fewer rows, so that the entries stay within a few per edge. Any rows give the same
	// answers; they only bound what a test reads.
	double GrownHeights = 0.0;
	for (std::size_t Index = 0, Previous = Num - 1; Index < Num; Previous = Index++)
	{
		GrownHeights += std::abs(Points[Index].Y - Points[Previous].Y) + 2.0 * MaxReach;
	}
	const double EntriesBeyondOnePerEdge = static_cast<double>((MaxEntriesPerEdge - 1) * Num);
	const double MostRows = static_cast<double>(Num / PointsPerRow);
	NumRows = static_cast<int32>(std::max(1.0, std::min(MostRows, std::floor(EntriesBeyondOnePerEdge * Height / GrownHeights))));
	RowHeight = Height / NumRows;

	RowStarts.assign(static_cast<std::size_t>(NumRows) + 1, 0);
	std::vector<std::pair<int32, int32>> EdgeRows(Num);
	for (std::size_t Index = 0, Previous = Num - 1; Index < Num; Previous = Index++)
	{
		const int32 Low = RowOf(std::min(Points[Previous].Y, Points[Index].Y) - MaxReach);
		const int32 High = RowOf(std::max(Points[Previous].Y, Points[Index].Y) + MaxReach);
		EdgeRows[Index] = {Low, High};
		for (int32 Row = Low; Row <= High; ++Row)
		{
			++RowStarts[static_cast<std::size_t>(Row) + 1];
		}
	}
	for (std::size_t Row = 0; Row < static_cast<std::size_t>(NumRows); ++Row)
	{
		RowStarts[Row + 1] += RowStarts[Row];
	}
	RowEdges.resize(static_cast<std::size_t>(RowStarts.back()));
	std::vector<int32> Fill(RowStarts.begin(), RowStarts.end() - 1);
	for (std::size_t Index = 0; Index < Num; ++Index)
	{
		for (int32 Row = EdgeRows[Index].first; Row <= EdgeRows[Index].second; ++Row)
		{
			RowEdges[static_cast<std::size_t>(Fill[static_cast<std::size_t>(Row)]++)] = static_cast<int32>(Index);
		}
	}
}

int32 FBFRingScan::RowOf(double Y) const
{
	const double Row = std::floor((Y - RowBottom) / RowHeight);
	return static_cast<int32>(std::clamp(Row, 0.0, static_cast<double>(NumRows - 1)));
}

FBFRingScan::EAnswer FBFRingScan::Test(const FVector2D& Point) const
{
	if (!IsFinite(Point) || Points.size() < 3)
	{
		return EAnswer::Undecided;
	}
	const double Margin = static_cast<double>(BFUtils2D::PointInTriangleMargin);
	const double Reach = Margin + Slack(Point);
	if (Point.X < Bounds.Min.X - Reach || Point.X > Bounds.Max.X + Reach || Point.Y < Bounds.Min.Y - Reach || Point.Y > Bounds.Max.Y + Reach)
	{
		return EAnswer::Outside;
	}
	const double Near = Margin - Slack(Point);
	const double NearSquared = Near * Near;
	double NearestSquared = std::numeric_limits<double>::infinity();
	bool bInside = false;
	// Parity of the edges crossed by a ray to +x, and the nearest edge within reach.
	auto ReadEdge = [&](std::size_t Index) {
		const FVector2D& A = Points[Index == 0 ? Points.size() - 1 : Index - 1];
		const FVector2D& B = Points[Index];
		if ((A.Y > Point.Y) != (B.Y > Point.Y) && Point.X < A.X + (Point.Y - A.Y) / (B.Y - A.Y) * (B.X - A.X))
		{
			bInside = !bInside;
		}
		if (Point.Y < std::min(A.Y, B.Y) - Reach || Point.Y > std::max(A.Y, B.Y) + Reach || Point.X < std::min(A.X, B.X) - Reach
			|| Point.X > std::max(A.X, B.X) + Reach)
		{
			return false;
		}
		const double Squared = FVector2D::DistSquared(Point, FMath::ClosestPointOnSegment2D(Point, A, B));
		NearestSquared = std::min(NearestSquared, Squared);
		return Squared < NearSquared;
	};
	if (NumRows > 0 && Reach <= MaxReach)
	{
		const std::size_t Row = static_cast<std::size_t>(RowOf(Point.Y));
		for (int32 Entry = RowStarts[Row]; Entry < RowStarts[Row + 1]; ++Entry)
		{
			if (ReadEdge(static_cast<std::size_t>(RowEdges[static_cast<std::size_t>(Entry)])))
			{
				return EAnswer::Inside;
			}
		}
	}
	else
	{
		for (std::size_t Index = 0; Index < Points.size(); ++Index)
		{
			if (ReadEdge(Index))
			{
				return EAnswer::Inside;
			}
		}
	}
	if (bInside)
	{
		return EAnswer::Inside;
	}
	return NearestSquared > Reach * Reach ? EAnswer::Outside : EAnswer::Undecided;
}
