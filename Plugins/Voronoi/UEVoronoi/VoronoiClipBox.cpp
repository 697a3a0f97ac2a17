/*
 * Clips lines to an axis-aligned box and walks the box's boundary. AppendCrossings finds where a
 * line meets the sides; AppendCornersBetween supplies the corners between two such boundary
 * points. Both corner order and perimeter positions run counter-clockwise from Min with y up, and
 * the two must stay in step.
 */
#include "Plugins/Voronoi/UEVoronoi/VoronoiClipBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

void FVoronoiClipBox::AppendCrossings(const FVector2D& Origin, const FVector2D& Direction, double TMin, double TMax, std::vector<FVector2D>& Out) const
{
	if (Direction.X == 0.0 && Direction.Y == 0.0)
	{
		return;
	}
	const FVector2D Center = (Min + Max) * 0.5;
	const FVector2D HalfSize = (Max - Min) * 0.5;
	// The line misses the box when its distance to the centre exceeds the box's reach across it.
	if (std::abs(Direction ^ (Origin - Center)) > std::abs(Direction.X) * HalfSize.Y + std::abs(Direction.Y) * HalfSize.X)
	{
		return;
	}
	double Enter = -Unbounded;
	double Leave = Unbounded;
	const std::array<std::pair<double, double>, 4> Sides = {{
		{-Direction.X, Origin.X - Min.X},
		{Direction.X, Max.X - Origin.X},
		{-Direction.Y, Origin.Y - Min.Y},
		{Direction.Y, Max.Y - Origin.Y},
	}};
	// Each side bounds the line parameter T: P below 0 means the line enters across that side,
	// above 0 that it leaves. For a box from 0 to 10, origin (5, 5) and direction (1, 0), the X
	// sides give Enter -5 and Leave 5.
	for (const auto& [P, Q] : Sides)
	{
		if (P == 0.0)
		{
			// Parallel to this side: the line is either wholly beyond it or not limited by it.
			if (Q < 0.0)
			{
				return;
			}
			continue;
		}
		const double T = Q / P;
		if (P < 0.0)
		{
			Enter = std::max(Enter, T);
		}
		else
		{
			Leave = std::min(Leave, T);
		}
	}
	if (Enter > Leave)
	{
		return;
	}
	const auto InRange = [TMin, TMax](double T) { return std::isfinite(T) && TMin <= T && T <= TMax; };
	if (InRange(Enter))
	{
		Out.push_back(Origin + Direction * Enter);
	}
	// A line that only touches a corner has equal parameters and yields one point.
	if (InRange(Leave) && Leave != Enter)
	{
		Out.push_back(Origin + Direction * Leave);
	}
}

std::vector<FVector2D> FVoronoiClipBox::GetCorners() const
{
	return {Min, FVector2D(Max.X, Min.Y), Max, FVector2D(Min.X, Max.Y)};
}

double FVoronoiClipBox::GetPerimeterPosition(const FVector2D& Point) const
{
	const double Width = Max.X - Min.X;
	const double Height = Max.Y - Min.Y;
	// Bottom, right, top, left, matching the switch below. On a tie the first wins, so Min itself
	// maps to 0, not to the full perimeter. In a 10 by 10 box at the origin, (10, 4) maps to 14.
	const std::array<double, 4> Distances = {
		std::abs(Point.Y - Min.Y), std::abs(Point.X - Max.X), std::abs(Point.Y - Max.Y), std::abs(Point.X - Min.X)};
	const auto Nearest = std::min_element(Distances.begin(), Distances.end()) - Distances.begin();
	const double X = std::clamp(Point.X, Min.X, Max.X);
	const double Y = std::clamp(Point.Y, Min.Y, Max.Y);
	switch (Nearest)
	{
	case 0:
		return X - Min.X;
	case 1:
		return Width + (Y - Min.Y);
	case 2:
		return Width + Height + (Max.X - X);
	default:
		return 2.0 * Width + Height + (Max.Y - Y);
	}
}

void FVoronoiClipBox::AppendCornersBetween(const FVector2D& From, const FVector2D& To, std::vector<FVector2D>& Out) const
{
	const double Width = Max.X - Min.X;
	const double Height = Max.Y - Min.Y;
	const double Perimeter = 2.0 * (Width + Height);
	const double Epsilon = Perimeter * 1e-12;
	double Walk = GetPerimeterPosition(To) - GetPerimeterPosition(From);
	if (Walk < 0.0)
	{
		Walk += Perimeter;
	}
	// Points that practically coincide get no corners, rather than a walk round the whole box.
	if (Walk <= Epsilon || Walk >= Perimeter - Epsilon)
	{
		return;
	}
	const double FromPosition = GetPerimeterPosition(From);
	const std::vector<FVector2D> Corners = GetCorners();
	const std::array<double, 4> CornerPositions = {0.0, Width, Width + Height, 2.0 * Width + Height};
	std::vector<std::pair<double, FVector2D>> Met;
	for (int32 Index = 0; Index < 4; ++Index)
	{
		double Offset = CornerPositions[Index] - FromPosition;
		// A corner at or behind From is reached only after wrapping; one at From itself thus lands
		// a full perimeter away and is dropped.
		if (Offset <= Epsilon)
		{
			Offset += Perimeter;
		}
		if (Offset < Walk - Epsilon)
		{
			Met.emplace_back(Offset, Corners[Index]);
		}
	}
	// Wrapping breaks index order: with perimeter 40, going from 25 to 15 meets the corners at 30,
	// 0 and 10, at offsets 5, 15 and 25.
	std::sort(Met.begin(), Met.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
	for (const auto& Corner : Met)
	{
		Out.push_back(Corner.second);
	}
}
