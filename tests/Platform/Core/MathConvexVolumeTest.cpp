/*
 * Checks a convex volume built from planes against boxes, spheres, points and line segments. Each
 * test builds its own cube through one shared helper, then compares query results with tables or
 * single cases worked out by hand. Touching counts as intersecting throughout, so many cases sit
 * exactly on a boundary. The last test looks at the regrouped plane array rather than at a query.
 */
#include "Platform/Core/Math/ConvexVolume.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector.h"

#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	// The cube [-1, 1]^3 as six planes with outward normals.
	FConvexVolume UnitCube()
	{
		// Plane order matters too, since the permuted-plane test reads components by position.
		return FConvexVolume(std::vector<FPlane>{
			FPlane(1, 0, 0, 1), FPlane(-1, 0, 0, 1), FPlane(0, 1, 0, 1), FPlane(0, -1, 0, 1), FPlane(0, 0, 1, 1), FPlane(0, 0, -1, 1)});
	}
}

TEST(MathConvexVolume, BoxesSpheresAndPoints)
{
	const FConvexVolume Cube = UnitCube();
	struct FCase
	{
		FVector Origin;
		FVector Extent;
		bool bIntersects;
		bool bContained;
	};
	// A box is out once its centre lies further beyond a plane than its extent reaches: at x = 2
	// the distance 1 equals the extent 1 and still touches, at 2.5 it is 1.5 and misses.
	const FCase Boxes[] = {
		{{0, 0, 0}, {0.5, 0.5, 0.5}, true, true},
		{{1.9, 0, 0}, {1, 1, 1}, true, false},
		{{2, 0, 0}, {1, 1, 1}, true, false},
		{{2.5, 0, 0}, {1, 1, 1}, false, false},
		{{2.5, 2.5, 0}, {1, 1, 1}, false, false},
		{{0, 0, 0}, {5, 5, 5}, true, false},
	};
	for (const FCase& Case : Boxes)
	{
		SCOPED_TRACE(Case.Origin.ToString() + " extent " + Case.Extent.ToString());
		bool bContained = false;
		EXPECT_EQ(Cube.IntersectBox(Case.Origin, Case.Extent), Case.bIntersects);
		EXPECT_EQ(Cube.IntersectBox(Case.Origin, Case.Extent, bContained), Case.bIntersects);
		EXPECT_EQ(bContained, Case.bContained);
	}

	bool bContained = false;
	EXPECT_TRUE(Cube.IntersectSphere(FVector(1.5, 0, 0), 0.5, bContained));
	EXPECT_FALSE(bContained);
	EXPECT_FALSE(Cube.IntersectSphere(FVector(1.5, 0, 0), 0.49));
	EXPECT_TRUE(Cube.IntersectSphere(FVector(0, 0, 0), 0.5, bContained));
	EXPECT_TRUE(bContained);

	// A point on a face counts as inside.
	EXPECT_TRUE(Cube.IntersectPoint(FVector(1, 0, 0)));
	EXPECT_TRUE(Cube.IntersectPoint(FVector(-1, 1, -1)));
	EXPECT_FALSE(Cube.IntersectPoint(FVector(1.0001, 0, 0)));
	// With no planes there is nothing to reject a point.
	EXPECT_TRUE(FConvexVolume().IntersectPoint(FVector(1e9, 0, 0)));
}

TEST(MathConvexVolume, LineSegments)
{
	const FConvexVolume Cube = UnitCube();
	struct FCase
	{
		FVector Start;
		FVector End;
		bool bIntersects;
	};
	// From (3,0,0) to (0,3,0) no single face rejects both ends, yet x <= 1 needs t >= 2/3 and y <=
	// 1 needs t <= 1/3, so the segment misses.
	const FCase Cases[] = {
		{{-5, 0, 0}, {5, 0, 0}, true},
		{{0, 0, 0}, {0.5, 0.5, 0.5}, true},
		{{0.5, 0, 0}, {5, 5, 5}, true},
		{{2, 2, 0}, {3, 3, 0}, false},
		{{3, 0, 0}, {0, 3, 0}, false},
		{{2, 0, 0}, {0, 2, 0}, true},
		{{2, -5, 0}, {2, 5, 0}, false},
		{{-3, -3, -3}, {3, 3, 3}, true},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Cube.IntersectLineSegment(Case.Start, Case.End), Case.bIntersects) << Case.Start.ToString() << " to " << Case.End.ToString();
	}
}

TEST(MathConvexVolume, PermutedPlanesGroupFourByComponent)
{
	const FConvexVolume Cube = UnitCube();
	ASSERT_EQ(Cube.PermutedPlanes.size(), 8u);
	// Planes 0..3 by component, then planes 4, 5 padded with plane 4.
	EXPECT_EQ(Cube.PermutedPlanes[0], FPlane(1, -1, 0, 0));
	EXPECT_EQ(Cube.PermutedPlanes[1], FPlane(0, 0, 1, -1));
	EXPECT_EQ(Cube.PermutedPlanes[3], FPlane(1, 1, 1, 1));
	EXPECT_EQ(Cube.PermutedPlanes[6], FPlane(1, -1, 1, 1));
	FConvexVolume Empty;
	Empty.Init();
	EXPECT_TRUE(Empty.PermutedPlanes.empty());
}
