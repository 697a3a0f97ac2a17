#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTakedownLinksStage.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralRoleSet.h"

using namespace BF::BuildingAnalysis;

namespace
{
constexpr int32 BeamInvalidSupports = 16;

void ReportBeamsWithoutTwoSupports(const FConnectedInstanceGraph& Nexus, FBFTakedownReport& Report)
{
	for (const FConnectedInstanceNodeRef& Node : Nexus.Nodes)
	{
		if (Node->Instance == nullptr || !BeamRoles.Contains(Node->GetRole()) || Node->GetSupportedBy().size() >= 2)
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
		const FGuid LevelId = Level < static_cast<int32>(Data->LevelIds.size()) ? Data->LevelIds[Level] : FGuid();
		Nexus.AddLevel(Level, LevelId, Data->LevelInstances[Level]);
	}
	Nexus.LinkNexusesOfAllLevels(Data->Report.Errors);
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
	if (Data->Report.bHasMessages)
	{
		Data->Report.SendFailureUpdate();
		bAborted = true;
	}
	return true;
}
