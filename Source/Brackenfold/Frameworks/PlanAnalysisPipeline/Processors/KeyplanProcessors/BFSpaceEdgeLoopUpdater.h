// FBFSpaceEdgeLoopUpdater: refreshes the pipeline data, area and space type of new or touched
// spaces: those not computed yet, those on a moved node, and all of them while segments cross.
// Game-thread stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <vector>

class FBFSpacesAnalysisData;
class UBFKeyPlanData;
class UBFSpaceData;

class FBFSpaceEdgeLoopUpdater : public FBFPipelineStage
{
public:
	explicit FBFSpaceEdgeLoopUpdater(FBFSpacesAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	// The key plan's spaces that need their calculated space again, in the key plan's order.
	[[nodiscard]] static std::vector<UBFSpaceData*> CollectSpacesToRefresh(const FBFSpacesAnalysisData& Data, const UBFKeyPlanData& KeyPlan);

	FBFSpacesAnalysisData* Data = nullptr;
};
