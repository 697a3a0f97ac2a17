#include "Plugins/Voronoi/UEVoronoi/VoronoiArcDiscretizer.h"

#include <algorithm>
#include <cmath>

namespace
{
// At most 2^16 chords per arc, whatever the distance asked for (0 would never end).
constexpr int MaxDepth = 16;

// In a frame whose x axis is the directrix and whose y axis passes through the focus at height
// H, the parabola is y = (x^2 + H^2) / (2 H). Its slope x / H equals the slope of the chord over
// [A, B] at the middle of the interval, so the farthest arc point from that chord lies above the
// middle, (B - A)^2 / (8 H) above it vertically.
double ChordDeviation(double A, double B, double H)
{
	const double Rise = (B - A) * (B - A) / (8.0 * H);
	const double ChordSlope = (A + B) / (2.0 * H);
	return Rise / std::sqrt(1.0 + ChordSlope * ChordSlope);
}

void Subdivide(double A, double B, double H, double MaxDistance, int Depth, std::vector<double>& Out)
{
	if (Depth >= MaxDepth || ChordDeviation(A, B, H) <= MaxDistance)
	{
		Out.push_back(B);
		return;
	}
	const double Middle = (A + B) * 0.5;
	Subdivide(A, Middle, H, MaxDistance, Depth + 1, Out);
	Subdivide(Middle, B, H, MaxDistance, Depth + 1, Out);
}
}

std::vector<FVector2D> VoronoiArc::Discretize(const FVector2D& Focus, const FVector2D& DirectrixStart, const FVector2D& DirectrixEnd,
	const FVector2D& ArcStart, const FVector2D& ArcEnd, double MaxDistance)
{
	const FVector2D Along = DirectrixEnd - DirectrixStart;
	const double Length = std::sqrt(Along | Along);
	if (Length == 0.0)
	{
		return {ArcStart, ArcEnd};
	}
	FVector2D AxisX = Along / Length;
	const double FocusAlong = (Focus - DirectrixStart) | AxisX;
	const FVector2D Foot = DirectrixStart + AxisX * FocusAlong;
	const FVector2D ToFocus = Focus - Foot;
	const double H = std::sqrt(ToFocus | ToFocus);
	if (H == 0.0)
	{
		return {ArcStart, ArcEnd};
	}
	const FVector2D AxisY = ToFocus / H;
	const double StartX = (ArcStart - Foot) | AxisX;
	const double EndX = (ArcEnd - Foot) | AxisX;

	std::vector<double> Xs;
	Subdivide(StartX, EndX, H, std::max(MaxDistance, 0.0), 0, Xs);

	std::vector<FVector2D> Points;
	Points.reserve(Xs.size() + 1);
	Points.push_back(ArcStart);
	for (std::size_t Index = 0; Index + 1 < Xs.size(); ++Index)
	{
		const double X = Xs[Index];
		const double Y = (X * X + H * H) / (2.0 * H);
		Points.push_back(Foot + AxisX * X + AxisY * Y);
	}
	Points.push_back(ArcEnd);
	return Points;
}
