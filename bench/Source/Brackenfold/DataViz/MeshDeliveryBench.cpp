// A mesh delivered again to a data-visualisation actor that already shows it (nanoseconds per
// delivery, at 10^2 and 10^4 triangles: it must not grow with the mesh), and for contrast two
// meshes delivered in turn, each copied into the mesh component.
#include "Platform/Geometry/DynamicMesh3.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Actors/DataViz/BFMeasureOverlayActor.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCacheResult.h"
#include "bench/Support/PerOperation.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
	// A strip of the number of triangles.
	std::shared_ptr<FBFMeshCacheResult> StripResult(int64_t Triangles)
	{
		auto Result = std::make_shared<FBFMeshCacheResult>();
		Result->Mesh = std::make_shared<FDynamicMesh3>();
		for (int64_t Index = 0; Index < Triangles / 2 + 1; ++Index)
		{
			Result->Mesh->AppendVertex(FVector(static_cast<double>(Index), 0.0, 0.0));
			Result->Mesh->AppendVertex(FVector(static_cast<double>(Index), 1.0, 0.0));
		}
		for (int32 Index = 0; Index + 3 < Result->Mesh->VertexCount(); Index += 2)
		{
			Result->Mesh->AppendTriangle(FIndex3i(Index, Index + 1, Index + 2));
			Result->Mesh->AppendTriangle(FIndex3i(Index + 1, Index + 3, Index + 2));
		}
		Result->bIsReady = true;
		return Result;
	}

	ABFMeasureOverlayActor* MakeActor()
	{
		ABFMeasureOverlayActor* Actor = NewObject<ABFMeasureOverlayActor>();
		Actor->AddToRoot();
		return Actor;
	}

	void BM_RepeatedDeliveryOfTheAppliedMesh(benchmark::State& State)
	{
		ABFMeasureOverlayActor* Actor = MakeActor();
		const std::shared_ptr<FBFMeshCacheResult> Result = StripResult(State.range(0));
		Actor->ReceiveMesh(Result);
		for (auto _ : State)
		{
			Actor->ReceiveMesh(Result);
		}
		State.counters["ns"] = PerOperation(State);
		Actor->RemoveFromRoot();
	}
	BENCHMARK(BM_RepeatedDeliveryOfTheAppliedMesh)->Arg(100)->Arg(10000);

	void BM_DeliveryOfAnotherMesh(benchmark::State& State)
	{
		ABFMeasureOverlayActor* Actor = MakeActor();
		const std::shared_ptr<FBFMeshCacheResult> Results[] = {StripResult(State.range(0)), StripResult(State.range(0))};
		size_t Next = 0;
		for (auto _ : State)
		{
			Actor->ReceiveMesh(Results[Next]);
			Next = 1 - Next;
		}
		State.counters["ns"] = PerOperation(State);
		Actor->RemoveFromRoot();
	}
	BENCHMARK(BM_DeliveryOfAnotherMesh)->Arg(100)->Arg(10000);
}

BENCHMARK_MAIN();
