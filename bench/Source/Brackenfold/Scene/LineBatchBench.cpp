// The line batch at frame sizes: DrawLine at 10^5 and 5 * 10^5 lines per frame with 30 % of them
// drawn twice (nanoseconds per line, and at the end its growth from the smaller frame to the
// larger), the reallocations of the line list in a steady frame (expected 0), and the point
// component filled with 5 * 10^4 points (milliseconds).
#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Actors/BFRenderSettingsActor.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <vector>

namespace
{
struct FLineFigure
{
	FVector Start;
	FVector End;
};

// Count lines in a square that grows with their number; every tenth line in three is a repeat of
// an earlier one, so 30 % of the draws are duplicates.
std::vector<FLineFigure> FrameLines(int64_t Count)
{
	// The fixed seed gives the same lines on every call with the same Count, so repeated runs
	// measure the same work.
	std::mt19937 Random(7);
	// The side grows with Count, to 10^7 for 100 000 lines, so new lines rarely coincide by chance
	// and the repeats come from the branch below.
	std::uniform_real_distribution<double> Position(0.0, 100.0 * static_cast<double>(Count));
	std::vector<FLineFigure> Lines;
	Lines.reserve(static_cast<std::size_t>(Count));
	for (int64_t Index = 0; Index < Count; ++Index)
	{
		// Index 0 has nothing to repeat, so it draws a new line: 100 000 lines hold 29 999
		// repeats. The source may itself be a repeat, so a line can occur more than twice.
		if (Index % 10 < 3 && !Lines.empty())
		{
			Lines.push_back(Lines[static_cast<std::size_t>(Random() % Lines.size())]);
			continue;
		}
		const FVector Start(Position(Random), Position(Random), 0.0);
		Lines.push_back({Start, Start + FVector(150.0, 40.0, 10.0)});
	}
	return Lines;
}

std::map<int64_t, double>& NanosecondsPerLine()
{
	// Filled by the reporter while the benchmarks run and read by main afterwards; the key is the
	// number of lines.
	static std::map<int64_t, double> Results;
	return Results;
}

void DrawFrame(UBFLineBatchComponent* Batch, const std::vector<FLineFigure>& Lines)
{
	const FLinearColor Color(0.2f, 0.4f, 0.6f, 1.0f);
	for (const FLineFigure& Line : Lines)
	{
		// All arguments but the two ends are the same for every line, so a repeated figure is a
		// repeat in full.
		Batch->DrawLine(Line.Start, Line.End, Color, 0, 1.5f, UBFLineBatchComponent::NoPriority);
	}
}

void BM_DrawLine(benchmark::State& State)
{
	const std::vector<FLineFigure> Lines = FrameLines(State.range(0));
	UBFLineBatchComponent* Batch = NewObject<UBFLineBatchComponent>();
	// One frame is drawn and taken before the clock runs, so the loop measures a batch that has
	// already held a frame of this size.
	DrawFrame(Batch, Lines);
	(void)Batch->TakeLines();
	for (auto _ : State)
	{
		DrawFrame(Batch, Lines);
		benchmark::DoNotOptimize(Batch->TakeLines());
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
	// Rate and invert together give seconds per line: 500 000 lines in 0.05 s become 1e-7. The
	// reporter multiplies by 1e9 to get 100 ns.
	State.counters["ns_per_line"] = benchmark::Counter(static_cast<double>(State.iterations() * State.range(0)),
		benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawLine)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);

void BM_ReallocationsPerSteadyFrame(benchmark::State& State)
{
	const std::vector<FLineFigure> Lines = FrameLines(100000);
	UBFLineBatchComponent* Batch = NewObject<UBFLineBatchComponent>();
	DrawFrame(Batch, Lines);
	(void)Batch->TakeLines();
	int64_t Reallocations = 0;
	const FLinearColor Color(0.2f, 0.4f, 0.6f, 1.0f);
	for (auto _ : State)
	{
		// Read anew for each frame, so a change of capacity made by TakeLines between frames is
		// not counted, only growth while drawing.
		std::size_t Capacity = Batch->GetLines().capacity();
		// Repeats the loop of DrawFrame because the capacity has to be compared after each single
		// line.
		for (const FLineFigure& Line : Lines)
		{
			Batch->DrawLine(Line.Start, Line.End, Color, 0, 1.5f, UBFLineBatchComponent::NoPriority);
			if (Batch->GetLines().capacity() != Capacity)
			{
				++Reallocations;
				// Keeping the new capacity makes each growth count once instead of at every later
				// line.
				Capacity = Batch->GetLines().capacity();
			}
		}
		benchmark::DoNotOptimize(Batch->TakeLines());
	}
	State.counters["reallocations_per_frame"] = static_cast<double>(Reallocations) / static_cast<double>(State.iterations());
}
BENCHMARK(BM_ReallocationsPerSteadyFrame)->Unit(benchmark::kMillisecond);

void BM_FillPointComponent(benchmark::State& State)
{
	std::vector<FBFBatchedPoint> Points(static_cast<std::size_t>(State.range(0)));
	for (std::size_t Index = 0; Index < Points.size(); ++Index)
	{
		Points[Index].X = static_cast<float>(Index);
		Points[Index].Size = 4000;
		Points[Index].Color = 0xFF8000FFu;
		// Ids start at 1, so no point carries 0.
		Points[Index].Id = static_cast<uint32>(Index + 1);
	}
	UInstancedStaticMeshComponent* Component = NewObject<UInstancedStaticMeshComponent>();
	// Set once ahead of the first fill and outside the measured time.
	Component->SetNumCustomDataFloats(ABFRenderSettingsActor::NumPointCustomDataFloats);
	for (auto _ : State)
	{
		// The same component is filled in every pass, so only the first pass meets a new one.
		ABFRenderSettingsActor::FillPointComponent(Component, Points);
		benchmark::DoNotOptimize(Component->GetInstanceCount());
	}
}
BENCHMARK(BM_FillPointComponent)->Arg(50000)->Unit(benchmark::kMillisecond);

class FGrowthReporter : public benchmark::ConsoleReporter
{
public:
	// Prints the runs as usual through the base class, then keeps the time per line of the
	// BM_DrawLine runs for the summary in main.
	void ReportRuns(const std::vector<Run>& Runs) override
	{
		ConsoleReporter::ReportRuns(Runs);
		for (const Run& Result : Runs)
		{
			const auto It = Result.counters.find("ns_per_line");
			// Searching backwards from position 0 can match only at the start of the name, which
			// makes this a prefix test.
			if (It != Result.counters.end() && Result.benchmark_name().rfind("BM_DrawLine/", 0) == 0)
			{
				// The prefix is 12 characters long, so "BM_DrawLine/500000" leaves "500000" as the
				// key.
				NanosecondsPerLine()[std::stoll(Result.benchmark_name().substr(12))] = It->second.value * 1e9;
			}
		}
	}
};
}

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	FGrowthReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	const std::map<int64_t, double>& Results = NanosecondsPerLine();
	// A filter on the command line can leave out either size; at() would throw for a missing one.
	// From 60 ns to 75 ns the growth is 1.25, and 1 means that the cost per line does not depend
	// on the frame size.
	if (Results.count(100000) != 0 && Results.count(500000) != 0)
	{
		std::printf("DrawLine: %.1f ns per line at 10^5, %.1f at 5*10^5, growth %.2f\n", Results.at(100000), Results.at(500000),
			Results.at(500000) / Results.at(100000));
	}
	benchmark::Shutdown();
	return 0;
}
