// The representation manager actor at scale: a rebuild of 10^5 mesh entries in 200 instance
// groups and an idle frame after it (the idle frame must gather nothing); UpdateInstancesById on
// one component of 10^5 instances with 0 %, 1 % and 100 % of them moved, and after one entry
// inserted in front, which shifts every id (milliseconds and the commands queued); 1000 labels
// sorted and laid out.
#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/GameFramework/GameModeBase.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"
#include "Source/Brackenfold/Actors/BFRepresentationOverlayDrawing.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Components/BFStreamedInstancedStaticMeshComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <benchmark/benchmark.h>

#include <vector>

// Brings up an engine loop with a small project and times the representation manager actor in it.
// The scene starts the loop, takes its player controller and installs the project; products are
// committed through the manager, and a tick of the actor afterwards picks them up. The rebuild,
// idle and label benchmarks each make their own scene, while the update by id works on a bare
// component. A tick with no new commit before it is the idle case.
class ARepresentationBenchGameMode : public AGameModeBase
{
	DECLARE_CLASS(ARepresentationBenchGameMode, AGameModeBase)

public:
	// The scene casts the first player controller to this class and uses the result directly, so
	// the game mode has to name it.
	ARepresentationBenchGameMode() { PlayerControllerClass = ABFPlayerControllerV2::StaticClass(); }
};

IMPLEMENT_CLASS(ARepresentationBenchGameMode, "/Script/BrackenfoldBench")
{
}

namespace
{
constexpr int32 Entries = 100000;
// 100,000 entries over 200 groups make 500 instances per asset.
constexpr int32 Groups = 200;

// The application's loop with a project of one design option and its representation manager actor.
struct FRepresentationBenchScene
{
	FRepresentationBenchScene()
	{
		FEngineLoopSettings Settings;
		Settings.GameInstanceClass = UBFGameInstance::StaticClass();
		Settings.GameModeClass = ARepresentationBenchGameMode::StaticClass();
		Settings.ViewportClientClass = UBFGameViewportClient::StaticClass();
		Settings.Clock = &Clock;
		Settings.bCollectGarbageEveryFrame = false;
		Loop.Init(Settings);
		// The world and its controller are available only once Init has run, so the project is set
		// up after it.
		Controller = Cast<ABFPlayerControllerV2>(Loop.GetWorld()->GetFirstPlayerController());
		UBFDataOwner* Owner = Controller->ProjectDataOwner;
		UBFProjectData* Project = Owner->CreateEmptyProjectData();
		auto* Option = NewObject<UBFTopLevelDesignOptionData>(Project);
		Option->Canvas = NewObject<UBFDesignCanvas>(Option);
		Project->RegisterCreatedObject(Option);
		Project->AddDesignOption(Option);
		Owner->SetProjectData(Project, false, true);
	}
	~FRepresentationBenchScene() { Loop.Exit(); }

	ABFRepresentationManagerActor* Actor() const { return Controller->ProjectDataOwner->RepresentationManagerActor; }
	// The locked pointer is a temporary, so the reference stays valid only while the data owner
	// keeps the manager alive.
	FBFRepresentationManager& Manager() const { return *Controller->ProjectDataOwner->GetRepresentationManager().lock(); }

	// Entries mesh instances spread over Groups assets, each with a product key.
	void CommitProducts() const
	{
		// Using the same name on each call reaches the same representation, so repeated commits do
		// not pile up new ones.
		FBFRepresentationUpdate Update = Manager().BeginUpdate(Manager().GetOrCreateRepresentation("Products", {}));
		for (int32 Index = 0; Index < Entries; ++Index)
		{
			// Neighbouring entries get different assets: entries 0, 200 and 400 share one, entry 1
			// has the next. The instances of a group are so scattered through the whole list.
			const uint32 Group = static_cast<uint32>(Index % Groups);
			const int32 Element = Update.AddElement(FBFRepresentationMeshInstance{FGuid(Group + 1, 2, 3, 4), FGuid(), false});
			const FBFProductInstanceKey Key{FGuid(static_cast<uint32>(Index), 1, 1, 1), FGuid(1, 1, 1, 1)};
			Update.AddEntry(FTransform(FVector(Index * 10.0, Group * 10.0, 0.0)), Key, EBFRepresentationElementKind::MeshInstance, Element,
				FBFRepresentationStyle());
		}
		Update.Commit();
	}

	FBFScopedFeatureFlags FeatureFlags;
	// Declared before Loop, which keeps a pointer to it: members are destroyed in reverse order,
	// so the clock outlives the loop.
	FTestEngineClock Clock{0.0};
	FEngineLoop Loop;
	ABFPlayerControllerV2* Controller = nullptr;
};

void BM_Rebuild(benchmark::State& State)
{
	FRepresentationBenchScene Scene;
	// Gets the first-tick work of a new scene out of the way before the timing starts.
	Scene.Actor()->Tick(0.0f);
	for (auto _ : State)
	{
		State.PauseTiming();
		// Every iteration needs a new commit, or the timed tick would find nothing to rebuild. The
		// commit itself is paused out of the measurement.
		Scene.CommitProducts();
		State.ResumeTiming();
		Scene.Actor()->Tick(0.0f);
	}
	State.counters["components"] = static_cast<double>(Scene.Actor()->InstancedStaticMeshMap.Num());
}
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_IdleFrame(benchmark::State& State)
{
	FRepresentationBenchScene Scene;
	Scene.CommitProducts();
	Scene.Actor()->Tick(0.0f);
	// The tick before did the rebuild; this one takes up anything it left for the next frame, so
	// the loop starts idle.
	Scene.Actor()->Tick(0.0f);
	for (auto _ : State)
	{
		Scene.Actor()->Tick(0.0f);
	}
	// A 1 here means that a rebuild was still due and the measured frames were not idle.
	State.counters["rebuilds_pending"] = Scene.Actor()->ShouldRebuild() ? 1.0 : 0.0;
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// Percent of the instances moved (range 0), or -1 for one entry inserted in front.
void BM_UpdateInstancesById(benchmark::State& State)
{
	const int64_t Changed = State.range(0);
	std::vector<int32> Ids(Entries);
	std::vector<FTransform> Before(Entries);
	for (int32 Index = 0; Index < Entries; ++Index)
	{
		Ids[static_cast<std::size_t>(Index)] = Index;
		Before[static_cast<std::size_t>(Index)] = FTransform(FVector(Index * 10.0, 0.0, 0.0));
	}
	std::vector<FTransform> After = Before;
	if (Changed > 0)
	{
		// Integer division, so Changed has to lie in 1 to 100; above that the step would be 0 and
		// the loop would not advance. 1 gives a step of 100 and moves 1000 instances, 100 gives a
		// step of 1 and moves them all.
		const int64_t Step = 100 / Changed;
		for (std::size_t Index = 0; Index < After.size(); Index += static_cast<std::size_t>(Step))
		{
			After[Index].AddToTranslation(FVector(0.0, 5.0, 0.0));
		}
	}
	else if (Changed < 0)
	{
		// Ids are positions in the gathered set: an entry in front shifts every later one.
		After.insert(After.begin(), FTransform(FVector(-10.0, 0.0, 0.0)));
		// Keeps After as long as Ids. Id 0 now holds -10 and id 1 holds the old position of id 0,
		// so every id sees a changed transform.
		After.pop_back();
	}
	// Four words per instance, matching the 4 passed below. The same words go into both calls, so
	// only the transforms differ.
	const std::vector<uint32> Words(static_cast<std::size_t>(Entries) * 4, 0u);
	int32 Commands = 0;
	for (auto _ : State)
	{
		State.PauseTiming();
		auto* Component = NewObject<UBFStreamedInstancedStaticMeshComponent>();
		// Fills a new component with the old state while the timer is paused, so the timed call
		// below is an update from Before to After and not a first fill.
		Component->UpdateInstancesById(Ids, Before, Before, 4, Words);
		State.ResumeTiming();
		Component->UpdateInstancesById(Ids, After, Before, 4, Words);
		State.PauseTiming();
		Commands = Component->InstanceUpdateCmdBuffer.NumCommands();
		// Each iteration leaves a component of 100,000 instances behind; marking it lets garbage
		// collection take it.
		Component->MarkAsGarbage();
		State.ResumeTiming();
	}
	State.counters["commands"] = Commands;
}
BENCHMARK(BM_UpdateInstancesById)->Arg(0)->Arg(1)->Arg(100)->Arg(-1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Labels(benchmark::State& State)
{
	FRepresentationBenchScene Scene;
	// Falls back to the controller's last mouse trace when the trace yields nothing.
	const FBFCursorContext View = Scene.Controller->TraceUnderScreenPosition(FVector2D(10.0, 10.0)).value_or(Scene.Controller->LastMouseTrace);
	std::vector<FBFRepresentationLabel> Labels;
	for (int32 Index = 0; Index < 1000; ++Index)
	{
		// The last number runs from 999 down to 993 and starts again, so about 143 labels share
		// each value.
		Labels.push_back({FTransform(FVector(Index * 3.0, 20.0, 0.0)), Index, FBFRepresentationText{"Depth 10', Width 2'", 9.0f, 0, Index % 2 == 0, 999 - Index % 7}});
	}
	for (auto _ : State)
	{
		// Restores the full list in its original order for each pass, whatever drawing did to it.
		// The copy is part of the measured time.
		Scene.Actor()->Labels = Labels;
		BFRepresentationOverlayDrawing::DrawRepresentationLabels(*Scene.Actor(), View);
	}
}
BENCHMARK(BM_Labels)->Unit(benchmark::kMillisecond);
}
BENCHMARK_MAIN();
