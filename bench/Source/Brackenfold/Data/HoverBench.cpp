// One mouse trace over a large design option: 10 building placements of 20 levels with 500
// polylines each, every polyline gathered as a wall face and an edge key. With the selection
// refactor off the id buffer names a wall, so the first trace gathers every key and builds its two
// lookup tables (first_trace_ms), which the traces after it reuse while nothing changes; with it on
// only the snap candidates count. After one polyline changed, the first trace gathers only the level
// it lies in. Prints the time per trace and the growth over the number of polylines per level.
#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/Engine/Viewport.h"
#include "Platform/Framework/GameFramework/GameModeBase.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFHoverPartGathering.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/PerOperation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// A design option that hands out the keys the bench made for it, all at once or one level's.
class UHoverBenchDesignOption : public UBFTopLevelDesignOptionData, public IBFGathersSelectionParts
{
	DECLARE_CLASS(UHoverBenchDesignOption, UBFTopLevelDesignOptionData)

public:
	bool GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain) override
	{
		(void)FocusChain;
		bool bAny = false;
		for (const std::vector<FBFSelectionKey>& LevelKeys : Keys)
		{
			for (const FBFSelectionKey& Key : LevelKeys)
			{
				OutCandidates.Add(Key);
				bAny = true;
			}
		}
		return bAny;
	}

	EBFPartGathering GatherSelectionCandidatesOf(
		const UObject* Part, TSet<FBFSelectionKey>& OutCandidates, std::vector<const UObject*>& OutParts, const FBFFocusChain& FocusChain) override
	{
		(void)FocusChain;
		const auto Found = std::find(Levels.begin(), Levels.end(), Part);
		if (Found == Levels.end())
		{
			return EBFPartGathering::NotHere;
		}
		for (const FBFSelectionKey& Key : Keys[static_cast<std::size_t>(Found - Levels.begin())])
		{
			OutCandidates.Add(Key);
		}
		OutParts.push_back(Part);
		return EBFPartGathering::Gathered;
	}

	std::vector<const UObject*> Levels;
	std::vector<std::vector<FBFSelectionKey>> Keys;
};

IMPLEMENT_CLASS(UHoverBenchDesignOption, "/Script/BrackenfoldBench")
{
}

class AHoverBenchGameMode : public AGameModeBase
{
	DECLARE_CLASS(AHoverBenchGameMode, AGameModeBase)

public:
	AHoverBenchGameMode() { PlayerControllerClass = ABFPlayerControllerV2::StaticClass(); }
};

IMPLEMENT_CLASS(AHoverBenchGameMode, "/Script/BrackenfoldBench")
{
}

namespace
{
constexpr int32 Placements = 10;
constexpr int32 LevelsPerPlacement = 20;

// The loop, the project and the walls, the id buffer naming the last wall and a trace towards it.
class FHoverScene
{
public:
	FHoverScene(const char* Flags, int32 PolylinesPerLevel)
		: FeatureFlags(Flags)
	{
		FEngineLoopSettings Settings;
		Settings.GameInstanceClass = UBFGameInstance::StaticClass();
		Settings.GameModeClass = AHoverBenchGameMode::StaticClass();
		Settings.ViewportClientClass = UBFGameViewportClient::StaticClass();
		Settings.Clock = &Clock;
		Settings.bCollectGarbageEveryFrame = false;
		Loop.Init(Settings);
		Controller = Cast<ABFPlayerControllerV2>(Loop.GetWorld()->GetFirstPlayerController());
		UBFDataOwner* Owner = Controller->ProjectDataOwner;
		Project = Owner->CreateEmptyProjectData();
		Option = NewObject<UHoverBenchDesignOption>(Project);
		Option->Canvas = NewObject<UBFDesignCanvas>(Option);
		Project->RegisterCreatedObject(Option);
		Project->AddDesignOption(Option);
		Owner->SetProjectData(Project, false, true);

		FBFSelectionKey Named;
		// One batch, as a load does it: the broker takes one snapshot of the registry, not one for
		// every object registered.
		{
			FBFChangeBrokerBatchScope Batch(Owner->Broker);
			for (int32 Level = 0; Level < Placements * LevelsPerPlacement; ++Level)
			{
				UBFFocusableDataObject* Focusable = NewObject<UBFFocusableDataObject>(Project);
				Project->RegisterCreatedObject(Focusable);
				Option->Levels.push_back(Focusable);
				Option->Keys.emplace_back();
				for (int32 Index = 0; Index < PolylinesPerLevel; ++Index)
				{
					Named = AddWall(Level, Index);
				}
			}
		}
		Selection = Controller->ToolsManager->SelectionData;
		const uint16 Id = Selection->SelectionIdRegistry->GetOrAssignId(
			Project, FBFSelectionIdKey(Cast<UBFBaseDataObject>(Named.ParentHierarchy[0].Get()), Named.SubObject1, Named.SubObject2, Named.MainObject));
		UBFGameViewportClient* Viewport = Cast<UBFGameViewportClient>(Loop.GetViewportClient());
		Viewport->GetGameViewport()->SetMousePosition(FIntPoint(640, 360));
		Viewport->SelectionIdReader.BindLambda([Id](FVector2D) { return static_cast<int32>(Id); });

		// Towards the middle of the last wall, 300 above the selection plane.
		const FVector2D WallStart = Cast<UBFNodeData>(Named.SubObject1.Get())->GetNodeCoords();
		Context.RayOrigin = FVector(WallStart.X + 45.0, WallStart.Y - 1000.0, 300.0);
		Context.RayDirection = FVector(0.0, 1.0, 0.0);
		Context.ViewportWidth = 2000.0f;
		Context.Point.WorldLocation = Context.RayOrigin + FVector(0.0, 1000.0, 0.0);
		FBFSnappableLineSegment Candidate;
		Candidate.Key = Option->Keys.front().front();
		Candidate.Key.KeyType = EBFSelectionKeyType::LineSegment;
		Snap.Segments = {Candidate};
	}

	~FHoverScene() { Loop.Exit(); }

	// A wall of two nodes at the index along the level's row, gathered as a wall face and an edge.
	FBFSelectionKey AddWall(int32 Level, int32 Index)
	{
		UObject* Focusable = const_cast<UObject*>(Option->Levels[static_cast<std::size_t>(Level)]);
		UBFBaseDataObject* Wall = NewObject<UBFBaseDataObject>(Focusable);
		UBFNodeData* Start = NewObject<UBFNodeData>(Wall);
		UBFNodeData* End = NewObject<UBFNodeData>(Wall);
		for (UBFBaseDataObject* Object : {Wall, static_cast<UBFBaseDataObject*>(Start), static_cast<UBFBaseDataObject*>(End)})
		{
			Project->RegisterCreatedObject(Object);
		}
		Start->SetNodeCoords(FVector2D(Index * 100.0, Level * 100.0));
		End->SetNodeCoords(FVector2D(Index * 100.0 + 90.0, Level * 100.0));
		FBFSelectionKey Face;
		Face.MainObject = Wall;
		Face.SubObject1 = Start;
		Face.SubObject2 = End;
		Face.KeyType = EBFSelectionKeyType::WallFace;
		Face.ParentHierarchy = {Focusable, Option->Canvas, Option};
		FBFSelectionKey Edge = Face;
		Edge.SubObject2 = nullptr;
		Edge.KeyType = EBFSelectionKeyType::Edge;
		Option->Keys[static_cast<std::size_t>(Level)].push_back(Face);
		Option->Keys[static_cast<std::size_t>(Level)].push_back(Edge);
		return Face;
	}

	void Trace() { Selection->UpdateHoverFromTrace(Project, Context, Snap); }

	FBFScopedFeatureFlags FeatureFlags;
	FTestEngineClock Clock{0.0};
	FEngineLoop Loop;
	ABFPlayerControllerV2* Controller = nullptr;
	UBFProjectData* Project = nullptr;
	UHoverBenchDesignOption* Option = nullptr;
	UBFSelectionData* Selection = nullptr;
	FBFCursorContext Context;
	FBFAppSnapState Snap;
};

void RunTraces(benchmark::State& State, const char* Flags)
{
	const int32 PolylinesPerLevel = static_cast<int32>(State.range(0));
	FHoverScene Scene(Flags, PolylinesPerLevel);
	// The first trace over the scene gathers its keys; the traces after it meet the same objects.
	const auto First = std::chrono::steady_clock::now();
	Scene.Trace();
	State.counters["first_trace_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - First).count();
	for (auto _ : State)
	{
		Scene.Trace();
	}
	State.SetComplexityN(PolylinesPerLevel);
	State.counters["per_trace"] = PerOperation(State);
}

void BM_UpdateHoverFromTraceWithTheIdBuffer(benchmark::State& State)
{
	RunTraces(State, "");
}
// The scene takes far longer to build than a trace takes: fixed iterations build it once per size.
BENCHMARK(BM_UpdateHoverFromTraceWithTheIdBuffer)->Arg(50)->Arg(500)->Iterations(200)->Complexity()->Unit(benchmark::kMillisecond);

void BM_UpdateHoverFromTraceWithTheSelectionRefactor(benchmark::State& State)
{
	RunTraces(State, "-enablefeatures=SelectionRefactor");
}
BENCHMARK(BM_UpdateHoverFromTraceWithTheSelectionRefactor)->Arg(50)->Arg(500)->Iterations(2000)->Complexity()->Unit(benchmark::kMicrosecond);

// The first trace after one polyline changed: a node of a wall moved, or a wall added, in a level
// after level. Only the trace is timed; the change before it is not.
void RunFirstHoversAfterChanges(benchmark::State& State, bool bAdd)
{
	const int32 PolylinesPerLevel = static_cast<int32>(State.range(0));
	FHoverScene Scene("", PolylinesPerLevel);
	Scene.Trace();
	int32 Step = 0;
	for (auto _ : State)
	{
		const int32 Level = (Step * 7) % (Placements * LevelsPerPlacement);
		if (bAdd)
		{
			// As an action adds it: in one batch, the new wall reporting itself.
			FBFChangeBrokerBatchScope Batch(Scene.Project->GetChangeBroker());
			const FBFSelectionKey Wall = Scene.AddWall(Level, PolylinesPerLevel + Step);
			Scene.Project->GetChangeBroker()->PublishChange(Wall.MainObject, EBFDataObjectChangeFlags::ChildrenChanged);
		}
		else
		{
			const FBFSelectionKey& Wall = Scene.Option->Keys[static_cast<std::size_t>(Level)][static_cast<std::size_t>((Step * 2) % (PolylinesPerLevel * 2))];
			UBFNodeData* Node = Cast<UBFNodeData>(Wall.SubObject1.Get());
			Node->SetNodeCoords(Node->GetNodeCoords() + FVector2D(1.0, 0.0));
		}
		++Step;
		const auto Start = std::chrono::steady_clock::now();
		Scene.Trace();
		State.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
	}
	State.SetComplexityN(PolylinesPerLevel);
}

void BM_FirstHoverAfterANodeMoved(benchmark::State& State)
{
	RunFirstHoversAfterChanges(State, /*bAdd=*/false);
}
BENCHMARK(BM_FirstHoverAfterANodeMoved)->Arg(50)->Arg(500)->Iterations(50)->UseManualTime()->Complexity()->Unit(benchmark::kMillisecond);

void BM_FirstHoverAfterAWallAdded(benchmark::State& State)
{
	RunFirstHoversAfterChanges(State, /*bAdd=*/true);
}
BENCHMARK(BM_FirstHoverAfterAWallAdded)->Arg(50)->Arg(500)->Iterations(50)->UseManualTime()->Complexity()->Unit(benchmark::kMillisecond);
}
