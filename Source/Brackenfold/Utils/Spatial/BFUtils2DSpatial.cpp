/*
 * Orders points around a centre and derives headings and drive directions from 2D vectors.
 * SortPointsAroundCenter thins out close points with a quadtree before sorting the rest by angle.
 * GetDriverDirections turns each edge into a unit direction and its perpendicular through
 * RotateByDegrees. Nothing is kept between calls.
 */
#include "Source/Brackenfold/Utils/Spatial/BFUtils2DSpatial.h"

#include "Platform/Core/Math/Box2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFPolygonBoolean.h"
#include "Source/Brackenfold/Utils/Spatial/BFQuadtreeNode.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <cmath>

namespace BFUtils2D
{

	namespace
	{
		FBox2D GrownBox(const FVector2D& Point, double Margin)
		{
			return FBox2D(Point - FVector2D(Margin, Margin), Point + FVector2D(Margin, Margin));
		}

	} // namespace

	float GetHeadingDegrees(const FVector2D& Direction)
	{
		// fmod keeps the sign, so (0, -1) gives -90 and becomes 90 below, the same heading as (0,
		// 1); (-1, 0) gives 180 and folds to 0.
		double Degrees = std::fmod(std::atan2(Direction.Y, Direction.X) * (180.0 / 3.14159265358979323846), 180.0);
		if (Degrees < 0.0)
		{
			Degrees += 180.0;
		}
		const float Heading = static_cast<float>(Degrees);
		// Stops nearly equal directions from landing at both ends of the range: -0.00001 degrees
		// became 179.99999 above and now reads 0.
		return Heading > 179.9999f ? 0.0f : Heading;
	}

	FVector2D RotateByDegrees(const FVector2D& Vector, double Degrees)
	{
		const double Radians = Degrees * (3.14159265358979323846 / 180.0);
		const double Cos = std::cos(Radians);
		const double Sin = std::sin(Radians);
		return FVector2D(Vector.X * Cos - Vector.Y * Sin, Vector.X * Sin + Vector.Y * Cos);
	}

	std::vector<FVector2D> SortPointsAroundCenter(const std::vector<FVector2D>& Points, const FVector2D& Center)
	{
		if (Points.empty())
		{
			return {};
		}
		const FBox2D Bounds = GetBoundingBox(FBFPolygonView(Points), 1.0f);
		// With points from 0 to 10 on X, a centre at -0.5 passes and one at -1 does not. Written
		// as a negated test, it also turns away a NaN centre.
		if (!(Center.X > Bounds.Min.X && Center.X < Bounds.Max.X && Center.Y > Bounds.Min.Y && Center.Y < Bounds.Max.Y))
		{
			return {};
		}
		FBFQuadtreeNode<FVector2D, 4> Tree(Bounds, 100.0f);
		std::vector<std::pair<float, FVector2D>> Kept;
		for (const FVector2D& Point : Points)
		{
			const FBox2D Box = GrownBox(Point, 1.0);
			bool bNearKept = false;
			Tree.ForEachOverlapping(Box, [&bNearKept](const auto&) { bNearKept = true; });
			if (bNearKept)
			{
				continue;
			}
			// Only kept points enter the tree, so a dropped point hides no others. For points at X
			// 0, 1.5 and 3 on one line, 1.5 is dropped for touching 0, and 3 stays because its box
			// [2, 4] misses [-1, 1].
			Tree.Insert(Point, Box);
			Kept.emplace_back(BFPolygonBoolean::GetDirectionAngle(Center, Point), Point);
		}
		// Clockwise: the largest angle first.
		std::sort(Kept.begin(), Kept.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
		std::vector<FVector2D> Result;
		Result.reserve(Kept.size());
		for (const auto& [Angle, Point] : Kept)
		{
			Result.push_back(Point);
		}
		return Result;
	}

	std::vector<FVector2D> GetDriverDirections(const std::vector<FVector2D>& Points, const FVector2D& Reference, bool bClosed)
	{
		std::vector<FVector2D> Directions;
		if (Points.size() == 1)
		{
			if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SinglePointDrivers))
			{
				for (const double Angle : {0.0, 90.0, 180.0, 270.0})
				{
					Directions.push_back(Angle == 0.0 ? Reference : RotateByDegrees(Reference, Angle));
				}
			}
			return Directions;
		}
		std::vector<FVector2D> Edges;
		for (size_t Index = 1; Index < Points.size(); ++Index)
		{
			Edges.push_back(Points[Index] - Points[Index - 1]);
		}
		// With two points the closing edge would only repeat the single edge's line.
		if (bClosed && Points.size() > 2)
		{
			Edges.push_back(Points.back() - Points.front());
		}
		for (const FVector2D& Edge : Edges)
		{
			const FVector2D Direction = SafeNormal(Edge);
			Directions.push_back(Direction);
			// Each edge adds two entries, direction first: an open line of three points yields
			// four, a closed one six.
			Directions.push_back(RotateByDegrees(Direction, 90.0));
		}
		return Directions;
	}

} // namespace BFUtils2D
