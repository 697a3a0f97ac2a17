// Seeded random plans of walls that cross each other and a square room around them, so that every
// run refreshes every space, then moved wall ends: after each run, every space holds the nodes and
// outline of the calculated space that a scan of all calculated spaces in set order finds first
// for its topology hash.
#include "PipelineFixture.h"

#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "tests/Dependencies/CaseRandom.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
	constexpr int32 NumPlans = 30;
	constexpr int32 MovesPerPlan = 4;

	class SpaceRefresh : public FPipelineFixture
	{
	protected:
		std::shared_ptr<FBFSpacesPipeline> RunSpaces()
		{
			RunAllPipelineTasks();
			auto Pipeline = FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlans[0], /*bPrune=*/false);
			Pipeline->Run(Project);
			RunAllPipelineTasks();
			return Pipeline;
		}

		// The calculated space that the scan over all of them in set order meets first for the hash.
		static const FBFCalculatedSpace* FirstWithHash(const FBFSpacesAnalysisData& Data, uint32 Hash)
		{
			for (const FBFCalculatedSpace& Calculated : Data.CalculatedSpaces)
			{
				if (Calculated.GetTopologyHash() == Hash)
				{
					return &Calculated;
				}
			}
			return nullptr;
		}

		void ExpectEverySpaceHoldsItsFirstMatch(const FBFSpacesAnalysisData& Data) const
		{
			ASSERT_FALSE(Data.GetCurrentInputSet().IntersectingNodes.IsEmpty()) << "the walls cross, so every space is refreshed";
			std::set<uint32> Hashes;
			for (const UBFSpaceData* Space : KeyPlans[0]->Spaces)
			{
				EXPECT_TRUE(Hashes.insert(Space->TopologyHash).second) << "no two spaces share a hash here";
				const FBFCalculatedSpace* Match = FirstWithHash(Data, Space->TopologyHash);
				ASSERT_NE(Match, nullptr);
				std::vector<FGuid> Nodes = Space->Nodes;
				std::vector<FGuid> Expected(Match->NodeIds.begin(), Match->NodeIds.end());
				std::sort(Nodes.begin(), Nodes.end());
				std::sort(Expected.begin(), Expected.end());
				EXPECT_EQ(Nodes, Expected);
				const std::vector<std::vector<FVector2D>> Loops = Match->GetEdgeLoopPoints(Data);
				ASSERT_EQ(Space->EdgeLoops.size(), Loops.size());
				for (std::size_t Loop = 0; Loop < Loops.size(); ++Loop)
				{
					EXPECT_EQ(Space->EdgeLoops[Loop].Points, Loops[Loop]);
				}
			}
		}
	};

	TEST_F(SpaceRefresh, WithCrossingWallsEverySpaceTakesTheFirstCalculatedSpaceOfItsHash)
	{
		case_random::CaseRandom Random(0x5EF2E54u);
		for (int32 Index = 0; Index < NumPlans; ++Index)
		{
			SCOPED_TRACE("plan " + std::to_string(Index));
			std::vector<UBFPolyLineData*> Walls;
			const int32 NumWalls = static_cast<int32>(Random.integer(3, 8));
			std::optional<FBFEventContext> Edit(std::in_place, "Drawing the plan");
			UBFPolyLineData* Room = UBFPolyLineData::CreatePolyLine(
				KeyPlans[0], UBFSpatialPolylineRole::StaticClass(), true, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
			KeyPlans[0]->KeyplanItems.Add(Room);
			for (int32 Wall = 0; Wall < NumWalls; ++Wall)
			{
				// Across the room and out of it, from left to right or from bottom to top.
				const double From = static_cast<double>(Random.integer(50, 950));
				const double To = static_cast<double>(Random.integer(50, 950));
				const bool bAcross = Wall % 2 == 0;
				const FVector2D Start = bAcross ? FVector2D(-100, From) : FVector2D(From, -100);
				const FVector2D End = bAcross ? FVector2D(1100, To) : FVector2D(To, 1100);
				Walls.push_back(UBFPolyLineData::CreatePolyLine(KeyPlans[0], UBFSpatialPolylineRole::StaticClass(), false, {Start, End}));
				KeyPlans[0]->KeyplanItems.Add(Walls.back());
			}
			Edit.reset();
			ExpectEverySpaceHoldsItsFirstMatch(RunSpaces()->Data);
			for (int32 Move = 0; Move < MovesPerPlan; ++Move)
			{
				UBFPolyLineData* Wall = Walls[static_cast<std::size_t>(Random.integer(0, NumWalls - 1))];
				UBFNodeData* End = Wall->GetNodes()[static_cast<std::size_t>(Random.integer(0, 1))].Get();
				FVector2D At = End->GetNodeCoords();
				double& Along = At.X == -100 || At.X == 1100 ? At.Y : At.X;
				Along = std::clamp(Along + static_cast<double>(Random.integer(-40, 40)), 50.0, 950.0);
				Edit.emplace("Moving a wall end");
				End->SetNodeCoords(At);
				Edit.reset();
				ExpectEverySpaceHoldsItsFirstMatch(RunSpaces()->Data);
			}
			Edit.emplace("Clearing the plan");
			Walls.push_back(Room);
			for (UBFPolyLineData* Wall : Walls)
			{
				KeyPlans[0]->KeyplanItems.Remove(Wall);
				Wall->MarkForDeletion();
			}
			Edit.reset();
		}
	}
}
