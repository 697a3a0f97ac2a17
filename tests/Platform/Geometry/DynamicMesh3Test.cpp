// The dynamic mesh: ids as buffer positions, groups, colours, the change stamp and the orientation
// convention of its triangle normals.
#include "GeometryTestMeshes.h"

#include "Platform/Geometry/DynamicMesh3.h"

#include <gtest/gtest.h>

namespace
{
	// Ids count up from 0 in the order of appending, for vertices and triangles separately. The
	// stamp is only compared as greater than before, so a test must not rely on how far one change
	// moves it.
	TEST(DynamicMesh3Test, IdsAreBufferPositionsAndEveryChangeMovesTheStamp)
	{
		FDynamicMesh3 Mesh;
		const uint64 Empty = Mesh.GetChangeStamp();
		EXPECT_EQ(Mesh.AppendVertex(FVector(0, 0, 0)), 0);
		EXPECT_EQ(Mesh.AppendVertex(FVector(1, 0, 0)), 1);
		EXPECT_EQ(Mesh.AppendVertex(FVector(0, 1, 0)), 2);
		EXPECT_EQ(Mesh.AppendTriangle(FIndex3i(0, 1, 2), 7), 0);
		EXPECT_EQ(Mesh.GetTriangleGroup(0), 7);
		EXPECT_GT(Mesh.GetChangeStamp(), Empty);

		EXPECT_FALSE(Mesh.HasVertexColors());
		Mesh.EnableVertexColors(FVector3f(0.0f, 0.0f, 0.0f));
		const uint64 Coloured = Mesh.GetChangeStamp();
		Mesh.SetVertexColor(1, FVector3f(0.0f, 0.5f, 0.25f));
		EXPECT_GT(Mesh.GetChangeStamp(), Coloured);
		EXPECT_EQ(Mesh.GetVertexColor(1), FVector3f(0.0f, 0.5f, 0.25f));
		// The new vertex must extend the colour buffer too, or reading colour 3 would be out of
		// step with the vertices.
		EXPECT_EQ(Mesh.AppendVertex(FVector(5, 5, 5)), 3);
		EXPECT_EQ(Mesh.GetVertexColor(3), FVector3f(0.0f, 0.0f, 0.0f)) << "a later vertex starts black";
	}

	TEST(DynamicMesh3Test, AClockwiseTriangleSeenFromAboveFacesUpAndReversingTurnsItsOverlaysToo)
	{
		FDynamicMesh3 Mesh;
		Mesh.AppendVertex(FVector(0, 0, 0));
		Mesh.AppendVertex(FVector(0, 1, 0));
		Mesh.AppendVertex(FVector(1, 0, 0));
		Mesh.AppendTriangle(FIndex3i(0, 1, 2));
		// With A at the origin, (C - A) x (B - A) is (1, 0, 0) x (0, 1, 0) = (0, 0, 1), which
		// points up.
		EXPECT_EQ(Mesh.GetTriNormal(0), FVector(0, 0, 1));
		EXPECT_DOUBLE_EQ(Mesh.GetTriArea(0), 0.5);
		EXPECT_NEAR(Mesh.GetTriInternalAngle(0, 0), 3.14159265358979323846 / 2.0, 1e-12);

		Mesh.EnableAttributes();
		FDynamicMeshNormalOverlay& Normals = *Mesh.Attributes()->PrimaryNormals();
		for (int32 Vertex = 0; Vertex < 3; ++Vertex)
		{
			Normals.AppendElement(FVector3f(0.0f, 0.0f, 1.0f), Vertex);
		}
		// Element ids equal vertex ids here, so after the reversal both index triples must read
		// (0, 2, 1).
		Normals.SetTriangle(0, FIndex3i(0, 1, 2));
		Mesh.ReverseTriOrientation(0);
		EXPECT_EQ(Mesh.GetTriangle(0), FIndex3i(0, 2, 1));
		EXPECT_EQ(Normals.GetTriangle(0), FIndex3i(0, 2, 1));
		EXPECT_EQ(Mesh.GetTriNormal(0), FVector(0, 0, -1));
	}

	TEST(DynamicMesh3Test, TheTestCubeFacesOutwards)
	{
		const FDynamicMesh3 Cube = GeometryTestMeshes::MakeCube();
		const FVector Centre(0.5, 0.5, 0.5);
		for (int32 Triangle = 0; Triangle < Cube.TriangleCount(); ++Triangle)
		{
			// Any corner of a face will do: corner (0, 0, 0) gives (-0.5, -0.5, -0.5), and its
			// product with the bottom normal (0, 0, -1) is 0.5.
			const FVector Outward = Cube.GetVertex(Cube.GetTriangle(Triangle).A) - Centre;
			EXPECT_GT(Cube.GetTriNormal(Triangle) | Outward, 0.0) << "triangle " << Triangle;
		}
		const FBox Bounds = Cube.GetBounds();
		EXPECT_EQ(Bounds.Min, FVector(0, 0, 0));
		EXPECT_EQ(Bounds.Max, FVector(1, 1, 1));
	}
}
