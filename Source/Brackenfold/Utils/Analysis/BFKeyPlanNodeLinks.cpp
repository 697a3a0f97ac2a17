/*
 * Collects the links at one node without duplicates, then orders them around it. Add every link
 * and set NodeId first, since sorting empties Links and the positions AddLink returned no longer
 * apply.
 */
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanNodeLinks.h"

#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanNodeTable.h"

#include <algorithm>

int32 FBFKeyPlanNodeLinks::AddLink(const FBFKeyPlanNodeLink& Link)
{
	// Looked up before adding, because adding an equal pair would replace the stored link and its
	// edge.
	const FSetElementId Stored = Links.FindId(Link);
	return Stored.IsValidId() ? Stored.AsInteger() : Links.Add(Link).AsInteger();
}

void FBFKeyPlanNodeLinks::SortLinksByAngle(const FBFKeyPlanNodeTable& NodeTable)
{
	SortedLinks.clear();
	SortedLinks.reserve(static_cast<std::size_t>(Links.Num()));
	for (const FBFKeyPlanNodeLink& Link : Links)
	{
		SortedLinks.push_back(Link);
	}
	Links.Empty();
	bLinksSorted = true;

	// The links are distinct pairs, so an angle per position serves as the map from link to angle.
	std::vector<float> Angles;
	Angles.reserve(SortedLinks.size());
	for (const FBFKeyPlanNodeLink& Link : SortedLinks)
	{
		Angles.push_back(NodeTable.GetEdgeAngleFromNode(NodeId, Link.Pair));
	}
	std::vector<std::size_t> Order(SortedLinks.size());
	for (std::size_t Index = 0; Index < Order.size(); ++Index)
	{
		Order[Index] = Index;
	}
	// Positions are sorted instead of links so that each angle is computed once, not at every
	// comparison.
	std::sort(Order.begin(), Order.end(), [&Angles](std::size_t A, std::size_t B) { return Angles[A] < Angles[B]; });
	std::vector<FBFKeyPlanNodeLink> Sorted;
	Sorted.reserve(Order.size());
	for (std::size_t Index : Order)
	{
		Sorted.push_back(SortedLinks[Index]);
	}
	SortedLinks = std::move(Sorted);
}
