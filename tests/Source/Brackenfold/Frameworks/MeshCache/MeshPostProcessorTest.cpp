// The selection ids the post-processors write: per band segment (with and without the polyline),
// the space's slab top, the roof everywhere, each deck region its own on the shared arrow, and
// an open wall's segments and end faces.
#include "MeshCacheTestFixture.h"

#include "Platform/Geometry/DynamicMesh3.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCaches.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace
{
	// Green holds the id's low byte and blue its high byte, each as a fraction of 255. An id of
	// 300 is 44 + 256 * 1, so green is 44/255 and blue 1/255. Rounding is needed because the float
	// product may fall just short of the whole number, and a plain cast would then lose one.
	uint16 IdAt(const FDynamicMesh3& Mesh, int32 Vertex)
	{
		const FVector3f Colour = Mesh.GetVertexColor(Vertex);
		return static_cast<uint16>(std::lround(Colour.Y * 255.0f) + 256 * std::lround(Colour.Z * 255.0f));
	}

	// The vertices of the mesh that carry an id, with it.
	std::map<int32, uint16> IdsOf(const FDynamicMesh3& Mesh)
	{
		std::map<int32, uint16> Ids;
		for (int32 Vertex = 0; Vertex < Mesh.VertexCount(); ++Vertex)
		{
			// An id of 0 stands for an unmarked vertex and is left out, so the size of the map is
			// the number of marked vertices.
			if (const uint16 Id = IdAt(Mesh, Vertex))
			{
				Ids[Vertex] = Id;
			}
		}
		return Ids;
	}

	// Runs the steps in the order they depend on each other: source, buffers, mesh. The generator
	// is taken by reference because the tests go on to use its sections. The check is an EXPECT
	// since gtest's ASSERT cannot be used in a function that returns a value.
	template <typename GeneratorType> FDynamicMesh3 Build(GeneratorType& Generator)
	{
		EXPECT_TRUE(Generator.GatherSource());
		Generator.BuildMesh();
		FDynamicMesh3 Mesh;
		Generator.CreateMeshObject(Mesh);
		return Mesh;
	}

	struct FMeshPostProcessorTest : FBFMeshCacheTestFixture
	{
		UBFLevelData* Level = AddLevel("L0", KeyPlan);

		// Looks up the id for this level and up to three objects, null where a part is not used.
		// The order matters, as a segment's key names its first node before its second.
		uint16 FindId(const UBFBaseDataObject* First, const UBFBaseDataObject* Second, const UBFBaseDataObject* Main) const
		{
			return Registry().FindId(FBFSelectionIdKey(Level, First, Second, Main));
		}

		~FMeshPostProcessorTest() override { PumpUntilIdle(); }
	};

	TEST_F(FMeshPostProcessorTest, ABandShowsOneIdPerSegmentOnTheFirstVerticesOfItsSideFaces)
	{
		UBFPolyLineData* Boundary = AddBoundary(KeyPlan, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
		const std::vector<TObjectPtr<UBFNodeData>>& Nodes = Boundary->GetNodes();
		// Each pass has its own generator and mesh, so colours from the first cannot be mistaken
		// for those of the second.
		for (const bool bWithPolyline : {true, false})
		{
			FBFBoundaryMeshGenerator Generator;
			Generator.Polyline = Boundary;
			Generator.LevelHeight = 300.0f;
			Generator.Thickness = 0.25f;
			FDynamicMesh3 Mesh = Build(Generator);
			const FBFBoundaryMeshPostProcessor Post{Level, bWithPolyline ? Boundary : nullptr};
			Post.PostProcess(Mesh, Generator);

			std::set<int32> KeyedFirstVertices;
			for (const FBFMeshEdgeSection& Section : Generator.Sections->EdgeSections)
			{
				if (!Section.Keys.empty())
				{
					// A side face is two triangles, which may or may not start at the same vertex.
					// The set takes either case.
					KeyedFirstVertices.insert(Section.Triangles[0][0]);
					KeyedFirstVertices.insert(Section.Triangles[1][0]);
				}
			}
			std::set<uint16> Distinct;
			for (const auto& [Vertex, Id] : IdsOf(Mesh))
			{
				// Checks one direction only: whatever is marked must be a first vertex. That no
				// segment is missing follows from comparing the sets of ids below.
				EXPECT_TRUE(KeyedFirstVertices.count(Vertex)) << "only first vertices of side faces, vertex " << Vertex;
				Distinct.insert(Id);
			}
			std::set<uint16> Expected;
			for (size_t Index = 0; Index < Nodes.size(); ++Index)
			{
				// Looked up after the post-processor has run. The modulo pairs the last node with
				// the first for the closing segment.
				Expected.insert(FindId(Nodes[Index], Nodes[(Index + 1) % Nodes.size()], bWithPolyline ? Boundary : nullptr));
			}
			EXPECT_EQ(Distinct, Expected) << "with the polyline: " << bWithPolyline;
			EXPECT_EQ(Distinct.size(), 4u);
			EXPECT_EQ(Expected.count(0), 0u);
		}
		// Both passes gave the same segment an id in the same level, so without the polyline in
		// the key the two would be equal.
		EXPECT_NE(FindId(Nodes[0], Nodes[1], Boundary), FindId(Nodes[0], Nodes[1], nullptr)) << "the polyline's id is part of the key";
	}

	TEST_F(FMeshPostProcessorTest, ASpaceMarksOnlyTheFirstVerticesOfItsTopCap)
	{
		UBFSpaceData* Space = MakeRegistered<UBFSpaceData>(KeyPlan);
		Space->EdgeLoops = {FBFEdgeLoop{{{0, 0}, {0, 500}, {500, 500}, {500, 0}}}};
		FBFSpaceMeshGenerator Generator;
		Generator.Space = Space;
		Generator.KeyPlan = KeyPlan;
		Generator.SlabThickness = 1.0f;
		FDynamicMesh3 Mesh = Build(Generator);
		FBFSpaceMeshPostProcessor{Level}.PostProcess(Mesh, Generator);
		// Only the first of the three objects is set: the space itself.
		const uint16 SpaceId = FindId(Space, nullptr, nullptr);
		ASSERT_NE(SpaceId, 0);
		std::set<int32> TopFirst;
		for (const FBFMeshDescription::FTriangle& Triangle : Generator.Sections->FaceSections.front().Triangles)
		{
			TopFirst.insert(Triangle[0]);
		}
		const std::map<int32, uint16> Ids = IdsOf(Mesh);
		// Equal sizes, together with the check that each marked vertex is in TopFirst, mean that
		// the two sets are the same.
		EXPECT_EQ(Ids.size(), TopFirst.size());
		for (const auto& [Vertex, Id] : Ids)
		{
			EXPECT_TRUE(TopFirst.count(Vertex));
			EXPECT_EQ(Id, SpaceId);
			EXPECT_EQ(Mesh.GetVertex(Vertex).Z, 0.0) << "bottom vertices keep id 0";
		}
	}

	TEST_F(FMeshPostProcessorTest, ARoofCarriesItsLevelsIdOnEveryVertex)
	{
		AddBoundary(KeyPlan, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
		FBFHorizontalAssemblyMeshGenerator Generator;
		Generator.Level = Level;
		Generator.Building = Building;
		Generator.CapThickness = 20.0f;
		Generator.BandThickness = 10.0f;
		FDynamicMesh3 Mesh = Build(Generator);
		FBFCosmeticRoofMeshPostProcessor{Level, nullptr}.PostProcess(Mesh, Generator);
		// With all three objects null the key names the level alone.
		const uint16 LevelId = FindId(nullptr, nullptr, nullptr);
		ASSERT_NE(LevelId, 0);
		// Without this an empty mesh would pass, as the loop below would have nothing to check.
		ASSERT_GT(Mesh.VertexCount(), 0);
		for (int32 Vertex = 0; Vertex < Mesh.VertexCount(); ++Vertex)
		{
			EXPECT_EQ(IdAt(Mesh, Vertex), LevelId);
		}
	}

	// Both requests use the same default key and differ only in their post-processor, so they
	// share one mesh whose colours are written again for each region.
	TEST_F(FMeshPostProcessorTest, TwoDeckRegionsEachSeeTheSharedArrowInTheirOwnIdAtTheirCallback)
	{
		FBFDeckRegionMeshCache Cache;
		BFMeshCacheUtils::AdvanceProjectGeneration();
		Cache.GenerateQueuedMeshes();
		UBFDeckRegion* First = MakeRegistered<UBFDeckRegion>(KeyPlan);
		UBFDeckRegion* Second = MakeRegistered<UBFDeckRegion>(KeyPlan);
		std::vector<std::pair<UBFDeckRegion*, uint16>> Seen;
		std::set<const FDynamicMesh3*> Meshes;
		{
			FBFEventContext Context("two deck regions");
			for (UBFDeckRegion* Region : {First, Second})
			{
				FBFDeckRegionMeshCache::FCallback Callback;
				Callback.Delegate.BindLambda([&Seen, &Meshes, Region](const std::shared_ptr<FBFMeshCacheResult>& Result) {
					// The id has to be read inside the callback. The mesh is shared, so after the
					// pumping it could show only one of the two regions.
					Seen.emplace_back(Region, IdAt(*Result->Mesh, Result->Mesh->GetTriangle(0).A));
					// The addresses are only compared, never followed. A set of size one shows
					// that both callbacks were given the same mesh object.
					Meshes.insert(Result->Mesh.get());
				});
				Cache.RequestNewMesh(FBFDeckRegionMeshCacheKey(), Callback, FBFDeckRegionMeshPostProcessor{Level, Region});
			}
		}
		PumpUntilIdle();
		ASSERT_EQ(Seen.size(), 2u);
		EXPECT_EQ(Meshes.size(), 1u) << "one shared mesh";
		// The callbacks are expected in the order of the requests.
		EXPECT_EQ(Seen[0], std::make_pair(First, FindId(First, nullptr, nullptr)));
		EXPECT_EQ(Seen[1], std::make_pair(Second, FindId(Second, nullptr, nullptr)));
		EXPECT_NE(Seen[0].second, Seen[1].second);
	}

	TEST_F(FMeshPostProcessorTest, AnOpenThreeNodeWallHasTwoIdsAndEachEndFaceItsSegments)
	{
		UBFPolyLineData* Wall = AddWall({{0, 0}, {100, 0}, {100, 100}});
		const std::vector<TObjectPtr<UBFNodeData>>& Nodes = Wall->GetNodes();
		FBFInteriorPolyLineMeshGenerator Generator;
		Generator.Polyline = Wall;
		Generator.Height = 300.0f;
		Generator.Thickness = 10.0f;
		FDynamicMesh3 Mesh = Build(Generator);
		TBFSelectionPostProcessor<UBFLevelData>{Level}.PostProcess(Mesh, Generator);
		const uint16 FirstSegment = FindId(Nodes[0], Nodes[1], nullptr);
		const uint16 SecondSegment = FindId(Nodes[1], Nodes[2], nullptr);
		// End faces reuse the ids of the segments they close, so two segments give two distinct
		// ids although the wall also has two ends.
		std::set<uint16> Distinct;
		for (const auto& [Vertex, Id] : IdsOf(Mesh))
		{
			Distinct.insert(Id);
		}
		EXPECT_EQ(Distinct, (std::set<uint16>{FirstSegment, SecondSegment}));
		const std::vector<FBFMeshEdgeSection>& Edges = Generator.Sections->EdgeSections;
		// Two tubes of six sections fill 0 to 11, which puts the start face at 12 and the end face
		// at 13.
		ASSERT_EQ(Edges.size(), 2u * 6u + 2u);
		EXPECT_EQ(IdAt(Mesh, Edges[12].Triangles[0][0]), FirstSegment) << "the start face";
		EXPECT_EQ(IdAt(Mesh, Edges[13].Triangles[0][0]), SecondSegment) << "the end face";
	}
}
