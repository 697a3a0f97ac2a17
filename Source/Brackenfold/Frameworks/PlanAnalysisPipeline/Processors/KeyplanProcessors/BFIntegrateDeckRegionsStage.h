// FBFIntegrateDeckRegionsStage: creates, updates or deletes the key plan's deck-region data objects
// from the computed deck regions. A region object takes the first record filed under its id; the
// other records become new regions, those filed under a region's id with its settings. Regions with
// no record go. Game-thread stage, inside the integration context.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"
#include "Source/Brackenfold/Data/Structures/BFEdgeLoop.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

#include <vector>

class FBFDeckRegionsAnalysisData;
class UBFDeckRegion;

class FBFIntegrateDeckRegionsStage : public FBFPipelineStage
{
public:
	explicit FBFIntegrateDeckRegionsStage(FBFDeckRegionsAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	// True when the stored region must be rewritten: other loops (whatever point each loop starts
	// at), a direction more than 0.001 degrees off, or another assembly.
	static bool DeckRegionDiffers(const std::vector<FBFEdgeLoop>& EdgeLoops, const FVector2D& PanelizationDirection,
		const FBFProductAssembly& Assembly, const UBFDeckRegion& Stored);

	FBFDeckRegionsAnalysisData* Data = nullptr;
};
