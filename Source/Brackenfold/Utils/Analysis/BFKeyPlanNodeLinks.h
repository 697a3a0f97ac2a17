// FBFKeyPlanNodeLinks: the undirected node pairs touching one node, and once ordered, the same
// links by increasing angle around the node.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Analysis/BFHash.h"
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanNodeLink.h"

#include <vector>

struct FBFKeyPlanNodeTable;

struct FBFKeyPlanNodeLinks
{
	using FLinkSet = TSet<FBFKeyPlanNodeLink, BFHash::TUnorderedGuidPairKeyFuncs<FBFKeyPlanNodeLink>>;

	// The position of the link in Links; a pair already held in either order keeps its place.
	int32 AddLink(const FBFKeyPlanNodeLink& Link);
	// Moves the links into SortedLinks by increasing angle seen from the node, from the positive X
	// axis towards the positive Y axis; links of equal angle keep no fixed order.
	void SortLinksByAngle(const FBFKeyPlanNodeTable& NodeTable);

	FGuid NodeId;
	FLinkSet Links;
	std::vector<FBFKeyPlanNodeLink> SortedLinks;
	bool bLinksSorted = false;
};
