// Rooms drawn as closed polylines that share their sides, as the stamp tool's array draws them:
// every room gets its space, and the spaces fill the key plan's outline.
#include "PipelineFixture.h"

#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace
{
	// The outline is 1000 square; each room 100 square.
	struct FRoomsCase
	{
		const char* Name;
		// The corners of the rooms; the room at RepeatedNodeRoom draws its second node twice.
		std::vector<FVector2D> Corners;
		int32 RepeatedNodeRoom = -1;
	};

	const FRoomsCase RoomsCases[] = {
		{"LOfThree", {{100, 100}, {200, 100}, {100, 200}}},
		{"GridOfTwoByTwo", {{400, 400}, {500, 400}, {400, 500}, {500, 500}}},
		{"RoomWithARepeatedNode", {{100, 100}, {200, 100}}, 0},
	};

	class AdjacentRooms : public FPipelineFixture, public testing::WithParamInterface<FRoomsCase>
	{
	protected:
		UBFPolyLineData* AddRoom(const std::vector<FVector2D>& Points)
		{
			UBFPolyLineData* Room = UBFPolyLineData::CreatePolyLine(KeyPlans[0], UBFSpatialPolylineRole::StaticClass(), true, Points);
			KeyPlans[0]->KeyplanItems.Add(Room);
			return Room;
		}

		std::vector<float> RunAndListAreas()
		{
			RunAllPipelineTasks();
			FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlans[0], /*bPrune=*/false)->Run(Project);
			RunAllPipelineTasks();
			std::vector<float> Areas;
			for (const UBFSpaceData* Space : KeyPlans[0]->Spaces)
			{
				Areas.push_back(Space->Area);
			}
			std::sort(Areas.begin(), Areas.end());
			return Areas;
		}
	};

	// Every room gets its space, on the first run and again on the next, and the last space is
	// what is left of the outline around them.
	TEST_P(AdjacentRooms, EveryRoomGetsItsSpaceAndTheSpacesFillTheOutline)
	{
		const FRoomsCase& Case = GetParam();
		for (std::size_t Index = 0; Index < Case.Corners.size(); ++Index)
		{
			UBFPolyLineData* Room = AddRoom(Square(Case.Corners[Index].X, Case.Corners[Index].Y, 100));
			if (static_cast<int32>(Index) == Case.RepeatedNodeRoom)
			{
				std::vector<TObjectPtr<UBFNodeData>> Nodes = Room->GetNodes();
				Nodes.insert(Nodes.begin() + 1, Nodes[1]);
				Room->SetNodes(Nodes);
			}
		}
		const std::size_t NumRooms = Case.Corners.size();
		for (int32 Run = 0; Run < 2; ++Run)
		{
			const std::vector<float> Areas = RunAndListAreas();
			ASSERT_EQ(Areas.size(), NumRooms + 1) << "run " << Run;
			for (std::size_t Room = 0; Room < NumRooms; ++Room)
			{
				EXPECT_EQ(Areas[Room], 10000.0f) << "run " << Run;
			}
			EXPECT_EQ(Areas.back(), 1000000.0f - 10000.0f * static_cast<float>(NumRooms)) << "run " << Run;
		}
	}

	INSTANTIATE_TEST_SUITE_P(Plans, AdjacentRooms, testing::ValuesIn(RoomsCases),
		[](const testing::TestParamInfo<FRoomsCase>& Info) { return std::string(Info.param.Name); });
}

namespace
{
	class LongOutline : public FPipelineFixture
	{
	};

	// A round room of 10,000 nodes 1.9 apart, as an imported curve gives it, in an outline 10,000
	// square: its loops are stored once, not once per half-edge, and the run gives its space.
	TEST_F(LongOutline, ARoundRoomOfTenThousandNodesGetsItsSpace)
	{
		SetOutline(KeyPlans[0], Square(0, 0, 10000));
		constexpr int32 NumNodes = 10000;
		std::vector<FVector2D> Points;
		for (int32 Index = 0; Index < NumNodes; ++Index)
		{
			const double Angle = 2.0 * 3.14159265358979323846 * Index / NumNodes;
			Points.emplace_back(5000.0 + 3000.0 * std::cos(Angle), 5000.0 + 3000.0 * std::sin(Angle));
		}
		double Area = 0.0;
		for (int32 Index = 0; Index < NumNodes; ++Index)
		{
			Area += Points[Index] ^ Points[(Index + 1) % NumNodes];
		}
		Area = 0.5 * std::abs(Area);
		KeyPlans[0]->KeyplanItems.Add(UBFPolyLineData::CreatePolyLine(KeyPlans[0], UBFSpatialPolylineRole::StaticClass(), true, Points));
		RunAllPipelineTasks();
		auto Spaces = FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlans[0], /*bPrune=*/false);
		Spaces->Run(Project);
		RunAllPipelineTasks();
		std::vector<float> Areas;
		for (const UBFSpaceData* Space : KeyPlans[0]->Spaces)
		{
			Areas.push_back(Space->Area);
		}
		std::sort(Areas.begin(), Areas.end());
		ASSERT_EQ(Areas.size(), 2u);
		EXPECT_NEAR(Areas[0], Area, Area * 1e-4);
		EXPECT_NEAR(Areas[1], 1e8 - Area, Area * 1e-4);
		std::size_t Stored = 0;
		for (const FBFPlanarEdgeLoop& Loop : Spaces->Data.TracedLoops.Loops)
		{
			Stored += Loop.Key.HalfEdges.size();
		}
		EXPECT_EQ(Stored, Spaces->Data.HalfEdges.Records.Num()) << "each half-edge in one stored loop";
	}
}

namespace
{
	class UnplacedNodes : public FPipelineFixture
	{
	};

	// A node the analysis cannot place (a value a file or a peer gave) leaves its polyline out of
	// the spaces and files one error naming the polyline in the user's list, on every run alike,
	// without a crash report; the other rooms keep their spaces.
	TEST_F(UnplacedNodes, APolylineWithANodeThatIsNotFiniteIsNamedOnceInTheErrorList)
	{
		const double BadValues[] = {std::nan(""), std::numeric_limits<double>::infinity()};
		for (std::size_t Case = 0; Case < std::size(BadValues); ++Case)
		{
			const double Bad = BadValues[Case];
			UBFKeyPlanData* KeyPlan = KeyPlans[Case];
			SCOPED_TRACE(Bad);
			KeyPlan->KeyplanItems.Add(
				UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), true, Square(100, 100, 100)));
			UBFPolyLineData* Broken = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), true,
				std::vector<FVector2D>{{400, 400}, {Bad, 600}, {600, 600}, {400, 600}});
			KeyPlan->KeyplanItems.Add(Broken);
			for (int32 Run = 0; Run < 2; ++Run)
			{
				testing::internal::CaptureStderr();
				RunAllPipelineTasks();
				FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false)->Run(Project);
				RunAllPipelineTasks();
				const std::string Reports = testing::internal::GetCapturedStderr();
				EXPECT_EQ(Reports.find("not finite"), std::string::npos) << Reports;

				const std::vector<FBFPipelineError>* Errors = Project->AppState->ErrorList.Errors.Find(KeyPlan->GetObjectId());
				ASSERT_NE(Errors, nullptr) << "run " << Run;
				std::vector<FBFPipelineError> Naming;
				std::copy_if(Errors->begin(), Errors->end(), std::back_inserter(Naming), [Broken](const FBFPipelineError& Error) {
					return std::any_of(Error.SelectionKeys.begin(), Error.SelectionKeys.end(),
						[Broken](const FBFWeakRefSelectionKey& Key) { return Key.MainObject == Broken->GetObjectId(); });
				});
				EXPECT_EQ(Naming.size(), 1u) << "run " << Run;
				const auto Room = std::find_if(KeyPlan->Spaces.begin(), KeyPlan->Spaces.end(),
					[](const UBFSpaceData* Space) { return Space != nullptr && Space->Area == 10000.0f; });
				EXPECT_NE(Room, KeyPlan->Spaces.end()) << "run " << Run;
			}
		}
	}
}
