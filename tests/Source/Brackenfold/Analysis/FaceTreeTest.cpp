/*
 * Checks how faces are nested into a containment tree as they are inserted one by one, and the
 * loop containment test on its own. Each outline's corners go into the data's current plan graph,
 * so a face can be judged only against the data it was made with. The finished tree is turned into
 * text, which lets one string state nesting, sibling order and parent links together. A further
 * test drops the data and expects the nodes to be freed.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFFaceTreeNode.h"
#include "Source/Brackenfold/Utils/Geometry/BFEdgeLoopContains.h"
#include "tests/Source/Brackenfold/Analysis/FaceFigures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// FaceFigures puts the tag into the first part of every corner id, so either end of the first edge
// yields it. The root has no half-edges and reads as 0.
uint32 TagOf(const FBFFaceTreeNode& Node)
{
	return Node.Face.Outer.Key.HalfEdges.empty() ? 0 : Node.Face.Outer.Key.HalfEdges.front().Edge.VertexA.A;
}

// The tree as text: each node's tag followed by its children in brackets; checks the parent links.
std::string Describe(const std::shared_ptr<FBFFaceTreeNode>& Node)
{
	std::string Text = std::to_string(TagOf(*Node));
	if (Node->Children.empty())
	{
		return Text;
	}
	Text += "[";
	for (std::size_t Index = 0; Index < Node->Children.size(); ++Index)
	{
		const std::shared_ptr<FBFFaceTreeNode>& Child = Node->Children[Index];
		Text += (Index > 0 ? " " : "") + Describe(Child);
		// A wrong parent link adds a mark that no expected text contains, so the comparison fails
		// even when the nesting is right.
		if (Child->Parent.lock() != Node)
		{
			Text += "!";
		}
	}
	return Text + "]";
}

struct FFaceTreeCase
{
	const char* Name;
	std::map<uint32, std::vector<FVector2D>> Outlines;
	// Insertion order, kept apart from Outlines because the map sorts by tag.
	std::vector<uint32> Order;
	std::string Expected;
};

std::string BuildTree(const FFaceTreeCase& Case)
{
	FBFSpacesAnalysisData Data;
	std::map<uint32, FBFLoopComponent> Faces;
	for (const auto& [Tag, Corners] : Case.Outlines)
	{
		// Every outline is in the graph before the first insertion, so the order varies only the
		// tree building.
		Faces[Tag] = FaceFigures::MakeFace(Data, Tag, Corners);
	}
	for (const uint32 Tag : Case.Order)
	{
		BFKeyplanUtils::InsertFace(Data, Faces.at(Tag));
	}
	return Describe(Data.ComponentTree);
}
}

TEST(FaceTree, NestsFacesByContainmentWhateverTheInsertionOrder)
{
	using FaceFigures::Square;
	const std::map<uint32, std::vector<FVector2D>> Nested = {{1, Square(0, 0, 100)}, {2, Square(10, 10, 50)}, {3, Square(20, 20, 10)}};
	const std::map<uint32, std::vector<FVector2D>> Row = {
		{1, Square(0, 0, 10)}, {2, Square(50, 0, 10)}, {3, Square(200, 0, 10)}, {4, Square(-5, -5, 100)}};
	// An L-shaped face whose box holds the square although its outline does not.
	const std::map<uint32, std::vector<FVector2D>> Notch = {
		{1, {{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}}}, {2, Square(60, 60, 20)}};
	// In the container case square 4 spans -5 to 95 and takes over 1 and 2, but not 3, which
	// starts at 200. It joins the root behind 3, giving 0[3 4[1 2]]. In the touching cases both
	// squares share the line x = 0, so neither contains the other.
	const FFaceTreeCase Cases[] = {
		{"outside in", Nested, {1, 2, 3}, "0[1[2[3]]]"},
		{"inside out", Nested, {3, 2, 1}, "0[1[2[3]]]"},
		{"middle first", Nested, {2, 3, 1}, "0[1[2[3]]]"},
		{"middle last", Nested, {1, 3, 2}, "0[1[2[3]]]"},
		{"disjoint faces are siblings", {{1, Square(0, 0, 10)}, {2, Square(20, 0, 10)}}, {1, 2}, "0[1 2]"},
		{"touching bounds stay beside", {{1, Square(0, 0, 100)}, {2, Square(0, 10, 50)}}, {1, 2}, "0[1 2]"},
		{"touching bounds, small first", {{1, Square(0, 0, 100)}, {2, Square(0, 10, 50)}}, {2, 1}, "0[2 1]"},
		{"a container takes the faces inside it, in order", Row, {1, 2, 3, 4}, "0[3 4[1 2]]"},
		{"a box inside is not enough", Notch, {1, 2}, "0[1 2]"},
	};
	for (const FFaceTreeCase& Case : Cases)
	{
		EXPECT_EQ(BuildTree(Case), Case.Expected) << Case.Name;
	}
}

TEST(FaceTree, ADroppedTreeFreesEveryNode)
{
	std::weak_ptr<FBFFaceTreeNode> Root;
	std::weak_ptr<FBFFaceTreeNode> Leaf;
	{
		FBFSpacesAnalysisData Data;
		for (uint32 Tag = 1; Tag <= 3; ++Tag)
		{
			// The squares span 10 to 90, 20 to 80 and 30 to 70, so each lies strictly inside the
			// one before.
			BFKeyplanUtils::InsertFace(Data, FaceFigures::MakeFace(Data, Tag, FaceFigures::Square(10.0 * Tag, 10.0 * Tag, 100.0 - 20.0 * Tag)));
		}
		Root = Data.ComponentTree;
		Leaf = Data.ComponentTree->Children.at(0)->Children.at(0)->Children.at(0);
		// The locked pointer is a temporary, so the check does not keep the leaf alive past the
		// scope.
		EXPECT_EQ(TagOf(*Leaf.lock()), 3u);
	}
	EXPECT_TRUE(Root.expired());
	EXPECT_TRUE(Leaf.expired());
}

TEST(FaceTree, EdgeLoopContainsReadsTheCurrentPlanGraph)
{
	FBFSpacesAnalysisData Data;
	const FBFLoopComponent Outer = FaceFigures::MakeFace(Data, 1, FaceFigures::Square(0, 0, 100));
	const FBFLoopComponent Inner = FaceFigures::MakeFace(Data, 2, FaceFigures::Square(10, 10, 10));
	// Spans 90 to 110 in X and so crosses the outer square's edge at 100; overlapping is not
	// containment.
	const FBFLoopComponent Across = FaceFigures::MakeFace(Data, 3, FaceFigures::Square(90, 10, 20));
	EXPECT_TRUE(BFKeyplanUtils::EdgeLoopContains(Outer.Outer, Inner.Outer, Data));
	EXPECT_FALSE(BFKeyplanUtils::EdgeLoopContains(Inner.Outer, Outer.Outer, Data));
	EXPECT_FALSE(BFKeyplanUtils::EdgeLoopContains(Outer.Outer, Across.Outer, Data));
	// A loop without edges counts as contained.
	EXPECT_TRUE(BFKeyplanUtils::EdgeLoopContains(Outer.Outer, FBFPlanarEdgeLoop(), Data));

	// The back input set is not read.
	Data.CurrentInputIndex = 1;
	// The corners stay in the set they were added to, so the pair that was contained above no
	// longer is.
	EXPECT_FALSE(BFKeyplanUtils::EdgeLoopContains(Outer.Outer, Inner.Outer, Data));
}
