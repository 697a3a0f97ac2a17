// How the gravity graph holds its nodes: the graph's containers own them through shared
// references; a node reaches the nodes it is linked with only through weak links, so links never
// keep nodes alive and linked nodes never form an owning cycle. Node sets are keyed by address.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Utils/Spatial/BFQuadtreeLookup.h"
#include "Source/Brackenfold/Utils/Spatial/BFQuadtreeNode.h"

#include <memory>

namespace BF::BuildingAnalysis
{
struct FConnectedInstanceNode;
struct FLinkedInstanceNodeNexus;

using FConnectedInstanceNodeRef = std::shared_ptr<FConnectedInstanceNode>;
using FConnectedInstanceNodeLink = std::weak_ptr<FConnectedInstanceNode>;
using FLinkedInstanceNodeNexusRef = std::shared_ptr<FLinkedInstanceNodeNexus>;

struct FNodeRefKeyFuncs : BaseKeyFuncs<FConnectedInstanceNodeRef, FConnectedInstanceNodeRef>
{
	static const FConnectedInstanceNodeRef& GetSetKey(const FConnectedInstanceNodeRef& Element) { return Element; }
	static bool Matches(const FConnectedInstanceNodeRef& A, const FConnectedInstanceNodeRef& B) { return A.get() == B.get(); }
	static uint32 GetKeyHash(const FConnectedInstanceNodeRef& Key) { return GetTypeHash(Key.get()); }
};

using FConnectedInstanceNodeSet = TSet<FConnectedInstanceNodeRef, FNodeRefKeyFuncs>;
using FConnectedInstanceNodeTree = FBFQuadtreeNode<FConnectedInstanceNodeRef, 8>;
using FLinkedInstanceNodeNexusTree = FBFQuadtreeNode<FLinkedInstanceNodeNexusRef, 8>;
// A node tree's items answered through a grid, in the tree's own query order: the linking steps
// query a finished tree many times, and on a grid-aligned frame many items sit on its centre lines.
using FConnectedInstanceNodeLookup = TBFQuadtreeLookup<FConnectedInstanceNodeTree>;
}
