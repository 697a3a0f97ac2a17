// FBFTributaryLoadPiecesStage: adds to every level's load areas the roof regions that the level
// leaves uncovered on the one below, then splits the tributary areas into the load pieces of the
// floors' toppings. Game-thread stage; a run with messages ends here with a failure update.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

struct FBFGravityPipelineData;
struct FBFDeckRegionSnapshot;

namespace BF::BuildingAnalysis
{
struct FTributaryDeckRecord;
}

class FBFTributaryLoadPiecesStage : public FBFPipelineStage
{
public:
	explicit FBFTributaryLoadPiecesStage(FBFGravityPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	// The deck region as the load pieces read it: a region whose topping is panelized is flagged,
	// so its panels take pieces of their own outlines.
	[[nodiscard]] static BF::BuildingAnalysis::FTributaryDeckRecord MakeDeckRecord(const FBFDeckRegionSnapshot& Region);

	FBFGravityPipelineData* Data = nullptr;
};
