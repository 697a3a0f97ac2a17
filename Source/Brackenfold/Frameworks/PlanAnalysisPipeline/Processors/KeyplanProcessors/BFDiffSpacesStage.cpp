#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFDiffSpacesStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

bool FBFDiffSpacesStage::Execute(UBFBaseDataObject*)
{
	Data->SpacesToCreate.clear();
	Data->SpacesToRemove.clear();
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	const auto& Seeds = static_cast<const FBFSeededKeyplanInputSet&>(Data->GetCurrentInputSet()).CollectedSpaceSeeds;
	TSet<uint32> Existing;
	for (const FBFSpaceSeed& Seed : Seeds)
	{
		Existing.Add(Seed.TopologyHash);
	}
	TSet<uint32> Calculated;
	for (const FBFCalculatedSpace& Space : Data->CalculatedSpaces)
	{
		const uint32 Hash = Space.GetTopologyHash();
		// Spaces are known by this hash alone (documents and peers keep it): two spaces sharing it
		// become one space object.
		if (Calculated.Contains(Hash))
		{
			BF_REPORT_FAILED_ASSERTION("Two calculated spaces of a key plan share the topology hash %u", Hash);
		}
		Calculated.Add(Hash);
		if (!Existing.Contains(Hash))
		{
			Data->SpacesToCreate.push_back(Space);
		}
	}
	for (const FBFSpaceSeed& Seed : Seeds)
	{
		if (!Calculated.Contains(Seed.TopologyHash))
		{
			Data->SpacesToRemove.push_back(Seed);
		}
	}
	return true;
}
