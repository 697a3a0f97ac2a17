// A project of schema objects for tests and benchmarks: buildings of levels, each level with a key
// plan of closed polylines.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <memory>
#include <string>

namespace BFSchemaSample
{
	// Each count is per parent, so totals multiply: the defaults give 50 * 20 = 1,000 levels with
	// as many key plans, 200,000 polylines and 800,000 nodes. A count of zero leaves that
	// collection empty.
	struct FProjectSize
	{
		int32 Buildings = 50;
		int32 LevelsPerBuilding = 20;
		int32 PolylinesPerKeyPlan = 200;
		int32 NodesPerPolyline = 4;
	};

	inline std::shared_ptr<BFSchema::project> MakeProject(const FProjectSize& Size = FProjectSize())
	{
		using namespace BFSchema;
		auto Project = project::Create();
		for (int32 BuildingIndex = 0; BuildingIndex < Size.Buildings; ++BuildingIndex)
		{
			auto Building = building::Create();
			Building->Name = "Building " + std::to_string(BuildingIndex);
			Building->DefaultLevelHeight = 320.0f;
			for (int32 LevelIndex = 0; LevelIndex < Size.LevelsPerBuilding; ++LevelIndex)
			{
				auto KeyPlan = keyPlan::Create();
				KeyPlan->Name = "Plan " + std::to_string(LevelIndex);
				for (int32 LineIndex = 0; LineIndex < Size.PolylinesPerKeyPlan; ++LineIndex)
				{
					auto Line = polyline::Create();
					Line->Role = EPolylineRole::Space;
					// Closure is carried by the flag alone; no last node repeats the first.
					Line->bIsClosed = true;
					// Distinct within a key plan, but starting again from 0 in the next.
					Line->Priority = LineIndex;
					for (int32 NodeIndex = 0; NodeIndex < Size.NodesPerPolyline; ++NodeIndex)
					{
						auto Node = node::Create();
						Node->Coords = FVector2D(LineIndex * 100.0 + NodeIndex * 12.5, LevelIndex * 33.25 - NodeIndex);
						Line->Nodes.push_back(std::move(Node));
					}
					KeyPlan->CanvasItems.Add(std::move(Line));
				}
				auto Level = level::Create();
				Level->Name = "Level " + std::to_string(LevelIndex);
				// The level refers to its plan by id, which must be read before KeyPlan is moved
				// into the building below.
				Level->KeyPlan = FBFSchemaWeakRef(KeyPlan->Id, "keyPlan");
				Building->Levels.push_back(std::move(Level));
				Building->KeyPlans.Add(std::move(KeyPlan));
			}
			Project->BuildingDesigns.Add(std::move(Building));
		}
		return Project;
	}
}
