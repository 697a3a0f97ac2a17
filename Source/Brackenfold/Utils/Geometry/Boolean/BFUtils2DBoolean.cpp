/*
 * Runs polygon booleans by having FBFBooleanEngine::Compute cut the inputs into faces, each paired
 * with the GUIDs of the polygons covering it, and then filtering on that list. The flag passed to
 * Compute is true for the two unions, which keep every face returned, and false for the rest.
 * Intersection and subtraction first compare bounding boxes and skip the engine when these are
 * apart, so Bounds must match the points.
 */
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"

#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"

#include <utility>

namespace
{
// Faces keep the result's order. Kept polygons are moved out of the map's keys, so Result must not
// be read afterwards.
template <typename PredicateType>
std::vector<FBFPolygon2D> PickFaces(FBFBooleanResult&& Result, PredicateType&& Keep)
{
	std::vector<FBFPolygon2D> Picked;
	for (auto& Pair : Result)
	{
		if (Keep(Pair.Value))
		{
			Picked.push_back(std::move(Pair.Key));
		}
	}
	return Picked;
}

std::vector<FBFPolygon2D> AllFaces(FBFBooleanResult&& Result)
{
	return PickFaces(std::move(Result), [](const std::vector<FGuid>&) { return true; });
}
}

namespace BFUtils2D
{
bool DoBoundsOverlap(const FBFPolygon2D& A, const FBFPolygon2D& B)
{
	return B.Bounds.Max.X >= A.Bounds.Min.X && A.Bounds.Max.X >= B.Bounds.Min.X && B.Bounds.Max.Y >= A.Bounds.Min.Y
		&& A.Bounds.Max.Y >= B.Bounds.Min.Y;
}

std::vector<FBFPolygon2D> IntersectPolygons(const FBFPolygon2D& A, const FBFPolygon2D& B)
{
	if (!DoBoundsOverlap(A, B))
	{
		return {};
	}
	return PickFaces(FBFBooleanEngine::Compute({A, B}, false), [](const std::vector<FGuid>& Covering) { return Covering.size() > 1; });
}

std::vector<FBFPolygon2D> SubtractPolygon(const FBFPolygon2D& A, const FBFPolygon2D& B)
{
	if (!DoBoundsOverlap(A, B))
	{
		return {A};
	}
	FBFBooleanResult Result = FBFBooleanEngine::Compute({A, B}, false);
	// Counted before PickFaces consumes Result, because the fallback below needs the total
	// including rejected faces.
	const int32 NumFaces = Result.Num();
	// Comparing GUIDs tells A's faces from B's, so the two inputs need different GUIDs.
	std::vector<FBFPolygon2D> Kept = PickFaces(std::move(Result),
		[&A](const std::vector<FGuid>& Covering) { return Covering.size() == 1 && Covering.front() == A.Guid; });
	// With any other face count, an empty Kept is itself the answer.
	if (Kept.empty() && NumFaces == 2)
	{
		const std::vector<FVector2D>& OutlineA = A.Points;
		const std::vector<FVector2D>& OutlineB = B.Points;
		if (BFUtils2D::Intersects(FBFPolygonView(OutlineA), FBFPolygonView(OutlineB), 1.0f))
		{
			return {};
		}
		return {A};
	}
	return Kept;
}

std::vector<FBFPolygon2D> XorPolygons(const FBFPolygon2D& A, const FBFPolygon2D& B)
{
	// No box test here: polygons lying apart still both belong to the result.
	return PickFaces(FBFBooleanEngine::Compute({A, B}, false), [](const std::vector<FGuid>& Covering) { return Covering.size() == 1; });
}

std::vector<FBFPolygon2D> UnionTwoPolygons(const FBFPolygon2D& A, const FBFPolygon2D& B)
{
	return AllFaces(FBFBooleanEngine::Compute({A, B}, true));
}

std::vector<FBFPolygon2D> UnionPolygons(const std::vector<FBFPolygon2D>& Polygons)
{
	for (const FBFPolygon2D& Polygon : Polygons)
	{
		if (!Polygon.Holes.empty())
		{
			return {};
		}
	}
	return AllFaces(FBFBooleanEngine::Compute(Polygons, true));
}

std::vector<FBFPolygon2D> OverlayPolygonSet(const std::vector<FBFPolygon2D>& Polygons)
{
	return AllFaces(FBFBooleanEngine::Compute(Polygons, false));
}
}

namespace BFPolygonBoolean
{
std::vector<FBFPolygon2D> RunDebugOperation(const FBFPolygon2D& A, const FBFPolygon2D& B)
{
	// The remainder keeps the sign of the value: 5 gives 1, an intersection; -1 stays -1 and
	// reaches default; -4 gives 0, a union.
	switch (CVarDebugBooleanOperation.GetValueOnAnyThread() % 4)
	{
	case 0:
		return BFUtils2D::UnionTwoPolygons(A, B);
	case 1:
		return BFUtils2D::IntersectPolygons(A, B);
	case 2:
		return BFUtils2D::XorPolygons(A, B);
	case 3:
		return BFUtils2D::SubtractPolygon(A, B);
	default:
		return {};
	}
}
}
