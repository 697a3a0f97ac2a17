#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFFaceTreeNode.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/Geometry/BFBoxGrid.h"
#include "Source/Brackenfold/Utils/Geometry/BFEdgeLoopContains.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"

#include <algorithm>
#include <iterator>

namespace
{
	bool BoundsStrictlyInside(const FBox2D& Inner, const FBox2D& Outer)
	{
		return Inner.bIsValid && Outer.bIsValid && Inner.Min.X > Outer.Min.X && Inner.Max.X < Outer.Max.X && Inner.Min.Y > Outer.Min.Y
			&& Inner.Max.Y < Outer.Max.Y;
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

namespace BFKeyplanUtils
{
	void BuildFaceTree(FBFKeyplanAnalysisData& Data)
	{
		// Inserting one at a time keeps every list of children in insertion order, and only a face whose
		// bounds meet the new face's can hold it or lie inside it. So the insertion is replayed on the
		// parents alone, each step asking the grid for the earlier faces that meet the new one.
		constexpr int32 Root = INDEX_NONE;
		const std::vector<FBFLoopComponent>& Faces = Data.LoopComponents.Components;
		const FBFPlanarGraph& Graph = Data.GetCurrentInputSet().Graph;
		const int32 NumFaces = static_cast<int32>(Faces.size());
		std::vector<FBox2D> Bounds;
		Bounds.reserve(Faces.size());
		for (const FBFLoopComponent& Face : Faces)
		{
			Bounds.push_back(Face.Bounds);
		}
		const FBFBoxGrid Grid(Bounds);
		// Each face's outer-loop points, read from the graph once and in parallel: on a large plan the
		// graph's look-ups, not the tests, are the cost.
		std::vector<std::vector<FVector2D>> OuterPoints(Faces.size());
		ParallelFor("ParallelFor Task", NumFaces, 64, [&](int32 Index) {
			if (Faces[static_cast<std::size_t>(Index)].Bounds.bIsValid)
			{
				OuterPoints[static_cast<std::size_t>(Index)] = Faces[static_cast<std::size_t>(Index)].Outer.GetPoints(Graph);
			}
		});
		const auto PointsOf = [&](int32 Index) -> const std::vector<FVector2D>& { return OuterPoints[static_cast<std::size_t>(Index)]; };
		// As FaceInside: bounds strictly inside, and every outer-loop vertex of Inner inside Outer's.
		const auto Inside = [&](int32 Inner, int32 Outer) {
			if (!BoundsStrictlyInside(Faces[static_cast<std::size_t>(Inner)].Bounds, Faces[static_cast<std::size_t>(Outer)].Bounds))
			{
				return false;
			}
			const FBFPointSequenceRef Outline(PointsOf(Outer));
			const std::vector<FVector2D>& Vertices = PointsOf(Inner);
			return std::all_of(Vertices.begin(), Vertices.end(), [&](const FVector2D& Vertex) { return Outline.IsPointInside(Vertex); });
		};
		std::vector<int32> Parents(Faces.size(), Root);
		std::vector<int32> Contained;
		std::vector<int32> Meeting;
		std::vector<int32> Candidates;
		for (int32 Index = 0; Index < NumFaces; ++Index)
		{
			const FBFLoopComponent& Face = Faces[static_cast<std::size_t>(Index)];
			int32 Current = Root;
			Contained.clear();
			Meeting.clear();
			// A face without bounds is inside nothing and holds nothing.
			if (Face.Bounds.bIsValid)
			{
				Grid.Query(Face.Bounds, Meeting);
				// The faces inserted before this one, ascending.
				Meeting.erase(std::lower_bound(Meeting.begin(), Meeting.end(), Index), Meeting.end());
				std::erase_if(Meeting, [&](int32 Other) { return !Faces[static_cast<std::size_t>(Other)].Bounds.bIsValid; });
			}
			for (;;)
			{
				int32 Container = Root;
				bool bFoundContainer = false;
				Candidates.clear();
				std::copy_if(Meeting.begin(), Meeting.end(), std::back_inserter(Candidates),
					[&](int32 Other) { return Parents[static_cast<std::size_t>(Other)] == Current; });
				for (const int32 Other : Candidates)
				{
					if (Inside(Other, Index))
					{
						Contained.push_back(Other);
					}
					else if (Inside(Index, Other))
					{
						Container = Other;
						bFoundContainer = true;
						break;
					}
				}
				if (!Contained.empty() || !bFoundContainer)
				{
					break;
				}
				Current = Container;
			}
			for (const int32 Child : Contained)
			{
				Parents[static_cast<std::size_t>(Child)] = Index;
			}
			Parents[static_cast<std::size_t>(Index)] = Current;
		}

		std::vector<std::shared_ptr<FBFFaceTreeNode>> Nodes(Faces.size());
		for (int32 Index = 0; Index < NumFaces; ++Index)
		{
			Nodes[static_cast<std::size_t>(Index)] =
				std::make_shared<FBFFaceTreeNode>(Faces[static_cast<std::size_t>(Index)], FBFFaceTreeNode::FViewing());
		}
		for (int32 Index = 0; Index < NumFaces; ++Index)
		{
			const int32 Parent = Parents[static_cast<std::size_t>(Index)];
			const std::shared_ptr<FBFFaceTreeNode>& ParentNode =
				Parent == Root ? Data.ComponentTree : Nodes[static_cast<std::size_t>(Parent)];
			Nodes[static_cast<std::size_t>(Index)]->Parent = ParentNode;
			ParentNode->Children.push_back(Nodes[static_cast<std::size_t>(Index)]);
		}
	}
}
