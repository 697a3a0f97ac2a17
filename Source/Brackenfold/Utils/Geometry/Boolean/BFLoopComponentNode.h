// FBFLoopComponentNode: a node of the containment tree of connected pieces. A node owns its
// children; its parent is a weak back-reference, so a tree never keeps itself alive. The root's
// component stays empty.
#pragma once

#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFLoopComponent.h"

#include <memory>
#include <vector>

struct FBFLoopComponentNode
{
	std::weak_ptr<FBFLoopComponentNode> Parent;
	std::vector<std::shared_ptr<FBFLoopComponentNode>> Children;
	FBFLoopComponent Component;

	FBFLoopComponentNode() = default;
	explicit FBFLoopComponentNode(const FBFLoopComponent& InComponent) : Component(InComponent) {}
	FBFLoopComponentNode(const FBFLoopComponentNode&) = delete;
	FBFLoopComponentNode& operator=(const FBFLoopComponentNode&) = delete;
	// Frees the subtree without recursion, so deep nesting cannot exhaust the stack.
	~FBFLoopComponentNode();
};

inline FBFLoopComponentNode::~FBFLoopComponentNode()
{
	std::vector<std::shared_ptr<FBFLoopComponentNode>> Pending = std::move(Children);
	while (!Pending.empty())
	{
		std::shared_ptr<FBFLoopComponentNode> Node = std::move(Pending.back());
		Pending.pop_back();
		if (Node && Node.use_count() == 1)
		{
			for (std::shared_ptr<FBFLoopComponentNode>& Child : Node->Children)
			{
				Pending.push_back(std::move(Child));
			}
			Node->Children.clear();
		}
	}
}
