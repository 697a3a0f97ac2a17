#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFSimplifiedPlan.h"

#include "Source/Brackenfold/Utils/BFAssertionReport.h"

void FBFSimplifiedPlan::Clear()
{
	Vertices.Empty();
	NodeToVertex.Empty();
	SplitVertexPositions.Empty();
	Positions.clear();
	PositionGrid.Clear();
	SplitVertexOrder.clear();
	SplitVertexGrid.Clear();
}

void FBFSimplifiedPlan::MergeNode(const FGuid& NodeId, const TMap<FGuid, FVector2D>& NodePositions)
{
	const FVector2D* Position = NodePositions.Find(NodeId);
	if (Position == nullptr)
	{
		BF::ReportFailedAssertion(ESentryLevel::Error, __FILE__, __LINE__, "A merged node has no plan position");
		return;
	}
	const int32 Representative = FindRepresentative(*Position);
	if (Representative != INDEX_NONE)
	{
		const FGuid& RepresentativeId = Positions[static_cast<std::size_t>(Representative)].NodeId;
		Vertices.FindOrAdd(RepresentativeId, FBFPlanVertex(RepresentativeId)).MergedNodeIds.push_back(NodeId);
		NodeToVertex.Add(NodeId, RepresentativeId);
		return;
	}
	Vertices.FindOrAdd(NodeId, FBFPlanVertex(NodeId));
	PositionGrid.Add(*Position, static_cast<int32>(Positions.size()));
	Positions.push_back({NodeId, *Position});
}

int32 FBFSimplifiedPlan::FindRepresentative(const FVector2D& Point) const
{
	return PositionGrid.FindFirstNear(Point, [this](int32 Index) { return Positions[static_cast<std::size_t>(Index)].Position; });
}

int32 FBFSimplifiedPlan::FindRepresentativeByScan(const FVector2D& Point) const
{
	for (std::size_t Index = 0; Index < Positions.size(); ++Index)
	{
		if (FVector2D::DistSquared(Positions[Index].Position, Point) < 1.0)
		{
			return static_cast<int32>(Index);
		}
	}
	return INDEX_NONE;
}

const FGuid& FBFSimplifiedPlan::ResolveVertex(const FGuid& NodeId) const
{
	const FGuid* Vertex = NodeToVertex.Find(NodeId);
	return Vertex ? *Vertex : NodeId;
}

std::vector<FBFPlanEdge> FBFSimplifiedPlan::ListFullEdges() const
{
	// Each edge is listed at both its ends: room for half the entries moves nothing while listing.
	std::size_t Entries = 0;
	for (const auto& Entry : Vertices)
	{
		Entries += Entry.Value.Edges.size();
	}
	TSet<FBFPlanEdge> Seen;
	Seen.Reserve(static_cast<int32>(Entries / 2 + 1));
	std::vector<FBFPlanEdge> FullEdges;
	FullEdges.reserve(Entries / 2 + 1);
	for (const auto& Entry : Vertices)
	{
		for (const FBFPlanEdge& Edge : Entry.Value.Edges)
		{
			bool bKnown = false;
			Seen.Add(Edge, &bKnown);
			if (!bKnown)
			{
				FullEdges.push_back(Edge);
			}
		}
	}
	return FullEdges;
}
