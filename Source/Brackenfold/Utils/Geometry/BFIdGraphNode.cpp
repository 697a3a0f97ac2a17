/*
 * Edits the edge sets of graph nodes while keeping both ends of an edge in step. Changing an end
 * changes an edge's hash, so edges are copied out, removed, altered and added again.
 */
#include "Source/Brackenfold/Utils/Geometry/BFIdGraphNode.h"

#include <algorithm>

std::vector<const FBFIdGraphEdge*> FBFIdGraphNode::FindEdgesTouching(const FGuid& EdgeEnd) const
{
	std::vector<const FBFIdGraphEdge*> Touching;
	for (const FBFIdGraphEdge& Edge : Edges)
	{
		if (Edge.Touches(EdgeEnd))
		{
			Touching.push_back(&Edge);
		}
	}
	return Touching;
}

bool FBFIdGraphNode::Matches(const FGuid& Other) const
{
	return Other == Id || std::find(Aliases.begin(), Aliases.end(), Other) != Aliases.end();
}

void FBFIdGraphNode::RedirectEdge(const FGuid& Neighbour, FBFIdGraphNode& Target)
{
	const std::vector<const FBFIdGraphEdge*> Touching = FindEdgesTouching(Neighbour);
	if (Touching.empty())
	{
		return;
	}
	FBFIdGraphEdge Edge = *Touching.front();
	Edges.Remove(Edge);
	if (Edge.IdA == Id)
	{
		Edge.IdB = Target.Id;
	}
	else if (Edge.IdB == Id)
	{
		Edge.IdA = Target.Id;
	}
	if (!Edges.Contains(Edge))
	{
		Edges.Add(Edge);
	}
	if (!Target.Edges.Contains(Edge))
	{
		Target.Edges.Add(Edge);
	}
}

void FBFIdGraphNode::ReplaceId(const FGuid& OldId, const FGuid& NewId, TMap<FGuid, FBFIdGraphNode>* Nodes)
{
	// Copies, because the loop below changes the set that the found pointers refer into.
	std::vector<FBFIdGraphEdge> Touching;
	for (const FBFIdGraphEdge* Edge : FindEdgesTouching(OldId))
	{
		Touching.push_back(*Edge);
	}
	for (FBFIdGraphEdge Edge : Touching)
	{
		Edges.Remove(Edge);
		// Taken before the renaming. Id must still be the old one here if the node's own id is
		// being replaced; Id and Aliases are not updated.
		const FGuid Neighbour = Edge.IdA != Id ? Edge.IdA : Edge.IdB;
		Edge.IdA = Edge.IdA == OldId ? NewId : Edge.IdA;
		Edge.IdB = Edge.IdB == OldId ? NewId : Edge.IdB;
		if (Edge.IdA != Edge.IdB && !Edges.Contains(Edge))
		{
			Edges.Add(Edge);
		}
		if (Nodes != nullptr)
		{
			if (FBFIdGraphNode* NeighbourNode = Nodes->Find(Neighbour))
			{
				// The null map stops the renaming at direct neighbours.
				NeighbourNode->ReplaceId(OldId, NewId, nullptr);
			}
		}
	}
}
