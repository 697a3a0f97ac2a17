// A wavy ring and a plain test of every triangle, shared by the tests of the triangle grid and of
// the ring scan that stand in for that test.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "tests/Dependencies/CaseRandom.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace TriangleTest
{
// Whether any triangle (three indices each; triangles naming a point past the end are left out)
// contains the point by BFUtils2D::IsPointInTriangle.
inline bool ScanContains(const std::vector<FVector2D>& Points, const std::vector<uint32>& Indices, const FVector2D& Point)
{
	for (std::size_t First = 0; First + 2 < Indices.size(); First += 3)
	{
		if (Indices[First] < Points.size() && Indices[First + 1] < Points.size() && Indices[First + 2] < Points.size()
			&& BFUtils2D::IsPointInTriangle(Point, Points[Indices[First]], Points[Indices[First + 1]], Points[Indices[First + 2]]))
		{
			return true;
		}
	}
	return false;
}

// A simple ring around the origin whose radius swings by about a third.
inline std::vector<FVector2D> WavyRing(case_random::CaseRandom& Random, int32 Count, double Radius)
{
	std::vector<FVector2D> Points;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const double Angle = 2.0 * std::numbers::pi * Index / Count;
		const double Length = Radius * (1.0 + 0.3 * std::sin(5.0 * Angle) + Random.uniform(-0.05, 0.05));
		Points.emplace_back(Length * std::cos(Angle), Length * std::sin(Angle));
	}
	return Points;
}
}
