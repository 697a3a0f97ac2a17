// FBFSpacesAnalysisData: the data of a key plan's spaces pipeline.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSeededKeyplanInputSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpaceSeed.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFCalculatedSpace.h"

#include <vector>

class FBFSpacesAnalysisData : public FBFKeyplanAnalysisData
{
public:
	FBFSpacesAnalysisData()
	{
		InputSets[0] = std::make_shared<FBFSeededKeyplanInputSet>();
		InputSets[1] = std::make_shared<FBFSeededKeyplanInputSet>();
	}

	// Also empties the faces and the spaces' own sets and lists.
	void ResetData() override;

	// While set, new spaces keep the identities and types of the seeds taken when a tool started.
	bool bSeedsFrozen = false;
	// The seeds of the spaces that new spaces are matched against: taken over from the input set
	// on every run but while a tool freezes them.
	std::vector<FBFSpaceSeed> SpaceSeeds;
	// The spaces of the plan's regions, rebuilt only when the topology changed, so the space types
	// they inherited stay with them while nodes merely move.
	TSet<FBFCalculatedSpace> CalculatedSpaces;
	// What the integration creates and deletes in this run, by topology hash.
	std::vector<FBFCalculatedSpace> SpacesToCreate;
	std::vector<FBFSpaceSeed> SpacesToRemove;
};
