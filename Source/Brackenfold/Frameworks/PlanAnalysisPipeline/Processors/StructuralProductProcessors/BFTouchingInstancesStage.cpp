#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFTouchingInstancesStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"

bool FBFTouchingInstancesStage::Execute(UBFBaseDataObject*)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	// Each level touches only its own index; under bf.Debug.RunParallelForInSequence the loop runs
	// the levels in order on this thread.
	ParallelFor("ParallelFor Task", static_cast<int32>(Working.FrameLevelData.size()), 1,
		[&Working](int32 Level) { Working.FrameLevelData[static_cast<std::size_t>(Level)].ElementIndex.CollectPassingInstances(); });
	return true;
}
