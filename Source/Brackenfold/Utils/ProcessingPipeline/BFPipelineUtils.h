// BFPipelineUtils: where the analysis pipelines run, the names they share, and the notices tools
// post to them.
#pragma once

class UBFKeyPlanData;
class UBFProjectData;

namespace BFPipelineUtils
{
	// The event context in which a run writes its results into data objects.
	inline constexpr const char* IntegrationContextName = "Integrating Keyplan Analysis Pipeline";

	// bf.Debug.PipelinesOnGameThread, read at every call.
	bool ShouldRunPipelinesOnGameThread();

	// A tool that changes the key plan started or ended: posts the seed-freeze notice to the key
	// plan's spaces pipeline, then to its deck-regions pipeline (each made, after pruning, when
	// missing). Game thread.
	void NotifyKeyPlanToolStarted(UBFKeyPlanData* KeyPlan);
	void NotifyKeyPlanToolEnded(UBFKeyPlanData* KeyPlan);

	// The project was just rebuilt from the shared document: marks the structural products pipeline
	// of every building (made, after pruning, when missing). Game thread.
	void MarkProjectJustLoaded(UBFProjectData* Project);
}
