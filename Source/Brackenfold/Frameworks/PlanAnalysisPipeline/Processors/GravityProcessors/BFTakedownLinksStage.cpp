/*
 * Builds the connected instance graph in a fixed order: the nodes of all levels, the nexus links,
 * the links within each floor, then those between levels. The support checks come last because
 * they read the finished links. Any message raised by then ends the run.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTakedownLinksStage.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralRoleSet.h"

#include <algorithm>

using namespace BF::BuildingAnalysis;

namespace
{
constexpr int32 BeamInvalidSupports = 16;

// How many of the node's supports still exist, without making a list of them.
std::size_t CountLiveSupports(const FConnectedInstanceNode& Node)
{
	// The links are weak references, so the length of SupportedBy is not enough: a beam with two
	// entries, one of them expired, counts 1 and is reported.
	return static_cast<std::size_t>(std::count_if(
		Node.SupportedBy.begin(), Node.SupportedBy.end(), [](const FConnectedInstanceNodeLink& Link) { return !Link.expired(); }));
}

void ReportBeamsWithoutTwoSupports(const FConnectedInstanceGraph& Nexus, FBFTakedownReport& Report)
{
	for (const FConnectedInstanceNodeRef& Node : Nexus.Nodes)
	{
		// Nodes without an instance are passed over, as the error needs an object to point at.
		if (Node->Instance == nullptr || !BeamRoles.Contains(Node->GetRole()) || CountLiveSupports(*Node) >= 2)
		{
			continue;
		}
		Report.RaiseErrorListMessage();
		Report.Errors.AddError(BeamInvalidSupports).AddObject(*Node->Instance);
	}
}
}

bool FBFTakedownLinksStage::Execute(UBFBaseDataObject*)
{
	FConnectedInstanceGraph& Nexus = Data->Nexus;
	const int32 NumLevels = static_cast<int32>(Data->LevelInstances.size());
	for (int32 Level = 0; Level < NumLevels; ++Level)
	{
		// With three instance lists but two ids, level 2 gets a default id instead of a read past
		// the end.
		const FGuid LevelId = Level < static_cast<int32>(Data->LevelIds.size()) ? Data->LevelIds[Level] : FGuid();
		Nexus.AddLevel(Level, LevelId, Data->LevelInstances[Level]);
	}
	Nexus.LinkNexusesOfAllLevels(Data->Report.Errors);
	// On a run that already has messages the links below are not made, so the support checks must
	// be skipped with them.
	if (!Data->Report.bHasMessages)
	{
		for (int32 Level = 0; Level < Nexus.GetNumLevels(); ++Level)
		{
			Nexus.LinkFloors(Level);
		}
		Nexus.LinkLevels();
		ReportBeamsWithoutTwoSupports(Nexus, Data->Report);
		Nexus.ReportUnsupportedNodes(Data->Report);
	}
	// Read again because the checks above can raise messages of their own.
	if (Data->Report.bHasMessages)
	{
		Data->Report.SendFailureUpdate();
		bAborted = true;
	}
	return true;
}
