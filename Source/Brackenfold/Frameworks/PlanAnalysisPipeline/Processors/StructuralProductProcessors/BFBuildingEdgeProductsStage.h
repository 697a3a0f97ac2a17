// FBFBuildingEdgeProductsStage: the products along the key plans' edges, per key-plan level group:
// in the frames mode first the linear elements the frames analysis laid out (purlins), then the
// beams, bracing and walls of the frames results; in the walls mode the walls of the non-structural
// walls results. Both put their instances into the levels' frames blocks. Worker stage.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <vector>

class FBFStructuralProductsPipelineData;

class FBFBuildingEdgeProductsStage : public FBFPipelineStage
{
public:
	// Mode 0 reads the frames results, 1 the walls results.
	FBFBuildingEdgeProductsStage(FBFStructuralProductsPipelineData* InData, uint8 InMode)
		: Data(InData)
		, Mode(InMode)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	// The linear element placements of the group's first level, on every level of the group.
	void PlaceLinearElements(const std::vector<int32>& LevelGroup);

	FBFStructuralProductsPipelineData* Data = nullptr;
	uint8 Mode = 0;
};
