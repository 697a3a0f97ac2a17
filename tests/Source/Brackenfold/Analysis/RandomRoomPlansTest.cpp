// Seeded random plans of rooms drawn as closed polylines on a grid of uneven cells, inside a
// rectangular or L-shaped outline or around a courtyard, some rooms with a repeated node, some
// plans with walls that stop short inside a cell: every room gets its space, the spaces lie inside
// the outline and fill it without overlap, and a second run gives the same.
#include "PipelineFixture.h"

#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "tests/Dependencies/CaseRandom.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
	constexpr int32 NumPlans = 200;

	// Area of a ring by the shoelace sum.
	double RingArea(const std::vector<FVector2D>& Ring)
	{
		double Sum = 0.0;
		for (std::size_t Index = 0; Index < Ring.size(); ++Index)
		{
			Sum += Ring[Index] ^ Ring[(Index + 1) % Ring.size()];
		}
		return 0.5 * std::abs(Sum);
	}

	// One plan: the outline, and the rooms as rectangles of grid cells.
	struct FRandomPlan
	{
		std::vector<FVector2D> Outline;
		std::vector<std::pair<FVector2D, FVector2D>> Rooms;
		std::vector<bool> bRepeatsANode;
		bool bCourtyard = false;
		// Open walls from a grid line into a cell, ending short of the cell's far side.
		std::vector<std::pair<FVector2D, FVector2D>> Walls;
	};

	// A grid of 3 to 6 columns and rows of widths 50 to 300 (whole units); the outline its box, or an
	// L without the box's upper right quarter of cells. Each cell inside the outline is a room with
	// chance 0.6, or, in a courtyard plan (5 or 6 columns and rows in a box), the rooms are the ring
	// of cells one in from the box's edge, so the ring's inside is a courtyard and the space around
	// it has a hole. Up to two walls run from a vertical grid line halfway into a cell.
	FRandomPlan MakePlan(case_random::CaseRandom& Random)
	{
		const bool bCourtyard = Random.integer(0, 2) == 0;
		const auto Lines = [&Random](int32 Count) {
			std::vector<double> At{0.0};
			for (int32 Index = 0; Index < Count; ++Index)
			{
				At.push_back(At.back() + static_cast<double>(Random.integer(50, 300)));
			}
			return At;
		};
		const std::vector<double> X = Lines(static_cast<int32>(Random.integer(bCourtyard ? 5 : 3, 6)));
		const std::vector<double> Y = Lines(static_cast<int32>(Random.integer(bCourtyard ? 5 : 3, 6)));
		const std::size_t CutX = X.size() / 2;
		const std::size_t CutY = Y.size() / 2;
		const bool bL = !bCourtyard && Random.integer(0, 1) == 1;
		FRandomPlan Plan;
		Plan.bCourtyard = bCourtyard;
		if (bL)
		{
			Plan.Outline = {{X.front(), Y.front()}, {X.back(), Y.front()}, {X.back(), Y[CutY]}, {X[CutX], Y[CutY]}, {X[CutX], Y.back()},
				{X.front(), Y.back()}};
		}
		else
		{
			Plan.Outline = {{X.front(), Y.front()}, {X.back(), Y.front()}, {X.back(), Y.back()}, {X.front(), Y.back()}};
		}
		for (std::size_t Column = 0; Column + 1 < X.size(); ++Column)
		{
			for (std::size_t Row = 0; Row + 1 < Y.size(); ++Row)
			{
				const bool bInside = !bL || Column < CutX || Row < CutY;
				const std::size_t LastColumn = X.size() - 3;
				const std::size_t LastRow = Y.size() - 3;
				const bool bOnRing = Column >= 1 && Row >= 1 && Column <= LastColumn && Row <= LastRow
					&& (Column == 1 || Row == 1 || Column == LastColumn || Row == LastRow);
				if (bCourtyard ? bOnRing : bInside && Random.uniform(0.0, 1.0) < 0.6)
				{
					Plan.Rooms.emplace_back(FVector2D(X[Column], Y[Row]), FVector2D(X[Column + 1], Y[Row + 1]));
					Plan.bRepeatsANode.push_back(Random.integer(0, 9) == 0);
				}
			}
		}
		const int32 NumWalls = static_cast<int32>(Random.integer(0, 2));
		for (int32 Wall = 0; Wall < NumWalls; ++Wall)
		{
			const std::size_t Column = static_cast<std::size_t>(Random.integer(0, static_cast<int64>(CutX) - 1));
			const std::size_t Row = static_cast<std::size_t>(Random.integer(0, static_cast<int64>(CutY) - 1));
			const double AtY = std::round((Y[Row] + Y[Row + 1]) / 2);
			Plan.Walls.emplace_back(FVector2D(X[Column], AtY), FVector2D(std::round((X[Column] + X[Column + 1]) / 2), AtY));
		}
		return Plan;
	}

	class RandomRoomPlans : public FPipelineFixture
	{
	protected:
		// The areas and hashes of the key plan's spaces after a run, sorted.
		std::vector<std::pair<float, uint32>> RunSpaces()
		{
			RunAllPipelineTasks();
			FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlans[0], /*bPrune=*/false)->Run(Project);
			RunAllPipelineTasks();
			std::vector<std::pair<float, uint32>> Spaces;
			for (const UBFSpaceData* Space : KeyPlans[0]->Spaces)
			{
				Spaces.emplace_back(Space->Area, Space->TopologyHash);
			}
			std::sort(Spaces.begin(), Spaces.end());
			return Spaces;
		}
	};

	TEST_F(RandomRoomPlans, EveryRoomGetsItsSpaceAndTheSpacesPartitionTheOutline)
	{
		case_random::CaseRandom Random(0x900A5EEDu);
		for (int32 Index = 0; Index < NumPlans; ++Index)
		{
			const FRandomPlan Plan = MakePlan(Random);
			SCOPED_TRACE("plan " + std::to_string(Index));
			SetOutline(KeyPlans[0], Plan.Outline);
			std::vector<UBFPolyLineData*> Rooms;
			for (std::size_t Room = 0; Room < Plan.Rooms.size(); ++Room)
			{
				const auto& [Min, Max] = Plan.Rooms[Room];
				UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(
					KeyPlans[0], UBFSpatialPolylineRole::StaticClass(), true, {Min, {Max.X, Min.Y}, Max, {Min.X, Max.Y}});
				if (Plan.bRepeatsANode[Room])
				{
					std::vector<TObjectPtr<UBFNodeData>> Nodes = Polyline->GetNodes();
					Nodes.insert(Nodes.begin() + 2, Nodes[2]);
					Polyline->SetNodes(Nodes);
				}
				KeyPlans[0]->KeyplanItems.Add(Polyline);
				Rooms.push_back(Polyline);
			}
			for (const auto& [Start, End] : Plan.Walls)
			{
				UBFPolyLineData* Wall =
					UBFPolyLineData::CreatePolyLine(KeyPlans[0], UBFSpatialPolylineRole::StaticClass(), false, {Start, End});
				KeyPlans[0]->KeyplanItems.Add(Wall);
				Rooms.push_back(Wall);
			}

			const std::vector<std::pair<float, uint32>> Spaces = RunSpaces();
			const FBFPolygonView Outline(Plan.Outline);
			double Total = 0.0;
			for (const UBFSpaceData* Space : KeyPlans[0]->Spaces)
			{
				Total += Space->Area;
				for (const FBFEdgeLoop& Loop : Space->EdgeLoops)
				{
					for (const FVector2D& Point : Loop.Points)
					{
						EXPECT_TRUE(Outline.ContainsPoint(Point, 0.5f)) << "a space reaches outside";
					}
				}
			}
			EXPECT_NEAR(Total, RingArea(Plan.Outline), 1.0) << "the spaces fill the outline once";
			std::vector<float> Remaining;
			for (const auto& [Area, Hash] : Spaces)
			{
				Remaining.push_back(Area);
			}
			for (const auto& [Min, Max] : Plan.Rooms)
			{
				const float Area = static_cast<float>((Max.X - Min.X) * (Max.Y - Min.Y));
				const auto Found = std::find(Remaining.begin(), Remaining.end(), Area);
				ASSERT_NE(Found, Remaining.end()) << "a room of " << Area << " has no space";
				Remaining.erase(Found);
			}
			EXPECT_EQ(RunSpaces(), Spaces) << "a second run";
			if (Plan.bCourtyard)
			{
				EXPECT_EQ(Spaces.size(), Plan.Rooms.size() + 2) << "the rooms, the courtyard and the space around them";
			}

			for (UBFPolyLineData* Room : Rooms)
			{
				KeyPlans[0]->KeyplanItems.Remove(Room);
				Room->MarkForDeletion();
			}
		}
	}
}
