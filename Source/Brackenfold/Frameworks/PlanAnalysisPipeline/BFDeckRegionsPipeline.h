// FBFDeckRegionsPipeline: works out the deck regions of a key plan.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFIntegratingPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionsAnalysisData.h"

class FBFDeckRegionsPipeline : public FBFIntegratingPipeline
{
public:
	static const UClass* StaticOwnerClass();
	const UClass* GetOwnerClass() const override { return StaticOwnerClass(); }

	// A tool changing the key plan started or ended: the next run's seed stage freezes or
	// releases the deck-region seeds. Game thread; starts no run.
	void PostToolStarted() { Data.SeedFreezeQueue.Post(EBFSeedFreezeMessageKind::DeckRegionsToolStarted); }
	void PostToolEnded() { Data.SeedFreezeQueue.Post(EBFSeedFreezeMessageKind::DeckRegionsToolEnded); }

	FBFDeckRegionsAnalysisData Data;

protected:
	void BuildStages() override;
};
