// Snap gathering through a building placement of 20 levels, each on a key plan of its own with 500
// polylines of 10 nodes, focused on one level (records per second); and 10^4 nodes moved in one
// action over ten key plans, which runs the spaces pipeline once per key plan (the time printed).
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
// A rooted data owner with one building whose levels each have a key plan of their own.
class FBuildingBenchProject
{
public:
	// Every polyline goes both into its key plan and into the flat Polylines list, so 10 levels of
	// 100 polylines leave 1000 entries there, in level order.
	FBuildingBenchProject(int32 NumLevels, int32 PolylinesPerLevel, int32 NodesPerPolyline)
	{
		Owner = NewObject<UBFDataOwner>();
		Owner->AddToRoot();
		Owner->InitializeComponent();
		Project = NewObject<UBFProjectData>(Owner);
		Project->AppState = NewObject<UBFAppState>(Project);
		Owner->ProjectData = Project;
		// Stays open until the constructor returns, so the building, its levels and the placement
		// are all created inside one broker batch.
		FBFChangeBrokerBatchScope Batch(Owner->Broker);
		Building = NewObject<UBFBuildingData>(Project);
		Project->BuildingDesigns.emplace_back(Building);
		Building->RegisterAsNewObject();
		for (int32 LevelIndex = 0; LevelIndex < NumLevels; ++LevelIndex)
		{
			UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Plan");
			Building->AddKeyPlan(KeyPlan);
			for (int32 Index = 0; Index < PolylinesPerLevel; ++Index)
			{
				std::vector<FVector2D> Points;
				for (int32 Node = 0; Node < NodesPerPolyline; ++Node)
				{
					// Polyline Index is a straight row at Y = Index * 10 with X from 0 to 90;
					// polyline 499 lies at Y 4990. Each key plan gets the same coordinates.
					Points.emplace_back(Node * 10.0, Index * 10.0);
				}
				UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, Points);
				KeyPlan->KeyplanItems.Add(Polyline);
				Polylines.push_back(Polyline);
			}
			UBFLevelData* Level = UBFLevelData::CreateLevel(Project, Building, KeyPlan, "Level");
			Building->AddLevel(Level);
			KeyPlans.push_back(KeyPlan);
			Levels.push_back(Level);
		}
		Building->BindDataEvents(Project);
		Placement = NewObject<UBFBuildingPlacementData>(Project);
		Placement->BuildingDesign = Building;
		Placement->RegisterAsNewObject();
	}

	~FBuildingBenchProject()
	{
		// Queued tasks run first, while the owner is still initialized and rooted.
		ProcessGameThreadTasks();
		Owner->UninitializeComponent();
		Owner->RemoveFromRoot();
	}

	// Being the first member, it is set up before the constructor body runs and is destroyed last,
	// after the destructor body.
	FBFScopedFeatureFlags Flags;
	UBFDataOwner* Owner = nullptr;
	UBFProjectData* Project = nullptr;
	UBFBuildingData* Building = nullptr;
	UBFBuildingPlacementData* Placement = nullptr;
	std::vector<UBFKeyPlanData*> KeyPlans;
	std::vector<UBFLevelData*> Levels;
	std::vector<UBFPolyLineData*> Polylines;
};

void SnapThroughPlacement(benchmark::State& State)
{
	FBuildingBenchProject Bench(20, 500, 10);
	FBFSnapQuery Query;
	// Halfway between nodes 4 and 5 (X 40 and 50) and between polylines 249 and 250 (Y 2490 and
	// 2500).
	Query.CursorPoint = FBFPlanePoint(FVector2D(45.0, 2495.0), FPlane(0.0, 0.0, 1.0, 0.0));
	Query.Tolerance = 1.0e6f;
	// The chain runs from the outer object to the inner one: the placement, then the eleventh of
	// its 20 levels.
	Query.Visibility.FocusChain.Entries = {FBFDataObjectKey(Bench.Placement->GetObjectId()), FBFDataObjectKey(Bench.Levels[10]->GetObjectId())};
	int64 Records = 0;
	for (auto _ : State)
	{
		// A new vector for each iteration keeps records from piling up, and puts its growth inside
		// the measured time.
		std::vector<FBFSnappablePoint> Points;
		Bench.Placement->GetSnappablePoints(Points, Query);
		Records += static_cast<int64>(Points.size());
		benchmark::DoNotOptimize(Points.data());
	}
	State.SetItemsProcessed(Records);
}
BENCHMARK(SnapThroughPlacement)->Unit(benchmark::kMillisecond);

void MoveNodesInOneAction(benchmark::State& State)
{
	FBuildingBenchProject Bench(10, 100, 10);
	for (UBFKeyPlanData* KeyPlan : Bench.KeyPlans)
	{
		KeyPlan->SubscribeToChanges();
	}
	Bench.Owner->Broker->RequestSnapshotUpdate();
	for (auto _ : State)
	{
		const auto Start = std::chrono::steady_clock::now();
		{
			// The context closes at the end of this block, before the clock is read again, so work
			// done on closing it counts as part of the action.
			FBFEventContext Context("Moving nodes");
			for (UBFPolyLineData* Polyline : Bench.Polylines)
			{
				// The moves add up: after three iterations every polyline has been offset by 3
				// along X.
				Polyline->OffsetObjectPosition(FVector(1.0, 0.0, 0.0));
			}
		}
		const double Milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
		// The factor 10 repeats the nodes per polyline passed to the constructor above, and must
		// change with it: 1000 polylines * 10 = 10000 nodes.
		std::printf("moved %zu nodes over %zu key plans in one action: %.2f ms\n", Bench.Polylines.size() * 10, Bench.KeyPlans.size(), Milliseconds);
		// The library expects seconds, so 250 ms is passed as 0.25.
		State.SetIterationTime(Milliseconds / 1000.0);
		// Tasks the action left queued run here, after the time was taken, and do not spill into
		// the next iteration.
		ProcessGameThreadTasks();
	}
}
BENCHMARK(MoveNodesInOneAction)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}
