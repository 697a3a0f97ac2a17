// The selection clipboard on a focused level of 1000 open polylines of 20 nodes, all selected:
// one copy (collection, schema objects, the JSON text on the system clipboard) and one paste back
// into the level (reading and checking the text, new identities, the undo snapshot, creation,
// re-registration of the whole project, the move to the cursor and the new selection):
// milliseconds each (ms_per_call). Each paste adds 1000 lines, so later pastes work on a larger
// project. Part of the tools benchmark, whose main is the select tool's.
#include "Platform/Framework/Desktop/InProcessClipboard.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace
{
	constexpr int32 Lines = 1000;
	constexpr int32 NodesPerLine = 20;

	struct FClipboardScene
	{
		UWorld* World = UWorld::CreateWorld(EWorldType::Game, nullptr);
		ABFPlayerControllerV2* Controller = nullptr;
		UBFProjectData* Project = nullptr;
		UBFSelectTool* Tool = nullptr;
		FInProcessClipboard SystemClipboard;
		TScopedDesktopService<IClipboard> ClipboardScope{SystemClipboard};

		FClipboardScene()
		{
			World->AddToRoot();
			Controller = World->SpawnActor<ABFPlayerControllerV2>();
			World->AddController(Controller);
			World->BeginPlay();
			UBFDataOwner* Owner = Controller->ProjectDataOwner;
			// One action, as a page edit would make it.
			auto Setup = std::make_unique<FBFEventContext>("Building the benchmark level");
			Project = Owner->ProjectData = NewObject<UBFProjectData>(Owner);
			Project->Library = NewObject<UBFLibraryData>(Project);
			Project->AppState = NewObject<UBFAppState>(Project);
			UBFTopLevelDesignOptionData* Option = Project->AddDesignOption(nullptr);
			UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
			Project->RegisterCreatedObject(Building);
			Project->BuildingDesigns.emplace_back(Building);
			UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Plan");
			Building->AddKeyPlan(KeyPlan);
			UBFLevelData* Level = Building->AddLevel("Ground", KeyPlan);
			auto* Placement = NewObject<UBFBuildingPlacementData>(Option->Canvas);
			Project->RegisterCreatedObject(Placement);
			Placement->BuildingDesign = Building;
			Option->Canvas->AddPlaceableData(Placement);
			std::vector<FBFSelectionKey> Keys;
			{
				const FBFChangeBrokerBatchScope Batch(Owner->Broker);
				for (int32 Index = 0; Index < Lines; ++Index)
				{
					std::vector<FVector2D> Points;
					for (int32 Node = 0; Node < NodesPerLine; ++Node)
					{
						Points.emplace_back(100.0 * Node, 50.0 * Index);
					}
					UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, Points);
					KeyPlan->KeyplanItems.Add(Polyline);
					FBFSelectionKey& Key = Keys.emplace_back();
					Key.MainObject = Polyline;
					Key.KeyType = EBFSelectionKeyType::Object;
					Key.ParentHierarchy = {KeyPlan, Level, Placement, Option->Canvas};
				}
			}
			Project->RestoreObjects();
			Setup.reset();
			UBFToolsManagerComponent* Tools = Controller->ToolsManager;
			Tools->FocusManager->ResetFocusForDefaultProject(Project);
			Tools->FocusManager->SetNewFocusChain(Project, {Option, Placement, Level});
			ProcessGameThreadTasks();
			Tool = Cast<UBFSelectTool>(Tools->BeginUsingTool(UBFSelectTool::StaticClass(), FText()));
			Tools->StartActiveTool(FBFCursorContext());
			Tool->LastCursorContext.Point = FBFPlanePoint(FVector2D(5000.0, 5000.0), FPlane(0, 0, 1, 0));
			Tools->SelectionData->SetObjectsSelected(Keys);
		}
		~FClipboardScene()
		{
			World->DestroyWorld();
			World->RemoveFromRoot();
		}
	};

	template <typename CallType> double MillisOf(CallType&& Call)
	{
		const auto Start = std::chrono::steady_clock::now();
		Call();
		return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
	}

	void BM_ClipboardCopy(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		FClipboardScene Scene;
		for (auto _ : State)
		{
			State.counters["ms_per_call"] = MillisOf([&Scene] { Scene.Tool->CopySelection(); });
		}
		State.counters["text_MB"] = static_cast<double>(FPlatformClipboard::Paste().size()) / 1e6;
	}

	void BM_ClipboardPaste(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		FClipboardScene Scene;
		Scene.Tool->CopySelection();
		for (auto _ : State)
		{
			State.counters["ms_per_call"] = MillisOf([&Scene] { Scene.Tool->PasteAndTranslate(Scene.Project); });
		}
		State.counters["selected"] = static_cast<double>(Scene.Controller->ToolsManager->SelectionData->GetSelectedKeyCount());
	}

	BENCHMARK(BM_ClipboardCopy)->Iterations(3)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_ClipboardPaste)->Iterations(3)->Unit(benchmark::kMillisecond);
}

