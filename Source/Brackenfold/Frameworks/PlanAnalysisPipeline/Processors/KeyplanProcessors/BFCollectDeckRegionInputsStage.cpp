#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectDeckRegionInputsStage.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionsAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include <cmath>
#include <vector>

namespace
{
	constexpr float DegreesToRadians = 0.017453292f;
}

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

void FBFCollectDeckRegionInputsStage::RefreshPanelization(UBFKeyPlanData* KeyPlan)
{
	for (UBFDeckRegion* Region : std::vector<TObjectPtr<UBFDeckRegion>>(KeyPlan->DeckRegions))
	{
		if (Region == nullptr)
		{
			continue;
		}
		const std::vector<float> Angles = Region->GetPanelizationOptions();
		const int32 Count = static_cast<int32>(Angles.size());
		const bool bSameOptions = Count == Region->NumPanelizationOptions;
		Region->NumPanelizationOptions = Count;
		// The index is not kept in the document, so one read back may name no option of the outline:
		// then the region picks the option nearest its direction, as for a changed outline.
		const bool bIndexNamesAnOption = Region->PanelizationIndex >= 0 && Region->PanelizationIndex < Count;
		if (bSameOptions && bIndexNamesAnOption)
		{
			const float Radians = Angles[static_cast<std::size_t>(Region->PanelizationIndex)] * DegreesToRadians;
			const double Angle = static_cast<double>(Radians);
			Region->SetPanelizationDirection(FVector2D(std::cos(Angle), -std::sin(Angle)));
		}
		else if (!bSameOptions || Count > 0)
		{
			Region->SnapPanelizationDirection();
		}
	}
}
