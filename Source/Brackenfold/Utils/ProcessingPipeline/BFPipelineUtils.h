// BFPipelineUtils: where the analysis pipelines run.
#pragma once

namespace BFPipelineUtils
{
// bf.Debug.PipelinesOnGameThread, read at every call.
bool ShouldRunPipelinesOnGameThread();
}
