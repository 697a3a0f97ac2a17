// Small geometry shared by the link calculators: the elements' physical geometry, rotations into
// and out of the plan frame, and the source name under which the calculators report.
#pragma once

#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils3D.h"

#include <vector>

namespace BF::BuildingAnalysis::LinkGeometry
{
inline constexpr const char* SourceFile = "Brackenfold\\Frameworks\\PlanAnalysisPipeline\\DataBlock\\DataStructures\\Gravity\\BFStructuralElementGraph";
inline const FVector ZAxis(0.0, 0.0, 1.0);
// The closest two interface points may be before the second counts as a point of its own.
inline constexpr double MinSquaredSeparation = 1.0;

// The element's physical positions; its logical ones when it has none, so that an element never
// read for its physical geometry still gives points.
[[nodiscard]] inline const std::vector<FVector>& PhysicalOf(const FBFProductInstance& Element)
{
	return Element.PhysicalPositions.empty() ? Element.GetLogicalPositions() : Element.PhysicalPositions;
}

// The first two physical positions of a linear element; its logical ones when it has fewer.
[[nodiscard]] inline const std::vector<FVector>& PhysicalSegmentOf(const FBFProductInstance& Line)
{
	return Line.PhysicalPositions.size() < 2 ? Line.GetLogicalPositions() : Line.PhysicalPositions;
}

// The closest point of the element's physical segment.
[[nodiscard]] inline FVector ClosestOnPhysicalSegment(const FBFProductInstance& Line, const FVector& Point)
{
	const std::vector<FVector>& Positions = PhysicalSegmentOf(Line);
	return FMath::ClosestPointOnSegment(Point, Positions[0], Positions[1]);
}

[[nodiscard]] inline FVector ClosestOnPhysicalPolygon(const FBFProductInstance& Polygon, const FVector& Point)
{
	return BFUtils2D::ClosestPointOnPlanarPolygon(Point, PhysicalOf(Polygon));
}

[[nodiscard]] inline std::vector<FVector> Rotated(std::vector<FVector> Points, const FVector& From, const FVector& To)
{
	BFUtils3D::RotatePointsBetweenNormals(Points, From, To);
	return Points;
}

[[nodiscard]] inline std::vector<FVector2D> ToPlan(const std::vector<FVector>& Points)
{
	std::vector<FVector2D> Plan;
	Plan.reserve(Points.size());
	for (const FVector& Point : Points)
	{
		Plan.emplace_back(Point.X, Point.Y);
	}
	return Plan;
}

[[nodiscard]] inline FVector AtHeight(const FVector2D& Point, double Z)
{
	return FVector(Point.X, Point.Y, Z);
}

// An interface starting at the first point; the second joins it only when more than a unit away.
template <typename TOntoElement>
[[nodiscard]] std::vector<FVector> MovePiece(const std::vector<FVector>& Piece, const TOntoElement& OntoElement)
{
	std::vector<FVector> Points;
	if (Piece.empty())
	{
		return Points;
	}
	Points.push_back(OntoElement(Piece[0]));
	if (Piece.size() >= 2)
	{
		const FVector Second = OntoElement(Piece[1]);
		if (FVector::DistSquared(Points[0], Second) > MinSquaredSeparation)
		{
			Points.push_back(Second);
		}
	}
	return Points;
}
}
