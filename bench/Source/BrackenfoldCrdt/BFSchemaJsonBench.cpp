// The JSON form of a large project both ways: 50 buildings of 20 levels, each level with a key plan
// of 200 polylines. Reports the JSON text's throughput.
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonSerializer.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
	constexpr int32 Buildings = 50;
	constexpr int32 LevelsPerBuilding = 20;
	constexpr int32 PolylinesPerKeyPlan = 200;
	constexpr int32 NodesPerPolyline = 4;

	std::shared_ptr<BFSchema::project> MakeProject()
	{
		using namespace BFSchema;
		auto Project = project::Create();
		for (int32 BuildingIndex = 0; BuildingIndex < Buildings; ++BuildingIndex)
		{
			auto Building = building::Create();
			Building->Name = "Building " + std::to_string(BuildingIndex);
			Building->DefaultLevelHeight = 320.0f;
			for (int32 LevelIndex = 0; LevelIndex < LevelsPerBuilding; ++LevelIndex)
			{
				auto KeyPlan = keyPlan::Create();
				KeyPlan->Name = "Plan " + std::to_string(LevelIndex);
				for (int32 LineIndex = 0; LineIndex < PolylinesPerKeyPlan; ++LineIndex)
				{
					auto Line = polyline::Create();
					Line->Role = EPolylineRole::Space;
					Line->bIsClosed = true;
					Line->Priority = LineIndex;
					for (int32 NodeIndex = 0; NodeIndex < NodesPerPolyline; ++NodeIndex)
					{
						auto Node = node::Create();
						Node->Coords = FVector2D(LineIndex * 100.0 + NodeIndex * 12.5, LevelIndex * 33.25 - NodeIndex);
						Line->Nodes.push_back(std::move(Node));
					}
					KeyPlan->CanvasItems.Add(std::move(Line));
				}
				auto Level = level::Create();
				Level->Name = "Level " + std::to_string(LevelIndex);
				Level->KeyPlan = FBFSchemaWeakRef(KeyPlan->Id, "keyPlan");
				Building->Levels.push_back(std::move(Level));
				Building->KeyPlans.Add(std::move(KeyPlan));
			}
			Project->BuildingDesigns.Add(std::move(Building));
		}
		return Project;
	}

	const std::shared_ptr<BFSchema::project>& SharedProject()
	{
		static const std::shared_ptr<BFSchema::project> Project = MakeProject();
		return Project;
	}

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
		const std::shared_ptr<BFSchema::project>& Project = SharedProject();
		int64 Bytes = 0;
		for (auto _ : State)
		{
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
			FBFSchemaReadReport Report;
			std::shared_ptr<FBFSchemaObject> Project = BFSchema::ReadObjectFromJson(Json, &Report);
			benchmark::DoNotOptimize(Project.get());
			if (!Report.IsClean())
			{
				State.SkipWithError("the project's own JSON read back with issues");
			}
		}
		State.SetBytesProcessed(static_cast<int64>(State.iterations()) * static_cast<int64>(Text.size()));
	}
}

BENCHMARK(BM_ProjectToJsonText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProjectFromJsonText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
