// FBFFaceTreeNode: one face of a key plan in the tree that nests faces by containment: an island
// under the region around it, a room under its core. The root holds no face. Children own their
// nodes; the parent link is weak, so a dropped tree frees itself.
#pragma once

#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFLoopComponent.h"

#include <memory>
#include <vector>

class FBFKeyplanAnalysisData;

struct FBFFaceTreeNode
{
	// Chooses the constructor whose node reads a face that outlives it instead of copying it.
	struct FViewing
	{
	};

	FBFFaceTreeNode()
		: OwnedFace(std::make_unique<FBFLoopComponent>())
		, Face(*OwnedFace)
	{
	}
	explicit FBFFaceTreeNode(const FBFLoopComponent& InFace)
		: OwnedFace(std::make_unique<FBFLoopComponent>(InFace))
		, Face(*OwnedFace)
	{
	}
	FBFFaceTreeNode(const FBFLoopComponent& InFace, FViewing)
		: Face(InFace)
	{
	}
	FBFFaceTreeNode(const FBFFaceTreeNode&) = delete;
	FBFFaceTreeNode& operator=(const FBFFaceTreeNode&) = delete;

private:
	// Null for a node that views its face.
	std::unique_ptr<const FBFLoopComponent> OwnedFace;

public:
	std::weak_ptr<FBFFaceTreeNode> Parent;
	std::vector<std::shared_ptr<FBFFaceTreeNode>> Children;
	// The node's own copy, or the viewed face.
	const FBFLoopComponent& Face;
};

namespace BFKeyplanUtils
{
	// Inserts a copy of Face into the data's face tree: it takes in the faces already there that lie
	// inside it, or descends into the face that holds it. Inside means bounds strictly inside and every
	// outer-loop vertex inside the other's outer loop, so faces that share an edge stay siblings.
	void InsertFace(FBFKeyplanAnalysisData& Data, const FBFLoopComponent& Face);
	// Fills the data's emptied face tree with its loop components: the tree that inserting them one by
	// one in order would make, found through a grid of the components' bounds. Its nodes view the
	// components in place, so the tree is emptied whenever the components are.
	void BuildFaceTree(FBFKeyplanAnalysisData& Data);
}
