// What the generators gather from the data objects: a void space's marker, the roof's clipping by
// the level above, and the junctions an open wall finds in its container's spatial cache.
#include "MeshCacheTestFixture.h"
#include "MeshGeneratorFigures.h"

#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFHorizontalAssemblyMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFInteriorPolyLineMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFSpaceMeshGenerator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	struct FMeshGeneratorGatherTest : FBFMeshCacheTestFixture
	{
		// The base fixture has already made the key plan when this initialiser runs, so the level
		// can be placed on it.
		UBFLevelData* Ground = AddLevel("L0", KeyPlan);
	};

	// The marker replaces the space's own outline. For the 1000 square the label point is the
	// centre (500, 500), and half of 90 to each side gives the corners at 455 and 545.
	TEST_F(FMeshGeneratorGatherTest, AVoidSpaceIsANinetySquareAtItsLabelPoint)
	{
		UBFSpaceData* Space = MakeRegistered<UBFSpaceData>(KeyPlan);
		Space->EdgeLoops = {FBFEdgeLoop{MeshGeneratorFigures::Square(1000.0)}};
		UBFSpaceTypeData* Void = MakeRegistered<UBFSpaceTypeData>(Project());
		Void->bIsVoidSpace = true;
		Space->SpaceTypeData = Void;
		FBFSpaceMeshGenerator Generator;
		Generator.Space = Space;
		Generator.KeyPlan = KeyPlan;
		ASSERT_TRUE(Generator.GatherSource());
		const std::vector<std::vector<FVector2D>> Expected = {{{545, 545}, {455, 545}, {455, 455}, {545, 455}}};
		EXPECT_EQ(Generator.Rings, Expected);

		// The same generator gathers a second time, so Rings has to be replaced and not appended
		// to. An ordinary space gives its edge loop unchanged.
		Void->bIsVoidSpace = false;
		ASSERT_TRUE(Generator.GatherSource());
		EXPECT_EQ(Generator.Rings, (std::vector<std::vector<FVector2D>>{MeshGeneratorFigures::Square(1000.0)}));

		Generator.KeyPlan = nullptr;
		EXPECT_FALSE(Generator.GatherSource()) << "no key plan, nothing to build on";
	}

	TEST_F(FMeshGeneratorGatherTest, ARoofCutInTwoByTheLevelAboveIsTwoSlabs)
	{
		UBFPolyLineData* Outline = AddBoundary(KeyPlan, {{0, 0}, {3000, 0}, {3000, 1000}, {0, 1000}});
		// The helper must have filled the plan's own boundary and not added a second one beside
		// it.
		ASSERT_EQ(KeyPlan->GetBoundaryPolyline(), Outline);
		UBFKeyPlanData* Upper = UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Upper");
		Building->AddKeyPlan(Upper);
		// The upper outline covers x from 1000 to 2000 and sticks out 100 past both long sides, so
		// it cuts right through the roof and leaves 0 to 1000 and 2000 to 3000.
		AddBoundary(Upper, {{1000, -100}, {2000, -100}, {2000, 1100}, {1000, 1100}});
		UBFLevelData* Above = AddLevel("L1", Upper);

		FBFHorizontalAssemblyMeshGenerator Generator;
		Generator.LevelAbove = Above;
		Generator.Level = Ground;
		Generator.Building = Building;
		// Without the band the buffers hold the slabs alone, which the vertex count below relies
		// on: four corners, each present twice, for two slabs makes 16.
		Generator.bBuildBand = false;
		ASSERT_TRUE(Generator.GatherSource());
		ASSERT_TRUE(Generator.ClipPolygon.has_value());
		EXPECT_EQ(Generator.NodeChain.size(), 4u);
		EXPECT_EQ(Generator.ClipPolygon->Points.size(), 4u);
		Generator.BuildMesh();
		ASSERT_EQ(Generator.Polygons.size(), 2u);
		EXPECT_EQ(Generator.Buffers.NumVertices(), 2 * (4 + 4)) << "two slabs of four corners";
		EXPECT_EQ(Generator.Sections->FaceSections.size(), 1u) << "each slab replaces the face sections; the last one's stays";
		for (const FVector& Position : Generator.Buffers.Positions)
		{
			// The small tolerance allows for rounding where the clipping computes new corners.
			EXPECT_TRUE(Position.X <= 1000.0 + 1e-3 || Position.X >= 2000.0 - 1e-3) << "nothing under the level above";
			EXPECT_EQ(Position.Z, 0.0) << "a roof below the top has no thickness";
		}

		// The level above on the same key plan covers it all: no clipping.
		FBFHorizontalAssemblyMeshGenerator SamePlan;
		SamePlan.LevelAbove = AddLevel("L2", KeyPlan);
		SamePlan.Level = Ground;
		SamePlan.Building = Building;
		SamePlan.bBuildBand = true;
		SamePlan.BandThickness = 10.0f;
		ASSERT_TRUE(SamePlan.GatherSource());
		EXPECT_FALSE(SamePlan.ClipPolygon.has_value());
		SamePlan.BuildMesh();
		EXPECT_EQ(SamePlan.Buffers.Positions.front().X, 0.0);
		EXPECT_GT(SamePlan.Sections->EdgeSections.size(), 0u) << "the parapet band along the outline";

		FBFHorizontalAssemblyMeshGenerator Gone;
		EXPECT_FALSE(Gone.GatherSource()) << "no level";
	}

	TEST_F(FMeshGeneratorGatherTest, AnOpenWallEndingHalfAUnitFromAnotherWallsMiddleJoinsItButNotNearItsEnd)
	{
		struct FCase
		{
			const char* Name;
			// The tested wall runs from here 200 up in y. Its far end stays about 800 short of the
			// next row, so it finds no junction there.
			FVector2D Start;
			bool bJoins;
		};
		// Each case against a wall of its own along y = Row, all made before the container's
		// cache is first built.
		const FCase Cases[] = {
			{"0.5 from the middle", {0.0, 0.5}, true},
			{"0.5 from the end", {500.0, 1000.5}, false},
			{"3 from the middle", {0.0, 2003.0}, false},
		};
		std::vector<UBFPolyLineData*> Walls;
		for (const FCase& Case : Cases)
		{
			// Rounding down to whole thousands gives each case its own row: 0.5 gives 0, 1000.5
			// gives 1000 and 2003 gives 2000. The start then lies 0.5, 0.5 and 3 above its row.
			const double Row = 1000.0 * std::floor(Case.Start.Y / 1000.0);
			AddWall({{-500, Row}, {500, Row}});
			Walls.push_back(AddWall({Case.Start, Case.Start + FVector2D(0.0, 200.0)}));
		}
		// Gathering waits for a second loop, so the walls of all cases are in the container by the
		// first search.
		for (size_t Index = 0; Index < Walls.size(); ++Index)
		{
			const FCase& Case = Cases[Index];
			FBFInteriorPolyLineMeshGenerator Generator;
			Generator.Polyline = Walls[Index];
			Generator.Container = KeyPlan;
			Generator.Height = 300.0f;
			Generator.Thickness = 10.0f;
			ASSERT_TRUE(Generator.GatherSource()) << Case.Name;
			// The second case is as close as the first, but its nearest point is the other wall's
			// end at x = 500, so distance alone does not make a junction.
			EXPECT_EQ(Generator.StartJunction.has_value(), Case.bJoins) << Case.Name;
			EXPECT_FALSE(Generator.EndJunction.has_value()) << Case.Name;
			EXPECT_EQ(Generator.WallHeight, 300.0f);
			EXPECT_EQ(Generator.WallThickness, 10.0f);
			if (Generator.StartJunction)
			{
				// A and B are the two ends of the wall that was joined, at x = -500 and 500. The
				// absolute value accepts them in either order.
				EXPECT_EQ(std::abs(Generator.StartJunction->A.X), 500.0);
				EXPECT_EQ(std::abs(Generator.StartJunction->B.X), 500.0);
			}
		}

		// The first corner is the same point at which the open wall of the first case did join, so
		// being closed is what makes the difference.
		UBFPolyLineData* Closed = AddWall({{0.0, 0.5}, {100, 100}, {0, 100}}, /*bClosed=*/true);
		FBFInteriorPolyLineMeshGenerator Generator;
		Generator.Polyline = Closed;
		Generator.Container = KeyPlan;
		ASSERT_TRUE(Generator.GatherSource());
		EXPECT_TRUE(Generator.bIsClosed);
		EXPECT_FALSE(Generator.StartJunction.has_value()) << "a closed wall searches no junction";
	}
}
