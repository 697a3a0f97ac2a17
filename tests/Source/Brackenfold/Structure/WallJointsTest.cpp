// Wall joints: the polygon where walls meet, bounded by their faces and triangulated, the walls'
// centre lines trimmed to it, the face-line trim points, and the copies on a group's other levels
// with those levels' own layer instances.
#include "ProductsDataFigures.h"

#include "Dependencies/earcut/earcut.hpp"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFWallJointsStage.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "tests/Dependencies/NodeOracle.h"

#include <gtest/gtest.h>

#include <string>

using namespace StructureTest;

namespace
{
	using FTrim = std::pair<FVector2D, FVector2D>;

	// A plan whose levels all form one group, so that walls are given on level 0 alone and the
	// other levels receive copies of its result. Walls are added first, then Run() is called once
	// and the blocks are read.
	struct FJointFigure
	{
		explicit FJointFigure(int32 NumLevels = 1)
			: Data(MakeProductsData(NumLevels, {AllLevels(NumLevels)}))
		{
		}

		static std::vector<int32> AllLevels(int32 NumLevels)
		{
			std::vector<int32> Group;
			for (int32 Level = 0; Level < NumLevels; ++Level)
			{
				Group.push_back(Level);
			}
			return Group;
		}

		FBFKeyPlanDataBlock& Block(int32 Level = 0) { return Data->GetWorkingData()->FrameLevelData[static_cast<std::size_t>(Level)]; }

		// A wall 10 thick on level 0 with one layer instance numbered after it.
		void Wall(uint32 Number, FVector2D Start, FVector2D End)
		{
			// The thickness of 10 puts the faces 5 to each side of the centre line, which is where
			// the 5s in the figures below come from. The layer takes Number + 1, so wall numbers
			// must be at least two apart; the tests use tens.
			Block().WallsById.Add(Id(Number), FBFWallRecord{Start, End, 10.0, TSet<FGuid>{Id(Number + 1)}});
		}

		void Run()
		{
			FBFWallJointsStage Stage(Data.get());
			Stage.Execute(nullptr);
		}

		std::unique_ptr<FBFStructuralProductsPipelineData> Data;
	};

	// The face crossings are worked out in single precision.
	constexpr double Tolerance = 1e-3;

	void ExpectNear(const FVector2D& Actual, const FVector2D& Expected, const std::string& What)
	{
		EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << What;
		EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << What;
	}

	// For a wall's face the pair holds the face's midpoint and then its end; for a cap it holds
	// the two corners. A wrong count ends this helper but not the calling test, which goes on with
	// its other checks.
	void ExpectTrims(const std::vector<FTrim>& Actual, const std::vector<FTrim>& Expected)
	{
		ASSERT_EQ(Actual.size(), Expected.size());
		for (std::size_t Index = 0; Index < Actual.size(); ++Index)
		{
			ExpectNear(Actual[Index].first, Expected[Index].first, "trim pair " + std::to_string(Index) + " midpoint");
			ExpectNear(Actual[Index].second, Expected[Index].second, "trim pair " + std::to_string(Index) + " end");
		}
	}

	// Each wall's trimmed line by its layer id, in the order the records came.
	std::vector<std::pair<FVector2D, FVector2D>> TrimmedLines(const FBFKeyPlanDataBlock& Block)
	{
		std::vector<std::pair<FVector2D, FVector2D>> Lines;
		for (const FBFWallRecord& Wall : Block.TrimmedWalls)
		{
			Lines.emplace_back(Wall.Start, Wall.End);
		}
		return Lines;
	}
}

TEST(WallJoints, AFreeWallKeepsItsLengthAndEachEndGetsItsCap)
{
	FJointFigure Figure;
	Figure.Wall(10, FVector2D(0, 0), FVector2D(1000, 0));
	Figure.Run();
	EXPECT_TRUE(Figure.Block().WallJointPolygons.empty()) << "a face never meets itself";
	// Start (0, 0): the edge runs in along -x, its right face at y = 5. End (1000, 0): along +x, its
	// right face at y = -5. Each end: the right face, the left face, then the cap between them.
	ExpectTrims(Figure.Block().FaceLineTrimPoints,
		{{FVector2D(500, 5), FVector2D(0, 5)}, {FVector2D(500, -5), FVector2D(0, -5)}, {FVector2D(0, 5), FVector2D(0, -5)},
			{FVector2D(500, -5), FVector2D(1000, -5)}, {FVector2D(500, 5), FVector2D(1000, 5)}, {FVector2D(1000, -5), FVector2D(1000, 5)}});
	ASSERT_EQ(Figure.Block().TrimmedWalls.size(), 1u);
	// A free end has nothing to be trimmed to, so the line is compared exactly and not within the
	// tolerance.
	EXPECT_EQ(TrimmedLines(Figure.Block()).front(), std::make_pair(FVector2D(0, 0), FVector2D(1000, 0)));
	EXPECT_EQ(Figure.Block().TrimmedWalls.front().TotalThickness, 10.0);
	EXPECT_TRUE(Figure.Block().TrimmedWalls.front().LayerInstanceIds.Contains(Id(11)));
}

TEST(WallJoints, TwoWallsInAnLMeetInTheirCornerSquare)
{
	FJointFigure Figure;
	Figure.Wall(10, FVector2D(0, 0), FVector2D(1000, 0));
	Figure.Wall(20, FVector2D(1000, 0), FVector2D(1000, 1000));
	Figure.Run();
	ASSERT_EQ(Figure.Block().WallJointPolygons.size(), 1u);
	const FBFWallJointPolygon& Joint = Figure.Block().WallJointPolygons.front();
	// The corners by falling angle around (1000, 0), coinciding ones merged: (1005, -5), (995, -5),
	// (995, 5), (1005, 5); the polygon's winding turns them round.
	const std::vector<FVector2D> Square = {FVector2D(1005, 5), FVector2D(995, 5), FVector2D(995, -5), FVector2D(1005, -5)};
	ASSERT_EQ(Joint.Points.size(), 4u);
	for (std::size_t Index = 0; Index < 4; ++Index)
	{
		ExpectNear(Joint.Points[Index], Square[Index], "corner " + std::to_string(Index));
	}
	// Four corners make two triangles, and each takes three indices.
	EXPECT_EQ(Joint.TriangleIndices.size(), 6u);
	// The star by angle: the northern wall (90 degrees) before the western one (180).
	ASSERT_EQ(Joint.WallInstanceIds.size(), 2u);
	EXPECT_TRUE(Joint.WallInstanceIds[0].Contains(Id(21)));
	EXPECT_TRUE(Joint.WallInstanceIds[1].Contains(Id(11)));

	const std::vector<std::pair<FVector2D, FVector2D>> Lines = TrimmedLines(Figure.Block());
	ASSERT_EQ(Lines.size(), 2u);
	// The order of the trimmed walls is not part of the test, so each line is recognised by its
	// position. The western wall stays on y = 0 at both ends; the northern one starts at y = 5, on
	// the joint's side, and so never matches.
	for (const auto& [Start, End] : Lines)
	{
		const bool bWest = Start.Y == 0.0 && End.Y == 0.0;
		if (bWest)
		{
			ExpectNear(Start, FVector2D(0, 0), "west start");
			// The wall ran to the corner at 1000 and now stops at the joint's near side, half the
			// other wall's thickness earlier: 1000 - 5 = 995.
			ExpectNear(End, FVector2D(995, 0), "west end on the joint");
		}
		else
		{
			ExpectNear(Start, FVector2D(1000, 5), "north start on the joint");
			ExpectNear(End, FVector2D(1000, 1000), "north end");
		}
	}
	// The corner's four face ends stop at the square; the free ends keep their caps.
	EXPECT_EQ(Figure.Block().FaceLineTrimPoints.size(), 3u + 4u + 3u);
}

TEST(WallJoints, CrossingWallsSplitAndShareOneJoint)
{
	FJointFigure Figure;
	// The walls cross in their middles and share no end point, so the stage itself has to find the
	// crossing at (0, 0) and split both there.
	Figure.Wall(10, FVector2D(-500, 0), FVector2D(500, 0));
	Figure.Wall(20, FVector2D(0, -500), FVector2D(0, 500));
	Figure.Run();
	ASSERT_EQ(Figure.Block().WallJointPolygons.size(), 1u);
	const FBFWallJointPolygon& Joint = Figure.Block().WallJointPolygons.front();
	EXPECT_EQ(Joint.Points.size(), 4u);
	// One entry per edge of the star and not per wall, so each of the two walls appears twice,
	// once for either side of the crossing.
	EXPECT_EQ(Joint.WallInstanceIds.size(), 4u) << "four edges meet at the crossing";
	EXPECT_NEAR(Joint.Bounds.Max.X - Joint.Bounds.Min.X, 10.0, Tolerance);
	EXPECT_NEAR(Joint.Bounds.Max.Y - Joint.Bounds.Min.Y, 10.0, Tolerance);
	ASSERT_EQ(Figure.Block().TrimmedWalls.size(), 4u) << "each wall in two";
	for (const FBFWallRecord& Wall : Figure.Block().TrimmedWalls)
	{
		const double Length = FVector2D::Distance(Wall.Start, Wall.End);
		// Each half was 500 long and loses half the crossing wall's thickness: 500 - 5 = 495.
		EXPECT_NEAR(Length, 495.0, Tolerance) << "from the free end to the joint's side";
	}
}

TEST(WallJoints, NearlyParallelWallsMakeNoJointAndStayUntrimmed)
{
	FJointFigure Figure;
	// Two walls leaving (0, 0) 1.5 degrees apart (not parallel): their outer faces cross about
	// 380 from the vertex, so the corners spread over 320.
	Figure.Wall(10, FVector2D(0, 0), FVector2D(1000, 0));
	Figure.Wall(20, FVector2D(0, 0), FVector2D(1000, 26.19));
	Figure.Run();
	// Corners spread this far apart are not accepted as a joint. With no polygon there is nothing
	// to trim to, so both walls must keep their full lines, overlapping near the shared point.
	EXPECT_TRUE(Figure.Block().WallJointPolygons.empty());
	const std::vector<std::pair<FVector2D, FVector2D>> Lines = TrimmedLines(Figure.Block());
	ASSERT_EQ(Lines.size(), 2u);
	for (const auto& [Start, End] : Lines)
	{
		EXPECT_EQ(Start, FVector2D(0, 0));
		EXPECT_TRUE(End == FVector2D(1000, 0) || End == FVector2D(1000, 26.19));
	}
}

TEST(WallJoints, CornersAreOrderedAroundACentreInsideTheirBox)
{
	// Expected is the order the corners must come back in, and it is empty where the centre is
	// refused. The centre has to lie strictly inside the points' box grown by 1: for a box from
	// (0, 0) to (10, 10), x = -1 is on the edge and already too far.
	struct FCase
	{
		const char* Name;
		std::vector<FVector2D> Points;
		FVector2D Centre;
		std::vector<FVector2D> Expected;
	};
	// Angles run from 0 to 360, so the first case gives 315, 225, 135 and 45 degrees. In the
	// second, (11.5, 2) is 2.5 away from (10, 0) but differs by 1.5 and 2 along the axes, which
	// shows that closeness is judged per axis with 2 included. The point that came first in the
	// input stays.
	const std::vector<FCase> Cases = {
		{"falling angle", {FVector2D(10, 10), FVector2D(-10, 10), FVector2D(-10, -10), FVector2D(10, -10)}, FVector2D(0, 0),
			{FVector2D(10, -10), FVector2D(-10, -10), FVector2D(-10, 10), FVector2D(10, 10)}},
		{"a point within 2 of a kept one goes", {FVector2D(10, 0), FVector2D(11.5, 2), FVector2D(0, 10), FVector2D(-10, -10)},
			FVector2D(0, 0), {FVector2D(-10, -10), FVector2D(0, 10), FVector2D(10, 0)}},
		{"the centre on the grown box's edge", {FVector2D(0, 0), FVector2D(10, 10)}, FVector2D(-1, 5), {}},
		{"the centre outside", {FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10), FVector2D(0, 10)}, FVector2D(20, 5), {}},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(BFUtils2D::OrderPointsAroundCentre(Case.Points, Case.Centre), Case.Expected) << Case.Name;
	}
}

TEST(WallJoints, TheGroupsOtherLevelsGetCopiesWithTheirOwnLayers)
{
	FJointFigure Figure(2);
	// Set before Run(), because the debug points and lines checked at the end are recorded while
	// the stage works.
	Figure.Data->bDrawDebugGeometry = true;
	Figure.Wall(10, FVector2D(0, 0), FVector2D(1000, 0));
	Figure.Wall(20, FVector2D(1000, 0), FVector2D(1000, 1000));
	BF::BuildingAnalysis::FInstanceIdsByOwnerAndIndex& Ids = Figure.Data->GetWorkingData()->InstanceIdsByOwnerAndIndex;
	for (const uint32 Layer : {11u, 21u})
	{
		// Registers 111 and 121 as the instances that stand on level 1 for the layers 11 and 21 of
		// level 0. The copied joints and walls can only name level 1's own layers through this
		// table.
		BF::BuildingAnalysis::AddRepresentativeInstanceId(Ids, Id(Layer), 0, 2);
		BF::BuildingAnalysis::AddInstanceIdByOwnerAndIndex(Ids, Id(Layer), Id(Layer + 100), 1);
	}
	Figure.Run();

	const FBFKeyPlanDataBlock& Own = Figure.Block(0);
	const FBFKeyPlanDataBlock& Copy = Figure.Block(1);
	ASSERT_EQ(Copy.WallJointPolygons.size(), 1u);
	EXPECT_EQ(Copy.WallJointPolygons[0].Points, Own.WallJointPolygons[0].Points);
	// The copy keeps the order of the walls around the corner, northern before western, and
	// exchanges just the ids: 21 becomes 121 and 11 becomes 111.
	EXPECT_TRUE(Copy.WallJointPolygons[0].WallInstanceIds[0].Contains(Id(121)));
	EXPECT_TRUE(Copy.WallJointPolygons[0].WallInstanceIds[1].Contains(Id(111)));
	ASSERT_EQ(Copy.TrimmedWalls.size(), 2u);
	for (std::size_t Index = 0; Index < 2; ++Index)
	{
		EXPECT_EQ(Copy.TrimmedWalls[Index].Start, Own.TrimmedWalls[Index].Start);
		// Finding the new ids would not be enough; level 0's ids must also be gone, or the copy
		// would point at instances of another level.
		EXPECT_FALSE(Copy.TrimmedWalls[Index].LayerInstanceIds.Contains(Id(11)) || Copy.TrimmedWalls[Index].LayerInstanceIds.Contains(Id(21)));
	}
	EXPECT_EQ(Copy.FaceLineTrimPoints, Own.FaceLineTrimPoints);

	const std::vector<FBFLevelDebugGeometry>& Debug = Figure.Data->LevelDebugGeometry;
	ASSERT_EQ(Debug.size(), 2u);
	ASSERT_FALSE(Debug[0].Points.empty());
	EXPECT_EQ(Debug[0].Points[0].Size, 15.0f);
	EXPECT_EQ(Debug[0].Points[0].Color, FLinearColor(1, 0, 0, 1));
	// The free ends have one star edge each and the corner has two, so four edges with two rays
	// each give 8 lines.
	EXPECT_EQ(Debug[0].Lines.size(), 2u * (1 + 2 + 1)) << "two face rays per star edge";
	EXPECT_EQ(Debug[0].Lines[1].Color, FLinearColor(0, 1, 0, 1));
	EXPECT_EQ(Debug[0].Lines[1].Thickness, 2.0f);
	EXPECT_EQ(Debug[1].Points, Debug[0].Points);
	EXPECT_EQ(Debug[1].Lines, Debug[0].Lines);
}

TEST(WallJoints, JointTrianglesAreThoseOfNpmEarcut)
{
	// An L, an X, a T and a skewed crossing.
	const std::vector<std::vector<std::pair<FVector2D, FVector2D>>> Plans = {
		{{FVector2D(0, 0), FVector2D(1000, 0)}, {FVector2D(1000, 0), FVector2D(1000, 1000)}},
		{{FVector2D(-500, 0), FVector2D(500, 0)}, {FVector2D(0, -500), FVector2D(0, 500)}},
		{{FVector2D(0, 0), FVector2D(2000, 0)}, {FVector2D(1000, 0), FVector2D(1000, 500)}},
		{{FVector2D(-500, -100), FVector2D(500, 100)}, {FVector2D(-100, 500), FVector2D(130, -480)}},
	};
	// The joints are copied out of each plan's data, which ends with its round, and gathered so
	// that the script is started once for all of them.
	std::vector<FBFWallJointPolygon> Joints;
	for (const auto& Plan : Plans)
	{
		FJointFigure Figure;
		uint32 Number = 10;
		for (const auto& [Start, End] : Plan)
		{
			Figure.Wall(Number, Start, End);
			Number += 10;
		}
		Figure.Run();
		// Without this a plan that made no joint would drop out of the comparison unnoticed.
		EXPECT_FALSE(Figure.Block().WallJointPolygons.empty());
		for (const FBFWallJointPolygon& Joint : Figure.Block().WallJointPolygons)
		{
			Joints.push_back(Joint);
		}
	}
	nlohmann::json Cases = nlohmann::json::array();
	for (std::size_t Index = 0; Index < Joints.size(); ++Index)
	{
		nlohmann::json Ring = nlohmann::json::array();
		for (const FVector2D& Point : Joints[Index].Points)
		{
			Ring.push_back({node_oracle::encode_coordinate(Point.X), node_oracle::encode_coordinate(Point.Y)});
		}
		// Each joint is sent as a single ring, its outline without holes. The name is its position
		// in the list, and the answers are matched by that same position.
		Cases.push_back({{"name", std::to_string(Index)}, {"rings", nlohmann::json::array({Ring})}});
	}
	std::string Error;
	const std::optional<nlohmann::json> Results = node_oracle::run_node_script(
		std::string(BF_SOURCE_DIR) + "/tests/Dependencies/earcut/earcut_oracle.js", "earcut", Cases, Error);
	// An empty result means that the script gave no answers, and the text in Error tells why. The
	// size check after it keeps the loop from reading past the answers.
	ASSERT_TRUE(Results.has_value()) << Error;
	ASSERT_EQ(Results->size(), Joints.size());
	for (std::size_t Index = 0; Index < Joints.size(); ++Index)
	{
		ASSERT_TRUE((*Results)[Index].contains("indices")) << (*Results)[Index].dump();
		// The indices must agree one by one and in order. Another valid way of cutting the same
		// polygon into triangles would fail here too.
		EXPECT_EQ(Joints[Index].TriangleIndices, (*Results)[Index]["indices"].get<std::vector<uint32>>()) << "joint " << Index;
	}
}
