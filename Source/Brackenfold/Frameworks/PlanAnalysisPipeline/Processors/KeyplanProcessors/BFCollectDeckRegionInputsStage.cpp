#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectDeckRegionInputsStage.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionsAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

bool FBFCollectDeckRegionInputsStage::Execute(UBFBaseDataObject* Owner)
{
	auto* KeyPlan = Cast<UBFKeyPlanData>(Owner);
	if (KeyPlan == nullptr || KeyPlan->IsBeingDeleted())
	{
		bAborted = true;
		return true;
	}
	// Without a building envelope there are no deck regions; the existing ones stay as they are.
	const uint64 Envelope = static_cast<uint64>(EBFPolylineAttributes::DefinesBuildingEnvelope);
	if (BFSpatialGraph::GatherPoints(KeyPlan, -1, Envelope).empty())
	{
		bAborted = true;
		return true;
	}
	RefreshPanelization(KeyPlan);
	FBFKeyplanInputSet& InputSet = Data->GetBackInputSet();
	InputSet.Reset();
	BFKeyplanUtils::CollectPlanInput(KeyPlan, InputSet, static_cast<uint64>(EBFPolylineAttributes::DeckRegionPipelineInput));
	return true;
}

void FBFCollectDeckRegionInputsStage::RefreshPanelization(UBFKeyPlanData*)
{
	// The deck regions' options and directions are refreshed here once the deck-region records
	// can answer for them.
}
