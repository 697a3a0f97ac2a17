#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSpaceEdgeLoopUpdater.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <algorithm>

namespace
{
	// A crossing vertex moves with the crossing segments, which the moved nodes do not show.
	bool AnySpaceOnACrossing(const FBFSpacesAnalysisData& Data)
	{
		const FBFKeyplanInputSet& InputSet = Data.GetCurrentInputSet();
		if (InputSet.IntersectingNodes.IsEmpty())
		{
			return false;
		}
		for (const FBFCalculatedSpace& Space : Data.CalculatedSpaces)
		{
			for (const std::vector<FGuid>& Perimeter : Space.Perimeters)
			{
				for (const FGuid& NodeId : Perimeter)
				{
					if (InputSet.Graph.IntersectionVertexIds.Contains(NodeId))
					{
						return true;
					}
				}
			}
		}
		return false;
	}
}

std::vector<UBFSpaceData*> FBFSpaceEdgeLoopUpdater::CollectSpacesToRefresh(const FBFSpacesAnalysisData& Data, const UBFKeyPlanData& KeyPlan)
{
	const bool bAll = AnySpaceOnACrossing(Data);
	std::vector<UBFSpaceData*> Spaces;
	for (UBFSpaceData* Space : KeyPlan.Spaces)
	{
		if (Space == nullptr)
		{
			continue;
		}
		const bool bMoved = std::any_of(Space->Nodes.begin(), Space->Nodes.end(), [&Data](const FGuid& Node) { return Data.MovedNodes.Contains(Node); });
		if (Space->Area < 0.0f || bMoved || bAll)
		{
			Spaces.push_back(Space);
		}
	}
	return Spaces;
}

bool FBFSpaceEdgeLoopUpdater::Execute(UBFBaseDataObject* Owner)
{
	const auto* KeyPlan = Cast<UBFKeyPlanData>(Owner);
	if (KeyPlan == nullptr)
	{
		return true;
	}
	for (UBFSpaceData* Space : CollectSpacesToRefresh(*Data, *KeyPlan))
	{
		const FBFCalculatedSpace* Match = nullptr;
		for (const FBFCalculatedSpace& Calculated : Data->CalculatedSpaces)
		{
			if (Calculated.GetTopologyHash() == Space->TopologyHash)
			{
				Match = &Calculated;
				break;
			}
		}
		if (Match == nullptr)
		{
			BF_REPORT_UNEXPECTED_CODE_ENTRY();
			continue;
		}
		Match->ApplyToSpace(*Space, *Data);
	}
	return true;
}
