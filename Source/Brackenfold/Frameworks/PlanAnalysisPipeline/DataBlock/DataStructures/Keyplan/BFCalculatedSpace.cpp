#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFCalculatedSpace.h"

#include "Platform/Core/Containers/Map.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Analysis/BFAnalysisHashes.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <algorithm>

namespace
{
// The vertex of a perimeter node, whose merged nodes join it. A node the plan does not know is
// reported and stands for itself alone.
const FBFPlanVertex* VertexAt(const FGuid& PerimeterNode, const FBFSimplifiedPlan& Plan)
{
	const FBFPlanVertex* Vertex = Plan.Vertices.Find(PerimeterNode);
	if (Vertex == nullptr)
	{
		BF::ReportFailedAssertion(ESentryLevel::Error, __FILE__, __LINE__, "Perimeter node ID is missing from the simplified plan");
	}
	return Vertex;
}

// The owner with most nodes among those whose every node is on the perimeter; the first of equal
// counts, in the order the owners were met. The zero GUID when there is none. Counts holds, for
// each owner met, the number of perimeter nodes at which it was met.
FGuid PickOwner(const TMap<FGuid, int32>& Counts, const FBFPlanarGraph& Graph)
{
	FGuid Best;
	int32 BestCount = 0;
	for (const auto& [Owner, Count] : Counts)
	{
		if (Count == Graph.GetOwnerVertexCount(Owner) && Count > BestCount)
		{
			Best = Owner;
			BestCount = Count;
		}
	}
	return Best;
}
}

void FBFCalculatedSpace::Calculate(const FBFKeyplanAnalysisData& Data)
{
	const FBFPlanarGraph& Graph = Data.GetCurrentInputSet().Graph;
	NodeIds.Empty();
	bCalculated = true;

	// Only a single perimeter picks an owner: each owner counts once at every perimeter node
	// (the node and the nodes merged into it) where it is met.
	const bool bPickOwner = Perimeters.size() == 1;
	TMap<FGuid, int32> Counts;
	std::vector<FGuid> Owners;
	const auto Take = [&](const FGuid& Id) {
		NodeIds.Add(Id);
		if (!bPickOwner)
		{
			return;
		}
		const FGuid Owner = Graph.GetVertexOwner(Id);
		if (Owner.IsValid() && std::find(Owners.begin(), Owners.end(), Owner) == Owners.end())
		{
			Owners.push_back(Owner);
		}
	};
	// Room for every perimeter node at once: a reserve per node would reallocate the set to its exact
	// size at each node, which costs the square of a long perimeter. Merged nodes grow it as they come.
	std::size_t PerimeterNodes = 0;
	for (const std::vector<FGuid>& Perimeter : Perimeters)
	{
		PerimeterNodes += Perimeter.size();
	}
	NodeIds.Reserve(static_cast<int32>(PerimeterNodes));
	for (const std::vector<FGuid>& Perimeter : Perimeters)
	{
		for (const FGuid& PerimeterNode : Perimeter)
		{
			const FBFPlanVertex* Vertex = VertexAt(PerimeterNode, Data.SimplifiedPlan);
			Owners.clear();
			Take(PerimeterNode);
			if (Vertex != nullptr)
			{
				for (const FGuid& Merged : Vertex->MergedNodeIds)
				{
					Take(Merged);
				}
			}
			for (const FGuid& Owner : Owners)
			{
				++Counts.FindOrAdd(Owner, 0);
			}
		}
	}

	if (bPickOwner)
	{
		const FGuid Owner = PickOwner(Counts, Graph);
		if (Owner.IsValid())
		{
			OwnerId = Owner;
		}
	}
}

uint32 FBFCalculatedSpace::GetTopologyHash() const
{
	return BF::BuildingAnalysis::HashSpaceLoops(Perimeters);
}

std::vector<std::vector<FVector2D>> FBFCalculatedSpace::GetEdgeLoopPoints(const FBFKeyplanAnalysisData& Data) const
{
	const FBFPlanarGraph& Graph = Data.GetCurrentInputSet().Graph;
	std::vector<std::vector<FVector2D>> Loops;
	Loops.reserve(Perimeters.size());
	for (const std::vector<FGuid>& Perimeter : Perimeters)
	{
		std::vector<FVector2D>& Points = Loops.emplace_back();
		Points.reserve(Perimeter.size());
		for (const FGuid& NodeId : Perimeter)
		{
			Points.push_back(Graph.GetPoint(NodeId));
		}
	}
	return Loops;
}

void FBFCalculatedSpace::ApplyToSpace(UBFSpaceData& Space, const FBFKeyplanAnalysisData& Data) const
{
	const std::vector<std::vector<FVector2D>> Points = GetEdgeLoopPoints(Data);
	Space.Area = Points.empty() ? 0.0f : BFUtils2D::CalculateAreaWithHoles(Points);

	std::vector<FBFEdgeLoop> Loops(Points.size());
	for (std::size_t Index = 0; Index < Points.size(); ++Index)
	{
		Loops[Index].Points = Points[Index];
	}
	Space.SetPipelineData(NodeIds, Loops, OwnerId);

	// The default type stands in for a space without one, so a zero key clears the type each time.
	const UBFSpaceTypeData* Current = Space.GetSpaceType();
	if (Current == nullptr || Current->GetObjectId() != SpaceTypeKey.GetId())
	{
		UBFSpaceTypeData* SpaceType = nullptr;
		if (SpaceTypeKey.GetId().IsValid())
		{
			SpaceType = Cast<UBFSpaceTypeData>(
				BFDataUtils::FindObjectByGuid(Space.GetProjectData(/*bThroughDataOwner=*/false), SpaceTypeKey.GetId(), UBFSpaceTypeData::StaticClass()));
		}
		Space.SetSpaceType(SpaceType);
	}
}

uint32 GetTypeHash(const FBFCalculatedSpace& Space)
{
	return Space.GetTopologyHash();
}
