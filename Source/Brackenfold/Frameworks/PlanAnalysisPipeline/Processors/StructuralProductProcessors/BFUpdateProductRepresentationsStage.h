// FBFUpdateProductRepresentationsStage: the last stage of a products run (game thread). Pushes the
// building's "StructuralWall" and then "Products" representation for every placement of the
// building on the canvases of all design options, then closes the hand-over of overrides between
// runs when the run's inputs were current.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentationPlacement.h"

#include <vector>

class FBFStructuralProductsPipelineData;
class UBFBuildingData;

class FBFUpdateProductRepresentationsStage : public FBFPipelineStage
{
public:
	explicit FBFUpdateProductRepresentationsStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	// Does nothing for a stashed building while building stashes are on.
	bool Execute(UBFBaseDataObject* Owner) override;

	// The building's placements, design option by design option, in canvas order.
	[[nodiscard]] static std::vector<FBFProductRepresentationPlacement> FindPlacements(UBFBuildingData& Building);

	FBFStructuralProductsPipelineData* Data = nullptr;
};
