// The polyline's node graph edits: inserting a node on a segment, removing one node or a set.
#include "Platform/Core/Math/MathUtility.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

#include <algorithm>

namespace
{
	bool IsNodeIndex(const std::vector<TObjectPtr<UBFNodeData>>& Nodes, int32 Index)
	{
		return Index >= 0 && Index < static_cast<int32>(Nodes.size());
	}
}

// Puts a new node after FirstIndex and returns its index. With four nodes, (1, 2) gives index 2,
// and the closing segment (3, 0) gives index 4, at the end of the list.
int32 UBFPolyLineData::InsertNode(int32 FirstIndex, int32 SecondIndex, const FVector2D& Point)
{
	std::vector<TObjectPtr<UBFNodeData>> NewNodes = Nodes;
	if (!IsNodeIndex(NewNodes, FirstIndex) || !IsNodeIndex(NewNodes, SecondIndex))
	{
		return INDEX_NONE;
	}
	const FVector2D A = NewNodes[FirstIndex]->GetNodeCoords();
	const FVector2D B = NewNodes[SecondIndex]->GetNodeCoords();
	// Created only after both indices pass, so a refused insert leaves no stray node registered.
	UBFNodeData* Node = CreateRegisteredNode();
	// The point is clamped to the segment, so one beyond an end lands on that end.
	Node->SetNodeCoords(FMath::ClosestPointOnSegment2D(Point, A, B));

	const auto First = std::find(NewNodes.begin(), NewNodes.end(), NewNodes[FirstIndex]);
	// Both indices on one node that is not the last: the copy goes ahead of the node.
	const bool bAheadOfNode = FirstIndex == SecondIndex && IsNodeIndex(NewNodes, SecondIndex + 1);
	const auto Inserted = NewNodes.insert(bAheadOfNode ? First : First + 1, TObjectPtr<UBFNodeData>(Node));
	const int32 NewIndex = static_cast<int32>(Inserted - NewNodes.begin());
	SetNodes(NewNodes);
	return NewIndex;
}

bool UBFPolyLineData::RemoveNode(int32 Index)
{
	if (!IsNodeIndex(Nodes, Index) || Nodes.size() <= 1)
	{
		return false;
	}
	UBFNodeData* Removed = Nodes[Index];
	// Edited as a copy because SetNodes compares it with Nodes: changing Nodes itself would make
	// the two equal, and SetNodes would return before unbinding the removed node or noting the
	// change.
	std::vector<TObjectPtr<UBFNodeData>> NewNodes = Nodes;
	std::erase(NewNodes, Removed);
	if (Removed != nullptr)
	{
		Removed->MarkForDeletion();
	}
	SetNodes(NewNodes);
	return true;
}

bool UBFPolyLineData::RemoveNodes(const std::vector<UBFNodeData*>& RemovedNodes)
{
	std::vector<TObjectPtr<UBFNodeData>> NewNodes = Nodes;
	std::erase_if(NewNodes, [&RemovedNodes](const TObjectPtr<UBFNodeData>& Node) {
		return std::find(RemovedNodes.begin(), RemovedNodes.end(), Node.Get()) != RemovedNodes.end();
	});
	// At least two nodes must stay, whereas RemoveNode goes down to one. The test comes before any
	// node is marked, so a refusal changes nothing.
	if (NewNodes.size() < 2)
	{
		return false;
	}
	for (UBFNodeData* Node : RemovedNodes)
	{
		if (Node != nullptr)
		{
			Node->MarkForDeletion();
		}
	}
	SetNodes(NewNodes);
	return true;
}
