/*
 * Picks the key plan's spaces that need a refresh, indexes the calculated spaces by topology hash
 * and applies the matching one to each picked space. The picking only reads, and when it finds
 * nothing the index is not built. The index holds pointers into the run's calculated spaces, so
 * that set must stay unchanged while the loop runs.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSpaceEdgeLoopUpdater.h"

#include "Platform/Core/Containers/Map.h"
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
					// One perimeter node on a crossing settles the answer for the whole plan, as
					// the caller then refreshes every space.
					if (InputSet.Graph.IntersectionVertexIds.Contains(NodeId))
					{
						return true;
					}
				}
			}
		}
		return false;
	}

	// The calculated spaces by topology hash, in set order. A space whose hash several of them share
	// takes the one with its own node set; without one, the first, as the hash alone would.
	class FCalculatedByHash
	{
	public:
		explicit FCalculatedByHash(const TSet<FBFCalculatedSpace>& Spaces)
		{
			First.Reserve(Spaces.Num());
			for (const FBFCalculatedSpace& Space : Spaces)
			{
				const uint32 Hash = Space.GetTopologyHash();
				if (const FBFCalculatedSpace** Earlier = First.Find(Hash))
				{
					// First keeps the earliest space of a hash, and Shared gets a group only from
					// the second one on. Three spaces with hash 7 leave the first in First and all
					// three, in set order, in Shared.
					std::vector<const FBFCalculatedSpace*>& Group = Shared.FindOrAdd(Hash);
					if (Group.empty())
					{
						Group.push_back(*Earlier);
					}
					Group.push_back(&Space);
					continue;
				}
				First.Add(Hash, &Space);
			}
		}

		[[nodiscard]] const FBFCalculatedSpace* Find(const UBFSpaceData& Space) const
		{
			const FBFCalculatedSpace* const* Found = First.Find(Space.TopologyHash);
			if (Found == nullptr)
			{
				return nullptr;
			}
			// Most hashes have no group, so node sets are compared only where the hash alone is
			// ambiguous.
			if (const std::vector<const FBFCalculatedSpace*>* Group = Shared.Find(Space.TopologyHash))
			{
				const auto Own = std::find_if(Group->begin(), Group->end(), [&Space](const FBFCalculatedSpace* Candidate) { return HasNodeSet(*Candidate, Space.Nodes); });
				if (Own != Group->end())
				{
					return *Own;
				}
			}
			return *Found;
		}

	private:
		static bool HasNodeSet(const FBFCalculatedSpace& Candidate, const std::vector<FGuid>& Nodes)
		{
			// Equal counts make this one-way containment test an equality test, provided Nodes
			// repeats no id; the order of the nodes does not matter.
			return Candidate.NodeIds.Num() == static_cast<int32>(Nodes.size())
				&& std::all_of(Nodes.begin(), Nodes.end(), [&Candidate](const FGuid& Node) { return Candidate.NodeIds.Contains(Node); });
		}

		TMap<uint32, const FBFCalculatedSpace*> First;
		TMap<uint32, std::vector<const FBFCalculatedSpace*>> Shared;
	};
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
		// A negative area marks a space that has not been computed yet.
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
	const std::vector<UBFSpaceData*> Spaces = CollectSpacesToRefresh(*Data, *KeyPlan);
	if (Spaces.empty())
	{
		return true;
	}
	const FCalculatedByHash Calculated(Data->CalculatedSpaces);
	for (UBFSpaceData* Space : Spaces)
	{
		const FBFCalculatedSpace* Match = Calculated.Find(*Space);
		if (Match == nullptr)
		{
			BF_REPORT_UNEXPECTED_CODE_ENTRY();
			// A space without a match is reported and keeps its present values, and the remaining
			// spaces are still refreshed.
			continue;
		}
		Match->ApplyToSpace(*Space, *Data);
	}
	return true;
}
