// The build steps of the generators: the wall band's tubes and keys, the slab's vertices, caps,
// winding and groups, the interior walls' ends (square, or cut along a wall they run into) and
// the deck regions' arrow.
#include "MeshGeneratorFigures.h"

#include "Source/Brackenfold/Frameworks/MeshCache/BFBoundaryMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFDeckRegionMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFInteriorPolyLineMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorUtils.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFSpaceMeshGenerator.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
	using namespace MeshGeneratorFigures;

	// The band's sections: keyed ones (the side faces) and unkeyed tops with area.
	struct FBandCount
	{
		// Counts every edge section, keyed or not, so it is the sum of side faces, tops, bottoms
		// and quads without area.
		int32 Quads = 0;
		// The first key of each keyed section, in section order with repeats kept, so that
		// comparing the list also checks the order in which the band was built.
		std::vector<std::pair<FGuid, FGuid>> Keys;
		// Counts sections that have no key, lie wholly at the band's height and have some area.
		int32 UnkeyedTops = 0;
	};

	// Sorts the sections by key first and by position second. A keyed section is recorded and left
	// at once, so a top that wrongly carried a key would show up as an extra entry in Keys and a
	// missing one in UnkeyedTops.
	FBandCount CountBand(const FBFMeshGeneratorBase& Generator, double Height)
	{
		FBandCount Count;
		for (const FBFMeshEdgeSection& Section : Generator.Sections->EdgeSections)
		{
			++Count.Quads;
			if (!Section.Keys.empty())
			{
				Count.Keys.emplace_back(Section.Keys.front().IdA, Section.Keys.front().IdB);
				continue;
			}
			// Starts true and is cleared by the first vertex off the height. The comparison is
			// exact, so the height passed in must be the value the generator places its upper
			// vertices at, such as 300.
			bool bAllTop = true;
			for (const FBFMeshDescription::FTriangle& Triangle : Section.Triangles)
			{
				for (const int32 Vertex : Triangle)
				{
					bAllTop = bAllTop && Position(Generator, Vertex).Z == Height;
				}
			}
			// The area test keeps out a collapsed quad that happens to lie at the top height. Both
			// triangles are read by index, so a section reaching this point needs at least two.
			if (bAllTop && DoubleArea(Generator, Section.Triangles[0]) + DoubleArea(Generator, Section.Triangles[1]) > 1e-9)
			{
				++Count.UnkeyedTops;
			}
		}
		return Count;
	}

	// Each segment's key is expected twice in a row, once per side face, and the last pair runs
	// from node 3 back to node 0 because the chain is closed.
	TEST(MeshGeneratorGeometryTest, AFourNodeBoundaryIsFourTubesWithEightKeyedSideFaces)
	{
		FBFBoundaryMeshGenerator Generator;
		Generator.LevelHeight = 300.0f;
		Generator.Thickness = 0.25f;
		Generator.NodeChain = Chain(Square(1000.0));
		Generator.BuildMesh();
		ASSERT_NE(Generator.Sections, nullptr);
		const FBandCount Count = CountBand(Generator, 300.0);
		EXPECT_EQ(Count.Quads, 4 * 6) << "per tube: two sides, top, bottom and the two quads without area";
		EXPECT_EQ(Count.UnkeyedTops, 4);
		const std::vector<std::pair<FGuid, FGuid>> Expected = {{NodeId(0), NodeId(1)}, {NodeId(0), NodeId(1)}, {NodeId(1), NodeId(2)},
			{NodeId(1), NodeId(2)}, {NodeId(2), NodeId(3)}, {NodeId(2), NodeId(3)}, {NodeId(3), NodeId(0)}, {NodeId(3), NodeId(0)}};
		EXPECT_EQ(Count.Keys, Expected);
		EXPECT_TRUE(Generator.Sections->FaceSections.empty());

		FBox Bounds;
		for (const FVector& Position : Generator.Buffers.Positions)
		{
			Bounds += Position;
		}
		// Half of the 0.25 thickness lies on either side of the outline, so the outer corner of
		// the node at (0, 0) is at -0.125 on both axes. X and Y need a tolerance for the miter,
		// while the heights 0 and 300 are compared exactly.
		EXPECT_NEAR(Bounds.Min.X, -0.125, 1e-6) << "the miter is taken in single precision";
		EXPECT_NEAR(Bounds.Max.X, 1000.125, 1e-6);
		EXPECT_NEAR(Bounds.Min.Y, -0.125, 1e-6);
		EXPECT_EQ(Bounds.Min.Z, 0.0);
		EXPECT_EQ(Bounds.Max.Z, 300.0);
		EXPECT_EQ(Generator.Buffers.VertexValues.size(), Generator.Buffers.Positions.size()) << "a zero colour per vertex";
	}

	// Three nodes give three segments and so six keyed side faces. The last key must name node 2
	// before node 0, which shows that the closing segment keeps the direction of the chain.
	TEST(MeshGeneratorGeometryTest, AThreeNodeBoundaryClosesFromTheLastNodeToTheFirst)
	{
		FBFBoundaryMeshGenerator Generator;
		Generator.LevelHeight = 300.0f;
		Generator.Thickness = 0.25f;
		Generator.NodeChain = Chain({{0, 0}, {1000, 0}, {0, 1000}});
		Generator.BuildMesh();
		const FBandCount Count = CountBand(Generator, 300.0);
		EXPECT_EQ(Count.Keys.size(), 6u);
		EXPECT_EQ(Count.UnkeyedTops, 3);
		EXPECT_EQ(Count.Keys.back(), std::make_pair(NodeId(2), NodeId(0)));

		// Two nodes cannot enclose anything, so no positions are built. The sections object must
		// exist all the same, because callers read through the pointer.
		FBFBoundaryMeshGenerator TwoNodes;
		TwoNodes.NodeChain = Chain({{0, 0}, {1000, 0}});
		TwoNodes.BuildMesh();
		EXPECT_TRUE(TwoNodes.Buffers.Positions.empty());
		ASSERT_NE(TwoNodes.Sections, nullptr) << "an empty band still has its sections";
	}

	TEST(MeshGeneratorGeometryTest, ASlabHasTwoCopiesOfItsPointsItsCapsWoundAsWantedAndItsGroups)
	{
		const std::vector<std::vector<FVector2D>> Rings = {Square(100.0)};
		// A square splits into two triangles, hence six indices. The list is shared by both passes
		// of the loop below.
		std::vector<uint32> Indices = BFMeshGeneratorUtils::TriangulateRings(Rings);
		ASSERT_EQ(Indices.size(), 6u);
		for (const bool bReversedInput : {false, true})
		{
			if (bReversedInput)
			{
				// Reversing the whole list turns each triangle round and also swaps their order:
				// a, b, c, d, e, f becomes f, e, d, c, b, a. Between them the two passes give the
				// slab both windings, and the result must be clockwise for either.
				std::reverse(Indices.begin(), Indices.end());
			}
			FBFSpaceMeshGenerator Generator;
			FBFMeshSelectionSections Sections;
			const FBFMeshSectionKey Key{0, NodeId(7), NodeId(8)};
			BFMeshGeneratorUtils::BuildSlab(Generator, Rings, Indices, 5.0f, /*bWantClockwise=*/true, Sections, Key);
			const FBFMeshDescription& Buffers = Generator.Buffers;
			ASSERT_EQ(Buffers.NumVertices(), 8);
			// Two caps of two triangles and four side walls of two triangles make 4 + 8 = 12.
			ASSERT_EQ(Buffers.NumTriangles(), 2 * (2 + 4));
			for (int32 Index = 0; Index < 4; ++Index)
			{
				// The first four vertices are the ring at height 0 and the next four repeat it at
				// -5, so a point's lower copy is found by adding 4 to its index. The bottom cap
				// check relies on this.
				EXPECT_EQ(Buffers.Positions[Index], FVector(Rings[0][Index], 0.0));
				EXPECT_EQ(Buffers.Positions[4 + Index], FVector(Rings[0][Index], -5.0));
			}
			ASSERT_EQ(Sections.FaceSections.size(), 1u);
			EXPECT_EQ(Sections.FaceSections[0].Keys, (std::vector<FBFMeshSectionKey>{Key}));
			ASSERT_EQ(Sections.FaceSections[0].Triangles.size(), 2u);
			for (int32 Triangle = 0; Triangle < 2; ++Triangle)
			{
				// The buffer holds the top cap in triangles 0 and 1 and the bottom cap in 2 and 3,
				// with the side walls after them.
				const FBFMeshDescription::FTriangle& Top = Buffers.TriangleIndices[0][Triangle];
				EXPECT_EQ(Sections.FaceSections[0].Triangles[Triangle], Top);
				// Height is dropped because the winding is judged in plan, by the sign of the
				// area.
				const std::vector<FVector2D> Corners{FVector2D(Buffers.Positions[Top[0]].X, Buffers.Positions[Top[0]].Y),
					FVector2D(Buffers.Positions[Top[1]].X, Buffers.Positions[Top[1]].Y),
					FVector2D(Buffers.Positions[Top[2]].X, Buffers.Positions[Top[2]].Y)};
				EXPECT_TRUE(FBFPointSequenceRef(Corners).IsClockwiseBySignedArea()) << "input reversed: " << bReversedInput;
				const FBFMeshDescription::FTriangle& Bottom = Buffers.TriangleIndices[0][2 + Triangle];
				// The lower copy takes the top's corners in reverse, so a top of (0, 1, 2) needs a
				// bottom of (6, 5, 4). With the same order on both caps, one of them would face
				// into the slab.
				EXPECT_EQ(Bottom, (FBFMeshDescription::FTriangle{Top[2] + 4, Top[1] + 4, Top[0] + 4}))
					<< "the bottom cap runs the other way";
			}
			// Group 1 is the top, 2 the bottom and 3 the first side wall. The other three walls
			// follow as 4, 5 and 6, which is why the last triangle's group is 6.
			EXPECT_EQ(std::vector<int32>(Buffers.TriangleGroups.begin(), Buffers.TriangleGroups.begin() + 6),
				(std::vector<int32>{1, 1, 2, 2, 3, 3}));
			EXPECT_EQ(Buffers.TriangleGroups.back(), 6) << "one group per side wall";
		}
	}

	// The first ring has only two points and encloses no area. Eight vertices are two copies of
	// the square's four points, so the skipped ring must not leave any vertices behind.
	TEST(MeshGeneratorGeometryTest, ASpacesRingsOfTwoPointsAreSkippedAndTheNextRingIsItsOutline)
	{
		FBFSpaceMeshGenerator Generator;
		Generator.SlabThickness = 1.0f;
		Generator.Rings = {{{0, 0}, {10, 10}}, Square(100.0)};
		Generator.BuildMesh();
		EXPECT_EQ(Generator.Buffers.NumVertices(), 8);
		ASSERT_EQ(Generator.Sections->FaceSections.size(), 1u);
		EXPECT_EQ(Generator.Sections->FaceSections[0].Keys, (std::vector<FBFMeshSectionKey>{FBFMeshSectionKey()}))
			<< "the top carries zero ids";
		EXPECT_TRUE(Generator.Sections->EdgeSections.empty());
	}

	// The positions of the end face over the node: the keyed quad whose four corners lie at the node's base points.
	std::vector<FVector> EndFaceCorners(const FBFInteriorPolyLineMeshGenerator& Generator, int32 Section)
	{
		// Two triangles name six corners, but a quad has four distinct ones, and the set drops the
		// repeats along the diagonal. The corners come back in order of vertex index, not in order
		// round the face.
		std::set<int32> Vertices;
		for (const FBFMeshDescription::FTriangle& Triangle : Generator.Sections->EdgeSections[Section].Triangles)
		{
			Vertices.insert(Triangle.begin(), Triangle.end());
		}
		std::vector<FVector> Corners;
		for (const int32 Vertex : Vertices)
		{
			Corners.push_back(Position(Generator, Vertex));
		}
		return Corners;
	}

	// The tube's six sections come first, at 0 to 5, followed by the start face at 6 and the end
	// face at 7. The lookups below depend on that order.
	TEST(MeshGeneratorGeometryTest, AnOpenTwoNodeWallIsOneTubeWithEndFacesSquareToIt)
	{
		FBFInteriorPolyLineMeshGenerator Generator;
		Generator.NodeChain = Chain({{0, 0}, {100, 0}});
		Generator.WallThickness = 10.0f;
		Generator.WallHeight = 300.0f;
		Generator.BuildMesh();
		const std::vector<FBFMeshEdgeSection>& Edges = Generator.Sections->EdgeSections;
		ASSERT_EQ(Edges.size(), 6u + 2u) << "one tube and two end faces";
		int32 Keyed = 0;
		for (const FBFMeshEdgeSection& Section : Edges)
		{
			Keyed += Section.Keys.empty() ? 0 : 1;
		}
		// Two side faces and two end faces carry keys, while the top, the bottom and the quads
		// without area do not.
		EXPECT_EQ(Keyed, 4);
		const std::vector<FVector> Start = EndFaceCorners(Generator, 6);
		const std::vector<FVector> End = EndFaceCorners(Generator, 7);
		ASSERT_EQ(Start.size(), 4u);
		ASSERT_EQ(End.size(), 4u);
		for (const FVector& Corner : Start)
		{
			// The wall runs along the X axis, so an end square to it has a constant X, and its
			// corners lie half the thickness of 10 to either side.
			EXPECT_EQ(Corner.X, 0.0);
			EXPECT_EQ(std::abs(Corner.Y), 5.0);
		}
		for (const FVector& Corner : End)
		{
			EXPECT_EQ(Corner.X, 100.0);
			EXPECT_EQ(std::abs(Corner.Y), 5.0);
		}
		EXPECT_EQ(Edges[6].Keys.front().IdA, NodeId(0));
		EXPECT_EQ(Edges[7].Keys.front().IdB, NodeId(1));
	}

	// The other wall runs along the X axis through the start node. A square end would put the
	// corners near (-4.33, 2.5) and (4.33, -2.5), whereas the cut has to slide them along the
	// wall's sides until Y is 0.
	TEST(MeshGeneratorGeometryTest, AWallStartingOnAnotherWallAt60DegreesIsCutAlongIt)
	{
		FBFInteriorPolyLineMeshGenerator Generator;
		const double Radians = 60.0 * 3.14159265358979323846 / 180.0;
		Generator.NodeChain = Chain({{0, 0}, {100 * std::cos(Radians), 100 * std::sin(Radians)}});
		Generator.StartJunction = FBFWallJunction{{-500, 0}, {500, 0}};
		Generator.WallThickness = 10.0f;
		Generator.WallHeight = 300.0f;
		Generator.BuildMesh();
		const std::vector<FVector> Start = EndFaceCorners(Generator, 6);
		ASSERT_EQ(Start.size(), 4u);
		// Half the thickness divided by the sine of the angle: 5 / 0.866 is about 5.77, so the
		// slanted face is longer than the square one of 5 on each side.
		const double Expected = 5.0 / std::sin(Radians);
		for (const FVector& Corner : Start)
		{
			EXPECT_NEAR(Corner.Y, 0.0, 1e-4) << "the start face runs along the other wall";
			EXPECT_NEAR(std::abs(Corner.X), Expected, 1e-4) << "L/2 / sin 60 from the node";
		}
	}

	TEST(MeshGeneratorGeometryTest, TheDeckArrowIsOneTriangleWithoutKeys)
	{
		// Nothing is set on the generator before building, so the arrow's shape does not depend on
		// any input.
		FBFDeckRegionMeshGenerator Generator;
		Generator.BuildMesh();
		ASSERT_EQ(Generator.Buffers.NumVertices(), 3);
		ASSERT_EQ(Generator.Buffers.NumTriangles(), 1);
		const std::vector<FVector> Expected = {{-46.85, -58.57, 0.0}, {0.5, 76.25, 0.0}, {47.85, -58.57, 0.0}};
		for (int32 Vertex = 0; Vertex < 3; ++Vertex)
		{
			// Compares the distance between the two points, so one tolerance covers all three
			// axes. It is 0.01 because the expected corners are given to two decimals.
			EXPECT_NEAR((Generator.Buffers.Positions[Vertex] - Expected[Vertex]).Size(), 0.0, 0.01) << "corner " << Vertex;
		}
		ASSERT_EQ(Generator.Sections->FaceSections.size(), 1u);
		EXPECT_TRUE(Generator.Sections->FaceSections[0].Keys.empty());
		EXPECT_TRUE(Generator.Sections->EdgeSections.empty());
	}
}
