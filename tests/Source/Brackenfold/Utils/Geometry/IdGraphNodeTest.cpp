/*
 * Checks a graph node that keeps its links as a set of edges, each an unordered pair of ids with a
 * payload. Small builders make nodes, and the results are read back as id pairs in stored order,
 * because the operations must keep an edge's place and orientation as well as its ends. Renaming
 * an id can make two edges equal or join an id to itself, so much of the checking is about merging
 * and dropping. Renaming reaches other nodes only through a map passed in, while redirecting also
 * adds the edge to the target node.
 */
#include "Source/Brackenfold/Utils/Geometry/BFIdGraphNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
const FGuid N(1, 0, 0, 0), M(2, 0, 0, 0), A(3, 0, 0, 0), B(4, 0, 0, 0), Y(5, 0, 0, 0);

// The tag goes into the first payload byte, which lets a test follow an edge through a rename or a
// move.
FBFIdGraphEdge Edge(const FGuid& First, const FGuid& Second, uint8 Tag = 0)
{
	FBFIdGraphEdge Result{First, Second};
	Result.Payload[0] = Tag;
	return Result;
}

// Edges go in through the set, so equal ones, in either orientation, would collapse into one.
FBFIdGraphNode NodeWith(const FGuid& Id, const std::vector<FBFIdGraphEdge>& Edges)
{
	FBFIdGraphNode Node;
	Node.Id = Id;
	for (const FBFIdGraphEdge& Each : Edges)
	{
		Node.Edges.Add(Each);
	}
	return Node;
}

// The edges as stored, ends in their stored order, in set order.
std::vector<std::pair<FGuid, FGuid>> EdgesOf(const FBFIdGraphNode& Node)
{
	std::vector<std::pair<FGuid, FGuid>> Result;
	for (const FBFIdGraphEdge& Each : Node.Edges)
	{
		Result.emplace_back(Each.IdA, Each.IdB);
	}
	return Result;
}
}

TEST(IdGraphNode, EdgesAreUnorderedPairsHashedByTheirEnds)
{
	// The swapped ends and different tags still compare equal: the payload takes no part in
	// equality.
	EXPECT_EQ(Edge(N, A, 1), Edge(A, N, 2));
	EXPECT_FALSE(Edge(N, A) == Edge(N, B));
	const uint32 HashN = GetTypeHash(N);
	const uint32 HashA = GetTypeHash(A);
	// The larger end hash is put first, so both orientations hash alike, as equal set members
	// must.
	EXPECT_EQ(GetTypeHash(Edge(A, N)), std::max(HashN, HashA) * 23u + std::min(HashN, HashA));
	EXPECT_EQ(GetTypeHash(Edge(A, N)), GetTypeHash(Edge(N, A)));
}

TEST(IdGraphNode, FindsTouchingEdgesAndMatchesAliases)
{
	FBFIdGraphNode Node = NodeWith(N, {Edge(N, A), Edge(B, N), Edge(N, Y)});
	Node.Aliases = {M, Y};
	// The lookup compares edge ends only. M is an alias of this node, but no edge names it, so
	// nothing is found.
	EXPECT_TRUE(Node.FindEdgesTouching(M).empty());
	const std::vector<const FBFIdGraphEdge*> Touching = Node.FindEdgesTouching(N);
	ASSERT_EQ(Touching.size(), 3u);
	EXPECT_EQ(Touching[1]->IdA, B);
	EXPECT_EQ(Node.FindEdgesTouching(B).size(), 1u);

	EXPECT_TRUE(Node.Matches(N));
	EXPECT_TRUE(Node.Matches(Y));
	EXPECT_FALSE(Node.Matches(A));
}

TEST(IdGraphNode, ReplaceIdRenamesMergesAndDropsLoops)
{
	struct FCase
	{
		const char* Name;
		FBFIdGraphNode Node;
		FGuid Old;
		FGuid New;
		std::vector<std::pair<FGuid, FGuid>> Expected;
	};
	// In the first row A becomes B and (N, A) turns into the (N, B) already there, leaving one. In
	// the third, (A, N) would become (N, N) and is dropped.
	const FCase Cases[] = {
		{"a renamed edge equal to one present is kept once", NodeWith(N, {Edge(N, A), Edge(N, B)}), A, B, {{N, B}}},
		{"the node's own id", NodeWith(N, {Edge(N, A)}), N, M, {{M, A}}},
		{"an edge that would join an id to itself", NodeWith(N, {Edge(A, N), Edge(N, B)}), A, N, {{N, B}}},
		{"an id no edge has", NodeWith(N, {Edge(N, A)}), Y, M, {{N, A}}},
	};
	for (const FCase& Case : Cases)
	{
		FBFIdGraphNode Node = Case.Node;
		// With no map, only this node's own edges are rewritten.
		Node.ReplaceId(Case.Old, Case.New, nullptr);
		EXPECT_EQ(EdgesOf(Node), Case.Expected) << Case.Name;
	}
}

TEST(IdGraphNode, ReplaceIdRenamesInTheNeighboursGivenAndSkipsMissingOnes)
{
	TMap<FGuid, FBFIdGraphNode> Nodes;
	Nodes.Add(N, NodeWith(N, {Edge(N, A, 7), Edge(N, B)}));
	Nodes.Add(A, NodeWith(A, {Edge(N, A, 7)}));
	// B is not in the map.
	Nodes.FindChecked(N).ReplaceId(N, M, &Nodes);
	// The map still finds the node under its old key N: only the edges change, and the one to the
	// absent B is renamed too.
	EXPECT_EQ(EdgesOf(Nodes.FindChecked(N)), (std::vector<std::pair<FGuid, FGuid>>{{M, A}, {M, B}}));
	EXPECT_EQ(EdgesOf(Nodes.FindChecked(A)), (std::vector<std::pair<FGuid, FGuid>>{{M, A}}));
	EXPECT_EQ(Nodes.FindChecked(A).Edges.begin()->Payload[0], 7);
}

TEST(IdGraphNode, RedirectEdgeMovesTheEdgeOverToTheTarget)
{
	FBFIdGraphNode X = NodeWith(N, {Edge(N, A, 9), Edge(B, N)});
	FBFIdGraphNode Target = NodeWith(Y, {});
	X.RedirectEdge(A, Target);
	// The changed edge takes the slot it left.
	EXPECT_EQ(EdgesOf(X), (std::vector<std::pair<FGuid, FGuid>>{{N, Y}, {B, N}}));
	EXPECT_EQ(EdgesOf(Target), (std::vector<std::pair<FGuid, FGuid>>{{N, Y}}));
	EXPECT_EQ(Target.Edges.begin()->Payload[0], 9);

	// The second end of a stored edge can be the node.
	X.RedirectEdge(B, Target);
	// Redirecting (B, N) produces N to Y again, which equals the edge already present, so the set
	// shrinks to one.
	EXPECT_EQ(EdgesOf(X), (std::vector<std::pair<FGuid, FGuid>>{{N, Y}}));

	// Without an edge towards the neighbour nothing changes.
	X.RedirectEdge(A, Target);
	// The edge to A was already turned towards Y by the first call, so there is none left to move.
	EXPECT_EQ(EdgesOf(X), (std::vector<std::pair<FGuid, FGuid>>{{N, Y}}));
	EXPECT_EQ(Target.Edges.Num(), 1);
}
