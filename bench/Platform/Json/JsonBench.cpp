// Reading and writing a generated JSON document of about 10 MB, against nlohmann-json as the
// peer. Prints MB/s for each and our speed as a multiple of the peer's.

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace
{
// Compares the project's JSON reader and writer with nlohmann-json on one generated text. Document
// builds that text once, from records made by MakeRecord, and every benchmark takes its input from
// it: the read pair parses it in the timed loop, the write pair parses it beforehand and times
// only the output. FRatioReporter keeps the seconds per iteration by benchmark name, and main
// joins each name with its "Peer" twin to print throughput and relative speed.
constexpr SIZE_T TargetBytes = 10u * 1024u * 1024u;

// Records shaped like the data-object forms: GUID text, names with non-ASCII letters,
// doubles, integers, booleans, nested points and a transform.
std::shared_ptr<FJsonObject> MakeRecord(std::mt19937_64& Random, int32 Index)
{
	// Two 64-bit numbers at 16 hex digits each make 32 characters, plus the terminating null.
	char Guid[33];
	std::snprintf(Guid, sizeof(Guid), "%016llX%016llX", static_cast<unsigned long long>(Random()),
		static_cast<unsigned long long>(Random()));
	std::uniform_real_distribution<double> Coordinate(-5000.0, 5000.0);

	auto Record = std::make_shared<FJsonObject>();
	Record->SetStringField("Guid", Guid);
	// The non-ASCII letters are spelled as UTF-8 bytes. The literal is split before the d because
	// a hex escape takes in every hex digit that follows, and d is one. The quotes around east
	// make the writer escape and the reader unescape.
	Record->SetStringField("Name", "Level " + std::to_string(Index) + " \xE2\x80\x94 S\xC3\xBC" "d \"east\"");
	// Widening the float exposes its rounding: 304.8f becomes 304.79998779296875, so most records
	// carry a number with many digits. Every 17th record, starting with the first, has 0.
	Record->SetNumberField("Elevation", static_cast<double>(304.8f) * (Index % 17));
	Record->SetNumberField("Priority", Index);
	Record->SetBoolField("bVisible", Index % 3 != 0);
	FJsonValueArrayType Points;
	for (int32 Point = 0; Point < 8; ++Point)
	{
		auto Xyz = std::make_shared<FJsonObject>();
		Xyz->SetNumberField("X", Coordinate(Random));
		Xyz->SetNumberField("Y", Coordinate(Random));
		// Rounded, so that whole-valued doubles are mixed with the long fractions of X and Y.
		Xyz->SetNumberField("Z", std::round(Coordinate(Random)));
		Points.push_back(std::make_shared<FJsonValueObject>(Xyz));
	}
	Record->SetArrayField("ControlNodes", std::move(Points));
	auto Rotation = std::make_shared<FJsonObject>();
	Rotation->SetNumberField("X", 0);
	Rotation->SetNumberField("Y", 0);
	Rotation->SetNumberField("Z", 0.70710678118654757);
	Rotation->SetNumberField("W", 0.70710678118654757);
	auto Transform = std::make_shared<FJsonObject>();
	Transform->SetObjectField("Rotation", Rotation);
	Record->SetObjectField("Transform", Transform);
	Record->SetField("Parent", std::make_shared<FJsonValueNull>());
	return Record;
}

// Built on the first call and then shared. The fixed seed keeps the size and content steady
// between runs of the same build.
const std::string& Document()
{
	static const std::string Text = [] {
		std::mt19937_64 Random(20240521);
		FJsonValueArrayType Records;
		SIZE_T Estimated = 0;
		// Each record is written once on its own just to learn its size, with one byte added for a
		// separator. The loop stops at the first record that brings the sum to the target, so the
		// text overshoots by less than one record by this estimate.
		for (int32 Index = 0; Estimated < TargetBytes; ++Index)
		{
			std::shared_ptr<FJsonObject> Record = MakeRecord(Random, Index);
			std::string One;
			FJsonWriter::WriteObject(*Record, One);
			Estimated += One.size() + 1;
			Records.push_back(std::make_shared<FJsonValueObject>(Record));
		}
		auto Root = std::make_shared<FJsonObject>();
		Root->SetStringField("schemaVersion", "1.0.0");
		Root->SetArrayField("items", std::move(Records));
		std::string Out;
		FJsonWriter::WriteObject(*Root, Out);
		return Out;
	}();
	return Text;
}

// Uses the document's size for the write benchmarks too, even if a writer's own output has another
// length, so all four rates refer to the same number of bytes.
void SetThroughput(benchmark::State& State)
{
	State.SetBytesProcessed(static_cast<int64>(State.iterations()) * static_cast<int64>(Document().size()));
}

void BM_Read(benchmark::State& State)
{
	const std::string& Text = Document();
	for (auto _ : State)
	{
		// The result lives inside the loop body, so freeing the parsed tree counts towards the
		// read time, as it does for the peer.
		TJsonReadResult<FJsonObject> Result = FJsonReader::ReadObject(Text);
		benchmark::DoNotOptimize(Result.GetValue().get());
		if (!Result)
		{
			State.SkipWithError("read failed");
		}
	}
	SetThroughput(State);
}

void BM_ReadPeer(benchmark::State& State)
{
	const std::string& Text = Document();
	for (auto _ : State)
	{
		// ordered_json keeps object members in insertion order, where the plain json type would
		// sort them by key.
		nlohmann::ordered_json Value = nlohmann::ordered_json::parse(Text);
		benchmark::DoNotOptimize(Value.size());
	}
	SetThroughput(State);
}

void BM_Write(benchmark::State& State)
{
	// Parsed outside the loop, so only writing is timed. The copied shared_ptr keeps the tree
	// alive after the temporary result is gone.
	const std::shared_ptr<FJsonObject> Root = FJsonReader::ReadObject(Document()).GetValue();
	for (auto _ : State)
	{
		std::string Out;
		FJsonWriter::WriteObject(*Root, Out);
		benchmark::DoNotOptimize(Out.data());
	}
	SetThroughput(State);
}

void BM_WritePeer(benchmark::State& State)
{
	const nlohmann::ordered_json Value = nlohmann::ordered_json::parse(Document());
	for (auto _ : State)
	{
		// A fresh string on each iteration, as in BM_Write, so both sides pay for allocating their
		// output.
		std::string Out = Value.dump();
		benchmark::DoNotOptimize(Out.data());
	}
	SetThroughput(State);
}

BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPeer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePeer)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration so that main can print the ratios.
class FRatioReporter : public benchmark::ConsoleReporter
{
public:
	void ReportRuns(const std::vector<Run>& Runs) override
	{
		for (const Run& Each : Runs)
		{
			// Skips aggregates such as mean and median, which repeated runs add, and runs without
			// iterations, which would divide by zero.
			if (Each.run_type == Run::RT_Iteration && Each.iterations > 0)
			{
				// The accumulated time is in seconds whatever unit the benchmark displays, so main
				// can divide megabytes by it directly.
				Seconds[Each.benchmark_name()] = Each.real_accumulated_time / static_cast<double>(Each.iterations);
			}
		}
		ConsoleReporter::ReportRuns(Runs);
	}

	std::map<std::string, double> Seconds;
};
} // namespace

int main(int ArgumentCount, char** Arguments)
{
	benchmark::Initialize(&ArgumentCount, Arguments);
	// Also builds the document before any benchmark starts. A megabyte is 10^6 bytes here, so the
	// target of 10485760 bytes shows as about 10.5 MB.
	std::printf("document: %.1f MB\n", static_cast<double>(Document().size()) / 1e6);
	FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	const double Megabytes = static_cast<double>(Document().size()) / 1e6;
	for (const char* Kind : {"Read", "Write"})
	{
		const std::string Ours = std::string("BM_") + Kind;
		const std::string Peer = Ours + "Peer";
		// Both times are needed; a filter that leaves out one side suppresses the line.
		if (Reporter.Seconds.count(Ours) && Reporter.Seconds.count(Peer))
		{
			const double OurSeconds = Reporter.Seconds[Ours];
			const double PeerSeconds = Reporter.Seconds[Peer];
			// Speed is the inverse of time, so the peer's seconds go on top: 0.05 s for ours
			// against 0.10 s for the peer prints 2.00x.
			std::printf("%-5s ours %7.1f MB/s, nlohmann %7.1f MB/s, ours/nlohmann speed %.2fx\n", Kind,
				Megabytes / OurSeconds, Megabytes / PeerSeconds, PeerSeconds / OurSeconds);
		}
	}
	benchmark::Shutdown();
	return 0;
}
