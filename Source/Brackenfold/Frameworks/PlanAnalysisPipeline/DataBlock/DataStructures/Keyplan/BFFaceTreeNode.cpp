#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFFaceTreeNode.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/Geometry/BFEdgeLoopContains.h"

#include <algorithm>

namespace
{
bool BoundsStrictlyInside(const FBox2D& Inner, const FBox2D& Outer)
{
	return Inner.bIsValid && Outer.bIsValid && Inner.Min.X > Outer.Min.X && Inner.Max.X < Outer.Max.X && Inner.Min.Y > Outer.Min.Y &&
		   Inner.Max.Y < Outer.Max.Y;
}

bool FaceInside(const FBFLoopComponent& Inner, const FBFLoopComponent& Outer, const FBFKeyplanAnalysisData& Data)
{
	return BoundsStrictlyInside(Inner.Bounds, Outer.Bounds) && BFKeyplanUtils::EdgeLoopContains(Outer.Outer, Inner.Outer, Data);
}
}

namespace BFKeyplanUtils
{
void InsertFace(FBFKeyplanAnalysisData& Data, const FBFLoopComponent& Face)
{
	const std::shared_ptr<FBFFaceTreeNode> Node = std::make_shared<FBFFaceTreeNode>(Face);
	std::shared_ptr<FBFFaceTreeNode> Current = Data.ComponentTree;
	std::vector<std::shared_ptr<FBFFaceTreeNode>> Contained;
	for (;;)
	{
		std::shared_ptr<FBFFaceTreeNode> Container;
		for (const std::shared_ptr<FBFFaceTreeNode>& Child : Current->Children)
		{
			if (FaceInside(Child->Face, Node->Face, Data))
			{
				Contained.push_back(Child);
			}
			else if (FaceInside(Node->Face, Child->Face, Data))
			{
				Container = Child;
				break;
			}
		}
		if (!Contained.empty() || !Container)
		{
			break;
		}
		Current = Container;
	}

	for (const std::shared_ptr<FBFFaceTreeNode>& Child : Contained)
	{
		std::erase(Current->Children, Child);
		Child->Parent = Node;
		Node->Children.push_back(Child);
	}
	Node->Parent = Current;
	Current->Children.push_back(Node);
}
}
