// The page's pull of a controller's queue: 10^4 queued commands written as one JSON answer, as a
// burst of overlay updates would leave them.
#include "bench/Support/PerOperation.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"

#include <benchmark/benchmark.h>

namespace
{
// Times FlushCommandQueue on a queue that is refilled before each iteration. The refill runs with
// the timer paused, so the figure covers the flush and the few lines after it. The wrapper is
// reached only through a raw pointer here, so it stays rooted until the run is over.
void BM_PullOfQueuedCommands(benchmark::State& State)
{
	const int64 NumCommands = State.range(0);
	UBFBindingsControllerWrapper* Wrapper = NewObject<UBFBindingsControllerWrapper>();
	Wrapper->AddToRoot();
	Wrapper->BindName = "bflocalhubcontroller";
	auto Controller = std::make_shared<FBFLocalhubController>(Wrapper, Wrapper->BindName);
	Wrapper->Controller = Controller;
	int64 Bytes = 0;
	for (auto _ : State)
	{
		State.PauseTiming();
		for (int64 Index = 0; Index < NumCommands; ++Index)
		{
			FBFBindingCommand Command("message");
			Command.Data->SetStringField("__typename", "overlayUpdate");
			Command.Data->SetNumberField("index", static_cast<double>(Index));
			Command.Data->SetStringField("id", "0123456789ABCDEF0123456789ABCDEF");
			Controller->QueueCommand(Command);
		}
		State.ResumeTiming();
		const FBFBindingCallbackResponse Answer = Controller->FlushCommandQueue();
		Bytes += static_cast<int64>(Answer.Object.size());
		benchmark::DoNotOptimize(Answer.Object.data());
	}
	// Bytes is the sum over the iterations, which is what the library divides by the total time;
	// the size of one answer would understate the rate.
	State.SetBytesProcessed(Bytes);
	State.counters["PerCommand"] = PerOperation(State, static_cast<double>(NumCommands));
	Wrapper->RemoveFromRoot();
}
BENCHMARK(BM_PullOfQueuedCommands)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
