// An opened project whose key plan holds L horizontal and L vertical space lines that all cross
// (10, 32 and 100 a direction: about 10^2, 10^3 and 10^4 spaces), analysed once; then a spaces
// rerun after one line's end moved along its line, which moves crossing vertices and so refreshes
// every space: ms per rerun, and in x_decade its time over the size before's, brought to a tenfold
// of spaces (about 10 is linear, 100 quadratic).
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Support/SchemaSampleProject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace
{
	using FClock = std::chrono::steady_clock;

	std::shared_ptr<BFSchema::project> MakeCrossingLinesProject(int32 Lines)
	{
		using namespace BFSchema;
		auto Project = project::Create();
		auto Building = building::Create();
		Building->Name = "Crossing";
		Building->DefaultLevelHeight = 320.0f;
		auto KeyPlan = keyPlan::Create();
		KeyPlan->Name = "Plan";
		const double Length = 300.0 * (Lines + 1);
		int32 Priority = 1;
		const auto AddLine = [&](const FVector2D& From, const FVector2D& To) {
			auto Line = polyline::Create();
			Line->Role = EPolylineRole::Space;
			Line->bIsClosed = false;
			Line->Priority = Priority++;
			for (const FVector2D& At : {From, To})
			{
				auto Node = node::Create();
				Node->Coords = At;
				Line->Nodes.push_back(std::move(Node));
			}
			KeyPlan->CanvasItems.Add(std::move(Line));
		};
		for (int32 Line = 1; Line <= Lines; ++Line)
		{
			AddLine(FVector2D(0, 300.0 * Line), FVector2D(Length, 300.0 * Line));
			AddLine(FVector2D(300.0 * Line, 0), FVector2D(300.0 * Line, Length));
		}
		auto Level = level::Create();
		Level->Name = "Level";
		Level->KeyPlan = FBFSchemaWeakRef(KeyPlan->Id, "keyPlan");
		Building->Levels.push_back(std::move(Level));
		Building->KeyPlans.Add(std::move(KeyPlan));
		Project->BuildingDesigns.Add(std::move(Building));
		return Project;
	}

	void RunEveryTask()
	{
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0 || HasPendingGameThreadTasks());
	}

	double PreviousSpaces = 0.0;
	double PreviousMilliseconds = 0.0;

	void BM_CrossingLinesRerunAfterAMove(benchmark::State& State)
	{
		static FBFScopedFeatureFlags Flags("-disablefeatures=BuildingStash");
		const int32 Lines = static_cast<int32>(State.range(0));
		UBFDataOwner* Owner = NewObject<UBFDataOwner>();
		Owner->AddToRoot();
		Owner->InitializeComponent();
		RunEveryTask();
		Owner->SetCurrentProjectFromProjectObject(MakeCrossingLinesProject(Lines));
		RunEveryTask();
		UBFKeyPlanData* KeyPlan = Owner->ProjectData->BuildingDesigns.front()->GetKeyPlans().front();
		const auto Pipeline = FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false);
		Pipeline->Run(Owner->ProjectData.Get());
		RunEveryTask();
		// The far end of the first horizontal line, moved up and down by a tenth of the spacing.
		UBFNodeData* Moved = nullptr;
		for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetByClass(UBFPolyLineData::StaticClass()))
		{
			if (auto* Line = Cast<UBFPolyLineData>(Item); Line != nullptr && Line->GetNodes().size() == 2 && Line->GetNodes()[0]->GetNodeCoords().X == 0)
			{
				Moved = Line->GetNodes()[1].Get();
				break;
			}
		}
		double Step = 30.0;
		double Total = 0.0;
		for (auto _ : State)
		{
			Moved->SetNodeCoords(Moved->GetNodeCoords() + FVector2D(0, Step));
			Step = -Step;
			const FClock::time_point Start = FClock::now();
			Pipeline->Run(Owner->ProjectData.Get());
			RunEveryTask();
			Total += std::chrono::duration<double, std::milli>(FClock::now() - Start).count();
		}
		const double Spaces = static_cast<double>(KeyPlan->Spaces.size());
		const double PerRun = Total / static_cast<double>(State.iterations());
		State.counters["spaces"] = Spaces;
		State.counters["ms_per_run"] = PerRun;
		if (PreviousMilliseconds > 0.0 && Spaces > PreviousSpaces)
		{
			State.counters["x_decade"] = std::pow(PerRun / PreviousMilliseconds, 1.0 / std::log10(Spaces / PreviousSpaces));
		}
		PreviousSpaces = Spaces;
		PreviousMilliseconds = PerRun;
		Owner->UninitializeComponent();
		Owner->RemoveFromRoot();
	}
	BENCHMARK(BM_CrossingLinesRerunAfterAMove)->ArgName("lines")->Arg(10)->Arg(32)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(4);
}
