// A products pipeline's data set up by hand for N levels, as the first stage would leave it, so that
// the later stages and the identity rules can be run without a building.
#pragma once

#include "PrecursorFigures.h"

#include "Platform/Tasks/Async.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"

#include <memory>
#include <vector>

namespace StructureTest
{
	// Levels numbered from 900 on; one group per listed group.
	inline std::unique_ptr<FBFStructuralProductsPipelineData> MakeProductsData(int32 NumLevels, std::vector<std::vector<int32>> Groups = {})
	{
		auto Data = std::make_unique<FBFStructuralProductsPipelineData>();
		Data->ResetWorkingData(NumLevels);
		// The old record is freed by a background task; one still queued when the test process ends
		// would be reported as a leak.
		WaitForBackgroundTasks();
		FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
		for (int32 Level = 0; Level < NumLevels; ++Level)
		{
			Working.LevelIds.push_back(Id(900 + static_cast<uint32>(Level)));
		}
		Working.KeyPlanLevelGroups = std::move(Groups);
		return Data;
	}

	// An instance as a stage builds it before finalising it.
	inline FBFProductInstance Described(uint32 Owner, uint32 Product, EBFStructuralRole Role, int32 PrecursorIndex)
	{
		FBFProductInstance Instance;
		Instance.OwnerId = Id(Owner);
		Instance.ProductId = Id(Product);
		Instance.Role = Role;
		Instance.PrecursorIndex = PrecursorIndex;
		return Instance;
	}
}
