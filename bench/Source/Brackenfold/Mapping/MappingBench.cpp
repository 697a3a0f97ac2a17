// FBFCrdtMapping::WriteProject over data projects of 5 and 50 buildings of 20 levels, each level
// with a key plan of 200 polylines, and the diff write of that unchanged project into a document
// that already holds it. Each reports microseconds per data object, the document operations of the
// write (0 for the unchanged one), and the ratio to the schema JSON writer of the same project
// timed in the same run. BM_NoteWrittenProject: what a write of the whole project costs the data
// owner's list of what the document holds (its buildings, design options, placements and
// polylines).
#include "CrdtLib/bridge/CRecords.h"
#include "CrdtLib/wefta/Documents.h"

#include "Platform/Json/JsonSerializer.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFDocumentHeldIds.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaDiffWriter.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaWriter.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Support/DataSampleProject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace
{
	struct FSample
	{
		UBFProjectData* Project = nullptr;
		double Objects = 0.0;
		double JsonWriteSeconds = 0.0;
	};

	double SecondsOf(const std::function<void()>& Work)
	{
		const auto Start = std::chrono::steady_clock::now();
		Work();
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	}

	// The items the document holds: the sum of its state vector's clocks.
	double DocumentOperations(const CrdtDoc& Doc)
	{
		double Sum = 0.0;
		const wefta::StateVector Clocks = wefta::doc::state_vector(Doc.Doc);
		for (const auto& [Client, Clock] : Clocks.entries())
		{
			(void)Client;
			Sum += static_cast<double>(Clock);
		}
		return Sum;
	}

	const FSample& SampleOf(int32 Buildings)
	{
		static FBFScopedFeatureFlags Flags;
		static std::map<int32, FSample> Samples;
		FSample& Sample = Samples[Buildings];
		if (Sample.Project != nullptr)
		{
			return Sample;
		}
		Sample.Project = NewObject<UBFProjectData>();
		Sample.Project->AddToRoot();
		BFDataSample::MakeSizedProject(*Sample.Project, {Buildings, 20, 200});
		Sample.Objects = static_cast<double>(Sample.Project->NumRegisteredObjects());
		const std::shared_ptr<BFSchema::project> Written = FBFCrdtMapping::WriteProject(*Sample.Project);
		std::string Text;
		Sample.JsonWriteSeconds = SecondsOf([&] { FJsonSerializer::Serialize(BFSchema::ToJsonObject(Written), Text); });
		return Sample;
	}

	void Report(benchmark::State& State, const FSample& Sample, double Seconds, double Operations)
	{
		const double PerRun = Seconds / static_cast<double>(State.iterations());
		State.counters["us_per_object"] = PerRun * 1.0e6 / Sample.Objects;
		State.counters["ratio_to_json"] = PerRun / Sample.JsonWriteSeconds;
		State.counters["objects"] = Sample.Objects;
		State.counters["document_operations"] = Operations;
	}

	void BM_WriteProject(benchmark::State& State)
	{
		const FSample& Sample = SampleOf(static_cast<int32>(State.range(0)));
		double Seconds = 0.0;
		for (auto _ : State)
		{
			Seconds += SecondsOf([&] { benchmark::DoNotOptimize(FBFCrdtMapping::WriteProject(*Sample.Project).get()); });
		}
		Report(State, Sample, Seconds, 0.0);
	}

	void BM_WriteProjectUnchangedDiff(benchmark::State& State)
	{
		const FSample& Sample = SampleOf(static_cast<int32>(State.range(0)));
		CrdtDoc Doc{wefta::Doc(wefta::doc::default_options())};
		CrdtBranch* Root = crdt_doc_root_map(&Doc, "root");
		{
			FBFCrdtTransaction Transaction(&Doc, true);
			FBFCrdtSchemaWriter::WriteInto(Root, Transaction, *FBFCrdtMapping::WriteProject(*Sample.Project));
		}
		const double Before = DocumentOperations(Doc);
		double Seconds = 0.0;
		for (auto _ : State)
		{
			Seconds += SecondsOf([&] {
				const std::shared_ptr<BFSchema::project> Written = FBFCrdtMapping::WriteProject(*Sample.Project);
				FBFCrdtTransaction Transaction(&Doc, true);
				FBFCrdtSchemaDiffWriter::WriteOnto(Root, Transaction, *Written);
			});
		}
		Report(State, Sample, Seconds, DocumentOperations(Doc) - Before);
	}
}

namespace
{
	void BM_NoteWrittenProject(benchmark::State& State)
	{
		const FSample& Sample = SampleOf(static_cast<int32>(State.range(0)));
		const std::shared_ptr<BFSchema::project> Written = FBFCrdtMapping::WriteProject(*Sample.Project);
		double Seconds = 0.0;
		for (auto _ : State)
		{
			FBFDocumentHeldIds HeldIds;
			Seconds += SecondsOf([&] { HeldIds.NoteRecord(*Written); });
			benchmark::DoNotOptimize(HeldIds.Holds(Written->Id));
		}
		Report(State, Sample, Seconds, 0.0);
	}
}

BENCHMARK(BM_NoteWrittenProject)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WriteProject)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WriteProjectUnchangedDiff)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
