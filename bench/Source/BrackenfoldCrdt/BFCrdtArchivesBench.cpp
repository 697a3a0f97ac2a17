// The shared document's archives over the JSON benchmark's project (50 buildings of 20 levels, each
// level with a key plan of 200 polylines) and a tenth of it: a plain write into an empty document,
// a diff write of the unchanged project, and the read back. Each reports microseconds per schema
// object, the document's encoded size per second, the ratio to the JSON writer or reader of the
// same project timed in the same run, and the process's peak memory.
#include "CrdtLib/bridge/CRecords.h"
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Store.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonSerializer.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtObjectRead.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaDiffWriter.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaWriter.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"
#include "tests/Support/SchemaSampleProject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace
{
	struct FSample
	{
		std::shared_ptr<BFSchema::project> Project;
		// Schema objects in the project, the project included.
		double Objects = 0.0;
		double EncodedBytes = 0.0;
		double JsonWriteSeconds = 0.0;
		double JsonReadSeconds = 0.0;
	};

	double SecondsOf(const std::function<void()>& Work)
	{
		const auto Start = std::chrono::steady_clock::now();
		Work();
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	}

	std::unique_ptr<CrdtDoc> NewDoc()
	{
		return std::make_unique<CrdtDoc>(CrdtDoc{wefta::Doc(wefta::doc::default_options())});
	}

	void WritePlain(CrdtDoc& Doc, FBFSchemaObject& Project)
	{
		CrdtBranch* Root = crdt_doc_root_map(&Doc, "root");
		FBFCrdtTransaction Transaction(&Doc, true);
		FBFCrdtSchemaWriter::WriteInto(Root, Transaction, Project);
	}

	const FSample& SampleOf(int32 Buildings)
	{
		static std::map<int32, FSample> Samples;
		FSample& Sample = Samples[Buildings];
		if (Sample.Project)
		{
			return Sample;
		}
		Sample.Project = BFSchemaSample::MakeProject({Buildings, 20, 200, 4});
		const std::unique_ptr<CrdtDoc> Doc = NewDoc();
		WritePlain(*Doc, *Sample.Project);
		{
			// The root map is taken before the transaction opens: the library creates it in one of its own.
			CrdtBranch* Root = crdt_doc_root_map(Doc.get(), "root");
			FBFCrdtTransaction Transaction(Doc.get(), false);
			(void)BFSchema::ReadObjectFromCrdtMap(Root, Transaction);
			Sample.Objects = static_cast<double>(Transaction.GetReadObjects().size());
		}
		{
			wefta::ReadTransaction Txn = wefta::doc::begin_read(Doc->Doc);
			Sample.EncodedBytes = static_cast<double>(wefta::store::encode_state_as_update_v1(Txn.store(), wefta::StateVector()).size());
		}
		std::string Text;
		Sample.JsonWriteSeconds = SecondsOf([&] { FJsonSerializer::Serialize(BFSchema::ToJsonObject(Sample.Project), Text); });
		Sample.JsonReadSeconds = SecondsOf([&]
			{
				std::shared_ptr<FJsonObject> Json;
				FJsonSerializer::Deserialize(Text, Json);
				benchmark::DoNotOptimize(BFSchema::ReadObjectFromJson(Json).get());
			});
		return Sample;
	}

	double PeakMegabytes()
	{
		std::ifstream Status("/proc/self/status");
		std::string Line;
		while (std::getline(Status, Line))
		{
			if (Line.rfind("VmHWM:", 0) == 0)
			{
				return std::stod(Line.substr(6)) / 1024.0;
			}
		}
		return 0.0;
	}

	void Report(benchmark::State& State, const FSample& Sample, double Seconds, double JsonSeconds)
	{
		const double PerRun = Seconds / static_cast<double>(State.iterations());
		State.counters["us_per_object"] = PerRun * 1.0e6 / Sample.Objects;
		State.counters["MB_per_s"] = Sample.EncodedBytes / PerRun / 1.0e6;
		State.counters["ratio_to_json"] = PerRun / JsonSeconds;
		State.counters["objects"] = Sample.Objects;
		State.counters["peak_MB"] = PeakMegabytes();
	}

	void BM_PlainWrite(benchmark::State& State)
	{
		const FSample& Sample = SampleOf(static_cast<int32>(State.range(0)));
		double Seconds = 0.0;
		for (auto _ : State)
		{
			const std::unique_ptr<CrdtDoc> Doc = NewDoc();
			Seconds += SecondsOf([&] { WritePlain(*Doc, *Sample.Project); });
		}
		Report(State, Sample, Seconds, Sample.JsonWriteSeconds);
	}

	void BM_DiffWriteUnchanged(benchmark::State& State)
	{
		const FSample& Sample = SampleOf(static_cast<int32>(State.range(0)));
		const std::unique_ptr<CrdtDoc> Doc = NewDoc();
		WritePlain(*Doc, *Sample.Project);
		CrdtBranch* Root = crdt_doc_root_map(Doc.get(), "root");
		double Seconds = 0.0;
		for (auto _ : State)
		{
			Seconds += SecondsOf([&]
				{
					FBFCrdtTransaction Transaction(Doc.get(), true);
					FBFCrdtSchemaDiffWriter::WriteOnto(Root, Transaction, *Sample.Project);
				});
		}
		Report(State, Sample, Seconds, Sample.JsonWriteSeconds);
	}

	void BM_ReadBack(benchmark::State& State)
	{
		const FSample& Sample = SampleOf(static_cast<int32>(State.range(0)));
		const std::unique_ptr<CrdtDoc> Doc = NewDoc();
		WritePlain(*Doc, *Sample.Project);
		CrdtBranch* Root = crdt_doc_root_map(Doc.get(), "root");
		double Seconds = 0.0;
		for (auto _ : State)
		{
			Seconds += SecondsOf([&]
				{
					FBFCrdtTransaction Transaction(Doc.get(), false);
					benchmark::DoNotOptimize(BFSchema::ReadObjectFromCrdtMap(Root, Transaction).get());
				});
		}
		Report(State, Sample, Seconds, Sample.JsonReadSeconds);
	}
}

BENCHMARK(BM_PlainWrite)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DiffWriteUnchanged)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReadBack)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(2);
