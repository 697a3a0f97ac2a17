#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectSpaceInputsStage.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSeededKeyplanInputSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"

namespace
{
	// The source kind of the spaces pipeline's errors, apart from the frames' (1) and walls' (4).
	constexpr uint8 SpacesErrorSourceKind = 5;
}

bool FBFCollectSpaceInputsStage::Execute(UBFBaseDataObject* Owner)
{
	const auto* KeyPlan = Cast<UBFKeyPlanData>(Owner);
	const UBFBuildingData* Building = KeyPlan != nullptr ? Cast<UBFBuildingData>(KeyPlan->GetOuter()) : nullptr;
	Data->ErrorList.SetUp(SpacesErrorSourceKind, Building, KeyPlan);
	// A key plan being deleted is still collected; the run ends after this stage.
	if (KeyPlan == nullptr || KeyPlan->IsBeingDeleted())
	{
		bAborted = true;
	}
	auto& InputSet = static_cast<FBFSeededKeyplanInputSet&>(Data->GetBackInputSet());
	if (!BFKeyplanUtils::CollectSpaceInput(KeyPlan, InputSet, &Data->ErrorList))
	{
		// The change detection recomputes all three.
		Data->bTopologyChanged = false;
		Data->bIntersectionsChanged = false;
		Data->MovedNodes.Empty();
	}
	return true;
}
