// FBFBuildingAreaStage: the deck-boundary polyline of each key plan of a building, following the
// union of its outline with the outlines of the key plans of the levels directly above it, and the
// building's footprint area, the area of the union of all outlines in use. Every key plan is brought
// up to date in one run. Game-thread stage of the building-area pipeline, which has no data set.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <vector>

class UBFBuildingData;
class UBFKeyPlanData;

class FBFBuildingAreaStage : public FBFPipelineStage
{
public:
	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	// Gives each key plan of the map one closed deck-boundary polyline on its points, reusing the
	// first existing one and its nodes, inside one batch of the building's change broker.
	static void UpdateDeckBoundaryPolylines(const TMap<UBFKeyPlanData*, std::vector<FVector2D>>& Outlines, UBFBuildingData& Building);
};
