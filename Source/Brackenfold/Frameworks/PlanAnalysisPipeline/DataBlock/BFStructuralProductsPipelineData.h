// FBFStructuralProductsPipelineData: the data shared by the stages of a building's structural
// products pipeline, living as long as the pipeline: the building's identity, the errors, what one
// run hands to the next, and the current run's working data.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Tasks/CriticalSection.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceOverrideProperties.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFLevelDebugGeometry.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsWorkingData.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <memory>
#include <vector>

class FBFStructuralProductsPipelineData
{
public:
	FBFStructuralProductsPipelineData();
	FBFStructuralProductsPipelineData(const FBFStructuralProductsPipelineData&) = delete;
	FBFStructuralProductsPipelineData& operator=(const FBFStructuralProductsPipelineData&) = delete;
	~FBFStructuralProductsPipelineData();

	// Valid until the next ResetWorkingData.
	[[nodiscard]] FBFStructuralProductsWorkingData* GetWorkingData() const { return WorkingData.get(); }
	// A fresh working data record for the levels, and no errors. The old record is freed on a
	// worker, so a large one never holds up the game thread. The run's first stage only.
	void ResetWorkingData(int32 LevelCount);

	FGuid BuildingId;
	float MinimumDoubleBeamDistance = 0.0f;
	// Whether the wall joints stage records debug geometry; only with the wall joints draw mode.
	bool bDrawDebugGeometry = false;
	std::vector<FBFLevelDebugGeometry> LevelDebugGeometry;
	// Guards bProjectJustLoaded, which the game thread sets while a worker stage may read it, and
	// LostOverrides while the merge fills it.
	FCriticalSection Lock;
	// The project was just rebuilt from the shared document: the next merge whose inputs are
	// current looks for overrides the loaded file carried and the new results lost.
	bool bProjectJustLoaded = false;
	// The overrides the levels' calculated plans held when runs began, by instance id; kept from
	// run to run until a run with current inputs ends.
	TMap<FGuid, FBFProductInstanceOverrideProperties> PreviousOverrides;
	TSet<FGuid> LostOverrides;
	// Every level's frames and walls results belonged to their newest run when they were copied.
	bool bResultsCurrent = false;
	FBFPipelineErrorList Errors;
	TMap<FGuid, TSet<FGuid>> PreviousConnectedInstances;
	// Never null.
	std::unique_ptr<FBFStructuralProductsWorkingData> WorkingData;
};
