/*
 * Rebuilds the two product representations of one building through the representation pusher, both
 * from a single placement list gathered beforehand. The owner is cast to a building; when it is
 * something else, the pusher still runs twice, with an empty list. After the pushes, the overrides
 * kept for the hand-over are emptied and the flag that marks the results as current is cleared.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFUpdateProductRepresentationsStage.h"

#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentationPusher.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

bool FBFUpdateProductRepresentationsStage::Execute(UBFBaseDataObject* Owner)
{
	UBFBuildingData* Building = Cast<UBFBuildingData>(Owner);
	// A stashed building returns before the pushes, so the stored overrides and the current flag
	// keep their values for a later run.
	if (Building != nullptr && FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::BuildingStash) && Building->IsStashed())
	{
		return true;
	}
	const std::vector<FBFProductRepresentationPlacement> Placements =
		Building != nullptr ? FindPlacements(*Building) : std::vector<FBFProductRepresentationPlacement>{};
	IBFProductRepresentationPusher& Pusher = IBFProductRepresentationPusher::Get();
	Pusher.RebuildStructuralWallRepresentation(*this, Placements);
	Pusher.RebuildProductsRepresentation(*this, Placements);
	if (Data != nullptr && Data->bResultsCurrent)
	{
		// The size is read before the map is emptied and passed on as the expected size, so
		// refilling it with as many entries need not allocate again.
		const int32 Held = Data->PreviousOverrides.Num();
		Data->PreviousOverrides.Empty(Held);
		Data->bResultsCurrent = false;
	}
	return true;
}

std::vector<FBFProductRepresentationPlacement> FBFUpdateProductRepresentationsStage::FindPlacements(UBFBuildingData& Building)
{
	std::vector<FBFProductRepresentationPlacement> Placements;
	UBFProjectData* Project = Building.GetProjectData(/*bThroughDataOwner=*/false);
	if (Project == nullptr)
	{
		return Placements;
	}
	for (UBFTopLevelDesignOptionData* Option : Project->GetDesignOptions())
	{
		if (Option == nullptr || Option->Canvas == nullptr)
		{
			continue;
		}
		for (UBFBuildingPlacementData* Placement : Option->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>())
		{
			if (Placement->BuildingDesign.Get() == &Building)
			{
				Placements.push_back(FBFProductRepresentationPlacement{Placement, BFSpatialGraph::Build(Placement)});
			}
		}
	}
	return Placements;
}
