// The box tree answers nearest-point and ray queries exactly as a scan over every triangle does.
#include "GeometryTestMeshes.h"

#include "Platform/Geometry/DynamicMeshAABBTree3.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace
{
	// The defaults mean that nothing was found: -1 matches the tree's answer for a miss, and the
	// largest double loses to any real distance.
	struct FBruteHit
	{
		int32 Triangle = -1;
		double Value = std::numeric_limits<double>::max();
	};

	// Measures every triangle and keeps the smallest squared distance. The strict comparison
	// leaves the lowest triangle id in place on a tie, so the tree has to settle ties in the same
	// way.
	FBruteHit ScanNearest(const FDynamicMesh3& Mesh, const FVector& Point)
	{
		FBruteHit Best;
		for (int32 Triangle = 0; Triangle < Mesh.TriangleCount(); ++Triangle)
		{
			const FIndex3i& T = Mesh.GetTriangle(Triangle);
			const double Distance = FVector::DistSquared(
				Point, FDynamicMeshAABBTree3::ClosestPointOnTriangle(Point, Mesh.GetVertex(T.A), Mesh.GetVertex(T.B), Mesh.GetVertex(T.C)));
			if (Distance < Best.Value)
			{
				Best = {Triangle, Distance};
			}
		}
		return Best;
	}

	FBruteHit ScanRay(const FDynamicMesh3& Mesh, const FRay3d& Ray)
	{
		FBruteHit Best;
		for (int32 Triangle = 0; Triangle < Mesh.TriangleCount(); ++Triangle)
		{
			const FIndex3i& T = Mesh.GetTriangle(Triangle);
			const double Distance =
				FDynamicMeshAABBTree3::RayTriangleDistance(Ray, Mesh.GetVertex(T.A), Mesh.GetVertex(T.B), Mesh.GetVertex(T.C));
			// A negative distance means that the ray misses the triangle, so it must be excluded
			// before looking for the smallest.
			if (Distance >= 0.0 && Distance < Best.Value)
			{
				Best = {Triangle, Distance};
			}
		}
		return Best;
	}

	TEST(DynamicMeshAABBTree3Test, NearestPointsAndRayHitsEqualAScanOverEveryTriangle)
	{
		const FDynamicMesh3 Mesh = GeometryTestMeshes::MakeRandomSoup(/*Seed=*/17, /*Triangles=*/600);
		const FDynamicMeshAABBTree3 Tree(&Mesh);
		ASSERT_TRUE(Tree.IsValid());
		std::mt19937 Random(5);
		// The soup reaches at most 108 on each axis, so this wider range also yields query points
		// outside its bounds.
		std::uniform_real_distribution<double> Coordinate(-130.0, 130.0);
		int32 Hits = 0;
		for (int32 Query = 0; Query < 300; ++Query)
		{
			// C++ does not fix the order in which these arguments draw their numbers, so
			// coordinates may differ between compilers. Tree and scan get the same point, so the
			// comparison holds either way.
			const FVector Point(Coordinate(Random), Coordinate(Random), Coordinate(Random));
			double Distance = 0.0;
			const int32 Nearest = Tree.FindNearestTriangle(Point, Distance);
			const FBruteHit Expected = ScanNearest(Mesh, Point);
			EXPECT_EQ(Nearest, Expected.Triangle);
			// Compared without a tolerance, so the tree must return the same squared distance bit
			// for bit.
			EXPECT_EQ(Distance, Expected.Value);

			const FRay3d Ray(Point, FVector(Coordinate(Random), Coordinate(Random), Coordinate(Random)));
			double Along = 0.0;
			const int32 Hit = Tree.FindNearestHitTriangle(Ray, Along);
			const FBruteHit ExpectedHit = ScanRay(Mesh, Ray);
			EXPECT_EQ(Hit, ExpectedHit.Triangle);
			if (Hit >= 0)
			{
				++Hits;
				EXPECT_EQ(Along, ExpectedHit.Value);
			}
		}
		EXPECT_GT(Hits, 20) << "the rays must test the hit path, not only misses";
	}

	TEST(DynamicMeshAABBTree3Test, TheTreeKnowsWhenItsMeshChangedAndEmptyMeshesAnswerNothing)
	{
		FDynamicMesh3 Mesh = GeometryTestMeshes::MakeCube(10.0);
		FDynamicMeshAABBTree3 Tree(&Mesh);
		// The tree remembers the shape stamp, not the general change stamp, which colour changes
		// move as well.
		EXPECT_EQ(Tree.GetMeshChangeStamp(), Mesh.GetShapeChangeStamp());
		Mesh.EnableVertexColors(FVector3f(0.0f, 0.0f, 0.0f));
		EXPECT_TRUE(Tree.IsValid()) << "colours leave the shape as it was";
		EXPECT_EQ(Tree.FindNearestPoint(FVector(5, 5, 20)), FVector(5, 5, 10));
		double Along = 0.0;
		// The ray meets the bottom face at (5, 5, 0), on the diagonal shared by its two triangles.
		// Either one is a correct hit, so only a valid id is required, while the distance is 10
		// for both.
		EXPECT_GE(Tree.FindNearestHitTriangle(FRay3d(FVector(5, 5, -10), FVector(0, 0, 1)), Along), 0);
		EXPECT_DOUBLE_EQ(Along, 10.0);

		Mesh.SetVertex(0, FVector(-1, -1, -1));
		// Moving a vertex only makes the tree report itself as out of date. It is valid again
		// after an explicit Build.
		EXPECT_FALSE(Tree.IsValid());
		Tree.Build();
		EXPECT_TRUE(Tree.IsValid());

		const FDynamicMesh3 Empty;
		const FDynamicMeshAABBTree3 EmptyTree(&Empty);
		double Distance = 0.0;
		EXPECT_EQ(EmptyTree.FindNearestTriangle(FVector(1, 2, 3), Distance), -1);
		EXPECT_EQ(EmptyTree.FindNearestHitTriangle(FRay3d(FVector(0, 0, 0), FVector(1, 0, 0)), Along), -1);
		// With no triangle to measure, the query point itself comes back, so a caller cannot tell
		// from this result alone that the mesh was empty.
		EXPECT_EQ(EmptyTree.FindNearestPoint(FVector(1, 2, 3)), FVector(1, 2, 3));
	}
}
