// FBFColumnProductsStage: one column at each vertex of a key plan's simplified plan where a frame
// offers a column precursor, chosen among the candidates of the vertex and of the nodes that
// coincide with it by the frames' priorities, unless a gravity wall of higher priority passes
// there; made on every level of the key plan's level group. The first stage that makes instances,
// so it starts the run's instance table afresh. Worker stage.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <vector>

class FBFStructuralProductsPipelineData;

class FBFColumnProductsStage : public FBFPipelineStage
{
public:
	explicit FBFColumnProductsStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	// The columns of one level group, decided on its first level's block.
	void PlaceColumns(std::vector<int32> LevelGroup);

	FBFStructuralProductsPipelineData* Data = nullptr;
};
