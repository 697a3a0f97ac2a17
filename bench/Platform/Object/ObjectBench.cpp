// Collection and duplication costs. Each run reports the time per object ("PerObject", seconds per
// object), which should stay flat from 10^5 to 10^6 objects if both scale linearly.
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Reflection/Registration.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
	class UBenchNode : public UObject
	{
		DECLARE_CLASS(UBenchNode, UObject)

		int32 Value = 0;
		TObjectPtr<UBenchNode> Next;
		std::vector<TObjectPtr<UBenchNode>> Children;
	};

	IMPLEMENT_CLASS(UBenchNode, "/Script/Bench")
	{
		Class.Property("Value", &ThisClass::Value);
		Class.Property("Next", &ThisClass::Next);
		Class.Property("Children", &ThisClass::Children);
	}

	void ReleaseAll(UBenchNode* Root)
	{
		Root->RemoveFromRoot();
		Root->MarkAsGarbage();
		CollectGarbage();
	}

	// N live objects hanging off one rooted object, each pointing at its neighbour; every tenth
	// object is marked as garbage, so collection clears those references and destroys a tenth.
	void BM_CollectGarbage(benchmark::State& State)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		UPackage* Package = CreatePackage("/Bench/Collect");
		for (auto _ : State)
		{
			State.PauseTiming();
			UBenchNode* Root = NewObject<UBenchNode>(Package);
			Root->AddToRoot();
			Root->Children.reserve(static_cast<std::size_t>(Count));
			UBenchNode* Previous = nullptr;
			for (int32 Index = 0; Index < Count; ++Index)
			{
				UBenchNode* Node = NewObject<UBenchNode>(Package);
				Node->Next = Previous;
				Root->Children.push_back(Node);
				Previous = Node;
			}
			for (int32 Index = 0; Index < Count; Index += 10)
			{
				Root->Children[static_cast<std::size_t>(Index)]->MarkAsGarbage();
			}
			State.ResumeTiming();

			const FGarbageCollectionStats Stats = CollectGarbage();
			benchmark::DoNotOptimize(Stats);

			State.PauseTiming();
			ReleaseAll(Root);
			State.ResumeTiming();
		}
		State.counters["PerObject"] = benchmark::Counter(static_cast<double>(Count),
			benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	}

	// A tree of N objects (ten children per node, each child an inner of its parent) with references
	// between siblings, copied whole.
	void BM_DuplicateObject(benchmark::State& State)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		UPackage* Package = CreatePackage("/Bench/Duplicate");
		UBenchNode* Root = NewObject<UBenchNode>(Package, "Tree");
		Root->AddToRoot();
		std::vector<UBenchNode*> Nodes{Root};
		for (std::size_t Parent = 0; static_cast<int32>(Nodes.size()) < Count; ++Parent)
		{
			for (int32 Child = 0; Child < 10 && static_cast<int32>(Nodes.size()) < Count; ++Child)
			{
				UBenchNode* Node = NewObject<UBenchNode>(Nodes[Parent]);
				Node->Value = static_cast<int32>(Nodes.size());
				Node->Next = Nodes.back();
				Nodes[Parent]->Children.push_back(Node);
				Nodes.push_back(Node);
			}
		}
		UPackage* Target = CreatePackage("/Bench/DuplicateTarget");
		for (auto _ : State)
		{
			UBenchNode* Copy = DuplicateObject(Root, Target);
			benchmark::DoNotOptimize(Copy);

			State.PauseTiming();
			Copy->MarkAsGarbage();
			CollectGarbage();
			State.ResumeTiming();
		}
		State.counters["PerObject"] = benchmark::Counter(static_cast<double>(Count),
			benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
		ReleaseAll(Root);
	}
}

BENCHMARK(BM_CollectGarbage)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DuplicateObject)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
