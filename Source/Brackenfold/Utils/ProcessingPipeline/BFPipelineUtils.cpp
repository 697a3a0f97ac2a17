#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineUtils.h"

#include "Platform/Tasks/TaskSwitches.h"

namespace BFPipelineUtils
{
bool ShouldRunPipelinesOnGameThread()
{
	return FTaskSwitches::ArePipelinesOnGameThread();
}
}
