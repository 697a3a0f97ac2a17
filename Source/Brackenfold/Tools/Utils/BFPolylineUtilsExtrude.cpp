// The edge extrusion of FBFPolylineUtils and the grouping of selected keys by polyline.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/Utils/BFPolylineUtils.h"

#include <algorithm>
#include <set>

namespace
{
int32 NodeIndex(const UBFPolyLineData& Polyline, const UBFBaseDataObject* Node)
{
	const auto& Nodes = Polyline.GetNodes();
	const auto Found = std::find(Nodes.begin(), Nodes.end(), Node);
	return Found == Nodes.end() || Node == nullptr ? -1 : static_cast<int32>(Found - Nodes.begin());
}

// The segments the keys name, each by the index of its first node in the polyline's order (the
// segment from node i to node i + 1, wrapping on a closed polyline), whichever way a key runs.
std::set<int32> SelectedSegments(const UBFPolyLineData& Polyline, const std::vector<FBFSelectionKey>& Keys)
{
	const int32 Count = Polyline.NumNodes();
	std::set<int32> Segments;
	for (const FBFSelectionKey& Key : Keys)
	{
		if (Key.MainObject.Get() != &Polyline)
		{
			continue;
		}
		const int32 A = NodeIndex(Polyline, Key.SubObject1.Get());
		const int32 B = NodeIndex(Polyline, Key.SubObject2.Get());
		if (A < 0 || B < 0)
		{
			continue;
		}
		if (B == (A + 1) % Count && (Polyline.IsClosed() || B > A))
		{
			Segments.insert(A);
		}
		else if (A == (B + 1) % Count && (Polyline.IsClosed() || A > B))
		{
			Segments.insert(B);
		}
	}
	return Segments;
}

// A node put at a node's position: the index of the node it goes after.
struct FInsertion
{
	int32 After = 0;
	int32 Before = 0;
	FVector2D Position;
	// At a chain's start (the position of Before); else at a chain's end (the position of After).
	bool bAtChainStart = false;
};
}

bool FBFPolylineUtils::ExtrudeEdges(UBFPolyLineData* Polyline, const std::vector<FBFSelectionKey>& Keys)
{
	if (Polyline == nullptr || Polyline->NumNodes() < 2)
	{
		return false;
	}
	const FBFChangeBrokerBatchScope Batch(Polyline->GetChangeBroker());
	const int32 Count = Polyline->NumNodes();
	const bool bClosed = Polyline->IsClosed();
	const int32 SegmentCount = bClosed ? Count : Count - 1;
	const std::set<int32> Selected = SelectedSegments(*Polyline, Keys);
	if (Selected.empty() || static_cast<int32>(Selected.size()) == SegmentCount)
	{
		return false;
	}
	const auto Exists = [bClosed, SegmentCount](int32 Segment) { return bClosed || (Segment >= 0 && Segment < SegmentCount); };
	const auto Wrap = [SegmentCount](int32 Segment) { return ((Segment % SegmentCount) + SegmentCount) % SegmentCount; };
	const auto Position = [Polyline](int32 Node) { return Polyline->GetNodes()[static_cast<size_t>(Node)]->GetNodeCoords(); };

	std::vector<FInsertion> Insertions;
	for (const int32 Segment : Selected)
	{
		// A chain starts at a selected segment whose predecessor is not selected, and ends at one
		// whose successor is not.
		const int32 Previous = bClosed ? Wrap(Segment - 1) : Segment - 1;
		if (Exists(Previous) && !Selected.contains(Previous))
		{
			Insertions.push_back({Previous, Segment, Position(Segment), true});
		}
		const int32 Next = bClosed ? Wrap(Segment + 1) : Segment + 1;
		if (Exists(Next) && !Selected.contains(Next))
		{
			const int32 EndNode = (Segment + 1) % Count;
			Insertions.push_back({EndNode, (EndNode + 1) % Count, Position(EndNode), false});
		}
	}
	if (Insertions.empty() || !Polyline->CanInsertNode(Polyline->GetSegmentKey(Insertions.front().After, Insertions.front().Before)))
	{
		return false;
	}
	// From the back, so that the indices still to come stay where they were. Where a chain ends and
	// the next starts one segment later, both go after one node: the later chain's first, so that
	// the earlier chain's lands next to its own end.
	std::sort(Insertions.begin(), Insertions.end(), [](const FInsertion& A, const FInsertion& B) {
		return A.After != B.After ? A.After > B.After : A.bAtChainStart && !B.bAtChainStart;
	});
	bool bInserted = false;
	for (const FInsertion& Insertion : Insertions)
	{
		bInserted |= Polyline->InsertNode(Insertion.After, Insertion.Before, Insertion.Position) >= 0;
	}
	return bInserted;
}

std::vector<std::pair<UBFPolyLineData*, std::vector<FBFSelectionKey>>> FBFPolylineUtils::GroupKeysByPolyline(const std::vector<FBFSelectionKey>& Keys)
{
	std::vector<std::pair<UBFPolyLineData*, std::vector<FBFSelectionKey>>> Groups;
	for (const FBFSelectionKey& Key : Keys)
	{
		UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get());
		if (Polyline == nullptr)
		{
			continue;
		}
		auto Group = std::find_if(Groups.begin(), Groups.end(), [Polyline](const auto& Entry) { return Entry.first == Polyline; });
		if (Group == Groups.end())
		{
			Groups.emplace_back(Polyline, std::vector<FBFSelectionKey>{});
			Group = std::prev(Groups.end());
		}
		Group->second.push_back(Key);
	}
	return Groups;
}
