// One delivery of a page asset, from the data URL to the stored texture or mesh: the whole time
// beside the time the game thread spends on it (the call itself and the tasks it runs). The
// iteration time is the game thread's; "whole_ms" and "game_thread_share" are counters.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFImageAssetCache.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubGltfAssetGet.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "tests/Source/Brackenfold/Services/Support/TestAssets.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace
{
using FClock = std::chrono::steady_clock;

// Starts a delivery, then pumps the game thread until it is done, timing the game thread's part.
void TimeDelivery(benchmark::State& State, const std::function<void()>& Start, const std::function<bool()>& IsDone)
{
	double WholeSeconds = 0.0;
	double GameThreadSeconds = 0.0;
	for (auto _ : State)
	{
		const FClock::time_point Begin = FClock::now();
		Start();
		double OnGameThread = std::chrono::duration<double>(FClock::now() - Begin).count();
		while (!IsDone())
		{
			if (HasPendingGameThreadTasks())
			{
				const FClock::time_point PumpBegin = FClock::now();
				ProcessGameThreadTasks();
				OnGameThread += std::chrono::duration<double>(FClock::now() - PumpBegin).count();
			}
			else
			{
				std::this_thread::yield();
			}
		}
		WholeSeconds += std::chrono::duration<double>(FClock::now() - Begin).count();
		GameThreadSeconds += OnGameThread;
		State.SetIterationTime(OnGameThread);
	}
	State.counters["whole_ms"] = benchmark::Counter(WholeSeconds * 1000.0, benchmark::Counter::kAvgIterations);
	State.counters["game_thread_share"] = WholeSeconds > 0.0 ? GameThreadSeconds / WholeSeconds : 0.0;
}

struct FQueueScope
{
	std::shared_ptr<FBFLocalhubUpdateQueue> Queue = std::make_shared<FBFLocalhubUpdateQueue>();
	FQueueScope() { BFInitializedSingleton<FBFLocalhubUpdateQueue>::Initialize(Queue); }
};

void BM_ImageDelivery4096Png(benchmark::State& State)
{
	FQueueScope Scope;
	const int32 Side = 4096;
	std::vector<uint8> Pixels(static_cast<std::size_t>(Side) * Side * 4);
	for (std::size_t Index = 0; Index < Pixels.size(); ++Index)
	{
		// Noise, so that the file is of a photograph's size rather than a flat colour's.
		Pixels[Index] = static_cast<uint8>((static_cast<uint64>(Index) * 0x9E3779B97F4A7C15ull) >> 56);
	}
	const std::string Encoded = BFTestAssets::ToDataUrl("image/png", BFTestAssets::MakePng(Side, Side, Pixels));
	UBFImageAssetCache* Cache = NewObject<UBFImageAssetCache>();
	Cache->AddToRoot();
	const FGuid Asset = FGuid::NewGuid();
	int32 Loaded = 0;
	Cache->OnCachedImageLoaded.AddLambda([&Loaded](const FGuid&) { ++Loaded; });
	int32 Expected = 0;
	TimeDelivery(
		State,
		[&] {
			++Expected;
			Cache->CacheEncodedImage(Asset, Encoded);
		},
		[&] { return Loaded == Expected; });
	State.counters["encoded_MB"] = static_cast<double>(Encoded.size()) / (1024.0 * 1024.0);
	Cache->RemoveFromRoot();
}
BENCHMARK(BM_ImageDelivery4096Png)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MeshDelivery10MbGlb(benchmark::State& State)
{
	FQueueScope Scope;
	const std::string Encoded = BFTestAssets::ToDataUrl("model/gltf-binary", BFTestAssets::MakeGridGlb(527));
	UBFMeshAssetCache* Cache = NewObject<UBFMeshAssetCache>();
	Cache->AddToRoot();
	const FGuid Asset = FGuid::NewGuid();
	int32 Loaded = 0;
	UObject* Requester = NewObject<UObject>();
	Requester->AddToRoot();
	Cache->RequestMesh(Asset, FBFMeshRequestDelegate::CreateWeakLambda(Requester, [&Loaded](UStaticMesh*, const FGuid&) { ++Loaded; }), 0);
	int32 Expected = 0;
	TimeDelivery(
		State,
		[&] {
			++Expected;
			Cache->FulfillMeshAssetRequest(FBFLocalhubGltfAssetGet::Of(Asset, Encoded));
		},
		[&] { return Loaded == Expected; });
	State.counters["encoded_MB"] = static_cast<double>(Encoded.size()) / (1024.0 * 1024.0);
	Requester->RemoveFromRoot();
	Cache->RemoveFromRoot();
}
BENCHMARK(BM_MeshDelivery10MbGlb)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}

BENCHMARK_MAIN();
