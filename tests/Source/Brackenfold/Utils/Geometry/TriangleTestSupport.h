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

// Points spread over the ring's box grown by 60 %, and points on the outline, near it and near its
// corners, where the triangle test's edge margin decides.
inline std::vector<FVector2D> QueriesAround(case_random::CaseRandom& Random, const std::vector<FVector2D>& Ring, double Radius)
{
	std::vector<FVector2D> Queries;
	for (int32 Query = 0; Query < 2000; ++Query)
	{
		Queries.emplace_back(Random.uniform(-1.6, 1.6) * Radius, Random.uniform(-1.6, 1.6) * Radius);
	}
	for (std::size_t Index = 0; Index < Ring.size(); ++Index)
	{
		const FVector2D& A = Ring[Index];
		const FVector2D& B = Ring[(Index + 1) % Ring.size()];
		const FVector2D Along = A + (B - A) * Random.uniform(0.0, 1.0);
		Queries.push_back(Along);
		Queries.emplace_back(Along.X + Random.uniform(-2.0, 2.0), Along.Y + Random.uniform(-2.0, 2.0));
		Queries.emplace_back(A.X + Random.uniform(-1.5, 1.5), A.Y + Random.uniform(-1.5, 1.5));
	}
	return Queries;
}
}
