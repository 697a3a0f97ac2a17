// The meshes the generators hand out: consistently oriented (out of each tube), normals split at
// the tubes' square corners and shared where a band turns by less than 60 degrees.
#include "MeshGeneratorFigures.h"

#include "Platform/Geometry/DynamicMesh3.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFBoundaryMeshGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
	using namespace MeshGeneratorFigures;

	// Feeds the node chain straight into the generator, so no polyline or level is needed.
	// BuildMesh has to come before CreateMeshObject, which makes the mesh from the buffers that
	// the build fills.
	FDynamicMesh3 BuildBand(const std::vector<FVector2D>& Points, float Height = 300.0f, float Thickness = 10.0f)
	{
		FBFBoundaryMeshGenerator Generator;
		Generator.LevelHeight = Height;
		Generator.Thickness = Thickness;
		Generator.NodeChain = Chain(Points);
		Generator.BuildMesh();
		FDynamicMesh3 Mesh;
		Generator.CreateMeshObject(Mesh);
		return Mesh;
	}

	// The point of the closed outline nearest to P.
	FVector2D NearestOnOutline(const std::vector<FVector2D>& Outline, const FVector2D& P)
	{
		// The outline must have at least one point. Starting from a real point of the outline
		// means that any later candidate only has to be nearer.
		FVector2D Best = Outline.front();
		for (size_t Index = 0; Index < Outline.size(); ++Index)
		{
			const FVector2D& A = Outline[Index];
			const FVector2D Edge = Outline[(Index + 1) % Outline.size()] - A;
			// Projects P onto the edge and clamps to its ends. For P = (500, -5) and the edge from
			// (0, 0) to (1000, 0) the factor is 500000 / 1000000 = 0.5, giving (500, 0).
			// Neighbouring points must differ, or the division is by zero.
			const FVector2D OnEdge = A + Edge * std::clamp(((P - A) | Edge) / Edge.SizeSquared(), 0.0, 1.0);
			Best = FVector2D::DistSquared(P, OnEdge) < FVector2D::DistSquared(P, Best) ? OnEdge : Best;
		}
		return Best;
	}

	// The overlay gives each triangle corner its own normal element, apart from the vertex. Two
	// triangles can therefore share a vertex and still have different normals there.
	FVector CornerNormal(const FDynamicMesh3& Mesh, int32 Triangle, int32 Corner)
	{
		const FDynamicMeshNormalOverlay& Normals = *Mesh.Attributes()->PrimaryNormals();
		return FVector(Normals.GetElement(Normals.GetTriangle(Triangle)[Corner]));
	}

	TEST(MeshGeneratorNormalsTest, ATubesCornersCarryTheirFaceNormalsAndEveryFaceLooksOutOfItsTube)
	{
		const FDynamicMesh3 Mesh = BuildBand(Square(1000.0));
		ASSERT_TRUE(Mesh.HasVertexColors());
		// The signed volume shows that the mesh as a whole faces outwards; the loop then checks
		// the triangles one by one, since a few turned ones could hide in the sum.
		EXPECT_GT(SixTimesVolume(Mesh), 0.0);
		for (int32 Triangle = 0; Triangle < Mesh.TriangleCount(); ++Triangle)
		{
			// A triangle without area has no usable normal to compare with.
			if (Mesh.GetTriArea(Triangle) < 1e-9)
			{
				continue;
			}
			const FVector Face = Mesh.GetTriNormal(Triangle);
			for (int32 Corner = 0; Corner < 3; ++Corner)
			{
				EXPECT_NEAR((CornerNormal(Mesh, Triangle, Corner) - Face).Size(), 0.0, 1e-5) << "triangle " << Triangle;
			}
			const FIndex3i& T = Mesh.GetTriangle(Triangle);
			// The centre's height tells the faces apart. A top triangle averages to 300 and a
			// bottom one to 0, while a side triangle has corners at both heights and lands at 100
			// or 200.
			const FVector Centre = (Mesh.GetVertex(T.A) + Mesh.GetVertex(T.B) + Mesh.GetVertex(T.C)) / 3.0;
			if (Centre.Z == 300.0)
			{
				EXPECT_EQ(Face, FVector(0, 0, 1)) << "tops face up";
			}
			else if (Centre.Z == 0.0)
			{
				EXPECT_EQ(Face, FVector(0, 0, -1)) << "bottoms face down";
			}
			else
			{
				// A side face: its offset from the polyline is the direction out of the tube.
				const FVector2D Plan(Centre.X, Centre.Y);
				// This works for both sides of a tube. On the inner face the offset from the
				// outline points towards the middle of the square, and that is also the way out of
				// the tube there.
				const FVector2D Outward = Plan - NearestOnOutline(Square(1000.0), Plan);
				EXPECT_GT(Face.X * Outward.X + Face.Y * Outward.Y, 0.0) << "triangle " << Triangle;
			}
		}
	}

	// A shared normal bisects the two faces, so with a turn of 30 degrees it stands 15 degrees
	// from each, a cosine of about 0.966. An unshared corner keeps its face's normal and a cosine
	// of 1.
	TEST(MeshGeneratorNormalsTest, ABandTurningByLessThanTheThresholdSharesItsSideNormals)
	{
		// Twelve corners: neighbouring sides turn by 30 degrees.
		const FDynamicMesh3 Mesh = BuildBand(RegularPolygon(12, 500.0));
		int32 Smoothed = 0;
		for (int32 Triangle = 0; Triangle < Mesh.TriangleCount(); ++Triangle)
		{
			const FVector Face = Mesh.GetTriNormal(Triangle);
			// Leaves only the upright side faces: tops and bottoms have a normal along Z, and
			// triangles without area have none that means anything.
			if (Mesh.GetTriArea(Triangle) < 1e-9 || std::abs(Face.Z) > 0.5)
			{
				continue;
			}
			for (int32 Corner = 0; Corner < 3; ++Corner)
			{
				const FVector Normal = CornerNormal(Mesh, Triangle, Corner);
				EXPECT_NEAR(Normal.Z, 0.0, 1e-6) << "the 90-degree edge to the top splits";
				const double Cosine = Normal | Face;
				if (std::abs(Cosine - std::cos(15.0 * 3.14159265358979323846 / 180.0)) < 1e-4)
				{
					++Smoothed;
				}
				// Holds for smoothed and unsmoothed corners alike: no side normal may lean further
				// from its face than the bisector does.
				EXPECT_GT(Cosine, std::cos(15.0 * 3.14159265358979323846 / 180.0) - 1e-4);
			}
		}
		EXPECT_GT(Smoothed, 0) << "side corners at the nodes take the bisector of their two faces";
	}

	// The reference mesh is made from the untouched buffers first, so that the mesh made after the
	// flip can be compared with it triangle by triangle.
	TEST(MeshGeneratorNormalsTest, AFlippedTriangleInTheBuffersIsTurnedBack)
	{
		FBFBoundaryMeshGenerator Generator;
		Generator.LevelHeight = 300.0f;
		Generator.Thickness = 10.0f;
		Generator.NodeChain = Chain(Square(1000.0));
		Generator.BuildMesh();
		FDynamicMesh3 Reference;
		Generator.CreateMeshObject(Reference);
		int32 Flipped = -1;
		// Takes the first triangle whose doubled area exceeds 1, because turning round a triangle
		// without area would prove nothing. The loop ends as soon as one is found.
		for (int32 Triangle = 0; Triangle < Generator.Buffers.NumTriangles() && Flipped < 0; ++Triangle)
		{
			Flipped = DoubleArea(Generator, Generator.Buffers.TriangleIndices[0][Triangle]) > 1.0 ? Triangle : -1;
		}
		ASSERT_GE(Flipped, 0);
		for (std::vector<FBFMeshDescription::FTriangle>& Buffer : Generator.Buffers.TriangleIndices)
		{
			// Swapping the last two corners reverses the winding and leaves the first in place. It
			// is done in each index buffer so that they stay in step.
			std::swap(Buffer[Flipped][1], Buffer[Flipped][2]);
		}
		FDynamicMesh3 Mesh;
		Generator.CreateMeshObject(Mesh);
		EXPECT_EQ(Mesh.GetTriNormal(Flipped), Reference.GetTriNormal(Flipped));
		// The first corner matters beyond the shape, since the selection ids are written on the
		// first vertices of triangles. Turning a triangle by moving that corner would put its id
		// on another vertex.
		EXPECT_EQ(Mesh.GetTriangle(Flipped)[0], Generator.Buffers.TriangleIndices[0][Flipped][0]) << "turning keeps the first corner";
	}
}
