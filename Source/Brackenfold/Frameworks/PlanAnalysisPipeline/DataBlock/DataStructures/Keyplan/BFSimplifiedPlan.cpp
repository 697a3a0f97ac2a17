#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFSimplifiedPlan.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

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

namespace
{
	// Lists longer than this are searched through a map of their edges' first places.
	constexpr std::size_t LongEdgeList = 32;

	// The first place of each edge in a long list.
	using FFirstPlaces = TMap<FBFPlanEdge, int32>;

	FFirstPlaces MakeFirstPlaces(const std::vector<FBFPlanEdge>& Edges)
	{
		FFirstPlaces Places;
		Places.Reserve(static_cast<int32>(Edges.size()));
		for (std::size_t Index = 0; Index < Edges.size(); ++Index)
		{
			Places.FindOrAdd(Edges[Index], static_cast<int32>(Index));
		}
		return Places;
	}

	// The first place of an edge equal to Edge in the list, or INDEX_NONE.
	int32 FirstPlace(const std::vector<FBFPlanEdge>& Edges, const FFirstPlaces* Places, const FBFPlanEdge& Edge)
	{
		if (Places != nullptr)
		{
			const int32* Place = Places->Find(Edge);
			return Place != nullptr ? *Place : INDEX_NONE;
		}
		const auto Found = std::find(Edges.begin(), Edges.end(), Edge);
		return Found == Edges.end() ? INDEX_NONE : static_cast<int32>(Found - Edges.begin());
	}
}

namespace
{
	// The places of ListFullEdges: each listed entry's full edge is its rank among the listed ones;
	// any other entry takes the full edge of the entry that lists its edge (a duplicate's first place,
	// which may in turn be listed at the earlier far end). The leaving slot then follows from the
	// full edge's orientation at the entry's vertex.
	void WritePlaces(const std::vector<const TPair<FGuid, FBFPlanVertex>*>& Entries, const std::vector<std::size_t>& Starts,
		const std::vector<uint8>& Listed, const std::vector<int32>& Owners, const std::vector<FBFPlanEdge>& FullEdges, FBFFullEdgePlaces& Out)
	{
		std::vector<int32> Ranks(Listed.size(), INDEX_NONE);
		int32 Rank = 0;
		for (std::size_t Place = 0; Place < Listed.size(); ++Place)
		{
			if (Listed[Place] != 0)
			{
				Ranks[Place] = Rank++;
			}
		}
		Out.LeavingSlots.assign(Listed.size(), INDEX_NONE);
		ParallelFor("ParallelFor Task", static_cast<int32>(Entries.size()), 256, [&](int32 Index) {
			const std::size_t Here = static_cast<std::size_t>(Index);
			const FGuid& Id = Entries[Here]->Key;
			for (std::size_t Place = Starts[Here]; Place < Starts[Here + 1]; ++Place)
			{
				std::size_t Owner = Place;
				while (Listed[Owner] == 0)
				{
					Owner = static_cast<std::size_t>(Owners[Owner]);
				}
				const int32 FullEdge = Ranks[Owner];
				Out.LeavingSlots[Place] = 2 * FullEdge + (FullEdges[static_cast<std::size_t>(FullEdge)].VertexA == Id ? 0 : 1);
			}
		});
		Out.Vertices.reserve(Entries.size());
		Out.Starts.reserve(Entries.size());
		for (std::size_t Entry = 0; Entry < Entries.size(); ++Entry)
		{
			Out.Vertices.push_back(&Entries[Entry]->Value);
			Out.Starts.push_back(static_cast<int32>(Starts[Entry]));
		}
	}
}

std::vector<FBFPlanEdge> FBFSimplifiedPlan::ListFullEdges(FBFFullEdgePlaces* OutPlaces) const
{
	if (OutPlaces != nullptr)
	{
		*OutPlaces = FBFFullEdgePlaces();
	}
	// The vertices in the map's order, and where each one's edges start in one flat list.
	// The map keeps its pairs in one block in slot order, so their addresses rise in that order.
	std::vector<const TPair<FGuid, FBFPlanVertex>*> Entries;
	std::vector<std::size_t> Starts;
	Entries.reserve(static_cast<std::size_t>(Vertices.Num()));
	Starts.reserve(static_cast<std::size_t>(Vertices.Num()) + 1);
	std::size_t Total = 0;
	for (const auto& Entry : Vertices)
	{
		Entries.push_back(&Entry);
		Starts.push_back(Total);
		Total += Entry.Value.Edges.size();
	}
	Starts.push_back(Total);
	std::vector<std::unique_ptr<FFirstPlaces>> Places(Entries.size());
	ParallelFor("ParallelFor Task", static_cast<int32>(Entries.size()), 256, [&](int32 Index) {
		const std::vector<FBFPlanEdge>& Edges = Entries[static_cast<std::size_t>(Index)]->Value.Edges;
		if (Edges.size() > LongEdgeList)
		{
			Places[static_cast<std::size_t>(Index)] = std::make_unique<FFirstPlaces>(MakeFirstPlaces(Edges));
		}
	});
	// An edge is met first at the earlier of its two ends; met again at its own vertex only when
	// that lists it twice. That holds when every edge touches the vertex that lists it, as built
	// plans' edges do; for other plans the edges are walked in order through a set of those seen.
	std::vector<uint8> Listed(Total, 0);
	// With places asked for, the flat place of the entry that lists each entry's edge.
	std::vector<int32> Owners(OutPlaces != nullptr ? Total : 0);
	std::atomic<bool> bAllTouch = true;
	ParallelFor("ParallelFor Task", static_cast<int32>(Entries.size()), 256, [&](int32 Index) {
		const std::size_t Here = static_cast<std::size_t>(Index);
		const FGuid& Id = Entries[Here]->Key;
		const std::vector<FBFPlanEdge>& Edges = Entries[Here]->Value.Edges;
		for (std::size_t Place = 0; Place < Edges.size(); ++Place)
		{
			const FBFPlanEdge& Edge = Edges[Place];
			if (!Edge.Touches(Id))
			{
				bAllTouch = false;
				return;
			}
			const int32 First = FirstPlace(Edges, Places[Here].get(), Edge);
			if (First != static_cast<int32>(Place))
			{
				if (!Owners.empty())
				{
					Owners[Starts[Here] + Place] = static_cast<int32>(Starts[Here]) + First;
				}
				continue;
			}
			const FGuid& FarEnd = Edge.VertexA == Id ? Edge.VertexB : Edge.VertexA;
			const FBFPlanVertex* Far = FarEnd == Id ? nullptr : Vertices.Find(FarEnd);
			const auto Earlier = [](const TPair<FGuid, FBFPlanVertex>* Entry, const FBFPlanVertex* Vertex) {
				return std::less<const FBFPlanVertex*>()(&Entry->Value, Vertex);
			};
			if (Far != nullptr && std::less<const FBFPlanVertex*>()(Far, &Entries[Here]->Value))
			{
				const std::size_t There = static_cast<std::size_t>(std::lower_bound(Entries.begin(), Entries.end(), Far, Earlier) - Entries.begin());
				const int32 ThereFirst = FirstPlace(Entries[There]->Value.Edges, Places[There].get(), Edge);
				if (ThereFirst != INDEX_NONE)
				{
					if (!Owners.empty())
					{
						Owners[Starts[Here] + Place] = static_cast<int32>(Starts[There]) + ThereFirst;
					}
					continue;
				}
			}
			Listed[Starts[Here] + Place] = 1;
			if (!Owners.empty())
			{
				Owners[Starts[Here] + Place] = static_cast<int32>(Starts[Here] + Place);
			}
		}
	});
	if (!bAllTouch)
	{
		return ListFullEdgesInOrder();
	}
	std::vector<FBFPlanEdge> FullEdges;
	FullEdges.reserve(static_cast<std::size_t>(std::count(Listed.begin(), Listed.end(), uint8{1})));
	for (std::size_t Index = 0; Index < Entries.size(); ++Index)
	{
		const std::vector<FBFPlanEdge>& Edges = Entries[Index]->Value.Edges;
		for (std::size_t Place = 0; Place < Edges.size(); ++Place)
		{
			if (Listed[Starts[Index] + Place] != 0)
			{
				FullEdges.push_back(Edges[Place]);
			}
		}
	}
	if (OutPlaces != nullptr)
	{
		WritePlaces(Entries, Starts, Listed, Owners, FullEdges, *OutPlaces);
	}
	return FullEdges;
}

std::vector<FBFPlanEdge> FBFSimplifiedPlan::ListFullEdgesInOrder() const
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
