// A project whose one key plan holds a round room of 10^4 nodes (an imported curve) inside a square
// deck boundary, made the data owner's project as an opened document is, and its spaces analysed
// to the end: the process's peak resident memory (VmHWM) before the open and after the analysis,
// and the spaces the run gave.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Support/SchemaSampleProject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>

namespace
{
	// Builds a schema document in memory, gives it to a rooted data owner, and drains the task
	// queues before the spaces pipeline of each key plan runs and again after it. Only the open,
	// the analysis and their drains sit in the timed loop. The memory readings bracket that loop,
	// so their difference covers open and analysis together. The owner is torn down last, because
	// the counters are summed from the spaces it holds.
	constexpr int32 NumNodes = 10000;

	// VmHWM of /proc/self/status in megabytes.
	double PeakResidentMegabytes()
	{
		std::ifstream Status("/proc/self/status");
		std::string Line;
		while (std::getline(Status, Line))
		{
			if (Line.rfind("VmHWM:", 0) == 0)
			{
				// Dropping the six characters of the label leaves the padded number, and stod
				// skips the padding and stops at the unit. The kernel gives kB, so 2048 kB returns
				// 2.0.
				return std::stod(Line.substr(6)) / 1024.0;
			}
		}
		// Reached when the file cannot be opened or has no such line; the memory counters then
		// read 0.
		return 0.0;
	}

	std::shared_ptr<BFSchema::project> MakeRoundProject()
	{
		using namespace BFSchema;
		auto Project = project::Create();
		auto Building = building::Create();
		Building->Name = "Round";
		Building->DefaultLevelHeight = 320.0f;
		auto KeyPlan = keyPlan::Create();
		KeyPlan->Name = "Plan";
		auto Boundary = polyline::Create();
		Boundary->Role = EPolylineRole::DeckBoundary;
		Boundary->bIsClosed = true;
		for (const FVector2D& Corner : {FVector2D(0, 0), FVector2D(10000, 0), FVector2D(10000, 10000), FVector2D(0, 10000)})
		{
			auto Node = node::Create();
			Node->Coords = Corner;
			Boundary->Nodes.push_back(std::move(Node));
		}
		KeyPlan->CanvasItems.Add(std::move(Boundary));
		auto Line = polyline::Create();
		Line->Role = EPolylineRole::Space;
		Line->bIsClosed = true;
		Line->Priority = 1;
		for (int32 Index = 0; Index < NumNodes; ++Index)
		{
			// The last index stops one step short of a full turn, so no node repeats the first and
			// the closed flag stands for the final side. Index 2500 gives a quarter turn, the node
			// (5000, 8000).
			const double Angle = 2.0 * std::numbers::pi * Index / NumNodes;
			auto Node = node::Create();
			Node->Coords = FVector2D(5000.0 + 3000.0 * std::cos(Angle), 5000.0 + 3000.0 * std::sin(Angle));
			Line->Nodes.push_back(std::move(Node));
		}
		KeyPlan->CanvasItems.Add(std::move(Line));
		auto Level = level::Create();
		Level->Name = "Level";
		// Takes the id while KeyPlan still owns the object; the move into Building below empties
		// it.
		Level->KeyPlan = FBFSchemaWeakRef(KeyPlan->Id, "keyPlan");
		Building->Levels.push_back(std::move(Level));
		Building->KeyPlans.Add(std::move(KeyPlan));
		Project->BuildingDesigns.Add(std::move(Building));
		return Project;
	}

	void RunEveryTask()
	{
		// Background work can queue game-thread tasks and those can start more background work, so
		// one pass is not enough. The loop ends after a pass that ran no game-thread task and left
		// none pending.
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0 || HasPendingGameThreadTasks());
	}

	void BM_OpenAndAnalyseARoundOutlineOfTenThousandNodes(benchmark::State& State)
	{
		// Static, so the flags stay in force past the end of this function, teardown included.
		static FBFScopedFeatureFlags Flags("-disablefeatures=BuildingStash");
		const std::shared_ptr<BFSchema::project> Document = MakeRoundProject();
		UBFDataOwner* Owner = NewObject<UBFDataOwner>();
		Owner->AddToRoot();
		Owner->InitializeComponent();
		RunEveryTask();
		const double Before = PeakResidentMegabytes();
		for (auto _ : State)
		{
			Owner->SetCurrentProjectFromProjectObject(Document);
			RunEveryTask();
			for (UBFBuildingData* Building : Owner->ProjectData->BuildingDesigns)
			{
				for (UBFKeyPlanData* KeyPlan : Building->GetKeyPlans())
				{
					FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false)->Run(Owner->ProjectData.Get());
				}
			}
			RunEveryTask();
		}
		// The value is a high-water mark: if the process had already peaked at 500 MB and this run
		// reached 400 MB, the growth would read 0.
		const double After = PeakResidentMegabytes();
		std::size_t Spaces = 0;
		double SpaceArea = 0.0;
		for (UBFBuildingData* Building : Owner->ProjectData->BuildingDesigns)
		{
			for (UBFKeyPlanData* KeyPlan : Building->GetKeyPlans())
			{
				Spaces += KeyPlan->Spaces.size();
				for (const UBFSpaceData* Space : KeyPlan->Spaces)
				{
					SpaceArea += Space->Area;
				}
			}
		}
		State.counters["nodes"] = NumNodes;
		State.counters["spaces"] = static_cast<double>(Spaces);
		State.counters["space_area"] = SpaceArea;
		State.counters["hwm_before_MB"] = Before;
		State.counters["hwm_after_MB"] = After;
		State.counters["hwm_growth_MB"] = After - Before;
		Owner->UninitializeComponent();
		Owner->RemoveFromRoot();
	}
	BENCHMARK(BM_OpenAndAnalyseARoundOutlineOfTenThousandNodes)->Unit(benchmark::kMillisecond)->Iterations(1);
}
