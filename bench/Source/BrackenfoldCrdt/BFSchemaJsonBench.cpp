// The JSON form of a large project both ways: 50 buildings of 20 levels, each level with a key plan
// of 200 polylines. Reports the JSON text's throughput.
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonSerializer.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Support/SchemaSampleProject.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
	// Built on the first call and kept to the end of the process, so both benchmarks work on the
	// same project.
	const std::shared_ptr<BFSchema::project>& SharedProject()
	{
		static const std::shared_ptr<BFSchema::project> Project = BFSchemaSample::MakeProject();
		return Project;
	}

	// Serialized once from SharedProject, so the text being read is exactly what the write path
	// produces.
	const std::string& SharedText()
	{
		static const std::string Text = []
		{
			std::string Out;
			FJsonSerializer::Serialize(BFSchema::ToJsonObject(SharedProject()), Out);
			return Out;
		}();
		return Text;
	}

	void BM_ProjectToJsonText(benchmark::State& State)
	{
		// Fetched before the loop so that making the project stays out of the timing.
		const std::shared_ptr<BFSchema::project>& Project = SharedProject();
		int64 Bytes = 0;
		for (auto _ : State)
		{
			// A new string each pass, so its growth is part of the measured cost, as is building
			// the JSON object tree.
			std::string Text;
			FJsonSerializer::Serialize(BFSchema::ToJsonObject(Project), Text);
			Bytes += static_cast<int64>(Text.size());
			benchmark::DoNotOptimize(Text.data());
		}
		State.SetBytesProcessed(Bytes);
	}

	void BM_ProjectFromJsonText(benchmark::State& State)
	{
		const std::string& Text = SharedText();
		for (auto _ : State)
		{
			std::shared_ptr<FJsonObject> Json;
			FJsonSerializer::Deserialize(Text, Json);
			// A new report each pass keeps one read's issues from counting against the next.
			FBFSchemaReadReport Report;
			std::shared_ptr<FBFSchemaObject> Project = BFSchema::ReadObjectFromJson(Json, &Report);
			benchmark::DoNotOptimize(Project.get());
			if (!Report.IsClean())
			{
				State.SkipWithError("the project's own JSON read back with issues");
			}
		}
		// Every pass reads the same text, so the total is passes times its length: three passes
		// count it three times.
		State.SetBytesProcessed(static_cast<int64>(State.iterations()) * static_cast<int64>(Text.size()));
	}
}

// The fixed count replaces the library's own search for an iteration count.
BENCHMARK(BM_ProjectToJsonText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProjectFromJsonText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
