// FBFSpacesPipeline: works out the spaces of a key plan.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFIntegratingPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"

class FBFSpacesPipeline : public FBFIntegratingPipeline
{
public:
	static const UClass* StaticOwnerClass();
	const UClass* GetOwnerClass() const override { return StaticOwnerClass(); }

	// A tool changing the key plan started or ended: the next run's seed stage freezes or
	// releases the space seeds. Game thread; starts no run.
	void PostToolStarted() { Data.SeedFreezeQueue.Post(EBFSeedFreezeMessageKind::SpacesToolStarted); }
	void PostToolEnded() { Data.SeedFreezeQueue.Post(EBFSeedFreezeMessageKind::SpacesToolEnded); }

	FBFSpacesAnalysisData Data;

protected:
	void BuildStages() override;
};
