/*
 * Checks the lookup tables built from a key plan's bays: nodes with their bounds and owners,
 * directed edges, links around a node, and the index that copies each bay's assembly. Tests that
 * need real polylines make them through the fixture and feed them to a table, while the others
 * fill the tables with ids and positions directly. A node table is passed into the edge table and
 * the assembly index, which register their nodes in it. Where a lookup can miss, the tests also
 * count the reports, to tell a quiet default from a reported one.
 */
#include "Source/Brackenfold/Utils/Analysis/BFDataBlockHelpers.h"
#include "Source/Brackenfold/Utils/Analysis/BFGuidSetMap.h"
#include "Source/Brackenfold/Utils/Analysis/BFHash.h"
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanEdgeTable.h"
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanNodeLinks.h"
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanNodeTable.h"
#include "Source/Brackenfold/Utils/Analysis/BFProductAssemblyIndex.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "tests/Source/Brackenfold/Analysis/AnalysisTestSupport.h"
#include "tests/Source/Brackenfold/Analysis/KeyPlanGraphFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The pair key and the edge get the same two ends in the same order. The edge's last id stays
// default, as the link test does not look at it.
FBFKeyPlanNodeLink LinkOf(const FGuid& Start, const FGuid& End)
{
	return FBFKeyPlanNodeLink{FBFGuidPairKey{Start, End}, FBFKeyPlanEdge{Start, End, FGuid()}};
}
}

using KeyPlanGraph = KeyPlanGraphFixture;

TEST_F(KeyPlanGraph, NodesAreStoredOnceWithTheirOwnerAndWidenTheBounds)
{
	UBFPolyLineData* Bay = MakeBay({FVector2D(3, -2), FVector2D(-1, 5)});
	UBFNodeData* First = Bay->GetNodes()[0];
	FBFKeyPlanNodeTable Table;
	EXPECT_FALSE(Table.Bounds.bIsValid);

	EXPECT_EQ(Table.GetOrAddNodeId(First), First->GetObjectId());
	// Asking again for a known node gives the same id and leaves the node count and the owner's
	// count at 1.
	EXPECT_EQ(Table.GetOrAddNodeId(First), First->GetObjectId());
	EXPECT_EQ(Table.Nodes.Num(), 1);
	EXPECT_EQ(Table.OwnerNodeCounts.FindChecked(Bay->GetObjectId()), 1);
	EXPECT_TRUE(Table.Bounds.bIsValid);
	// One point already makes valid bounds, with the minimum equal to the maximum.
	EXPECT_EQ(Table.Bounds.Min, FVector2D(3, -2));
	EXPECT_EQ(Table.Bounds.Max, FVector2D(3, -2));

	Table.GetOrAddNodeId(Bay->GetNodes()[1]);
	// Adding (-1, 5) to (3, -2) stretches each axis by itself: x now runs from -1 to 3 and y from
	// -2 to 5, so neither corner is one of the nodes.
	EXPECT_EQ(Table.Bounds.Min, FVector2D(-1, -2));
	EXPECT_EQ(Table.Bounds.Max, FVector2D(3, 5));
	EXPECT_EQ(Table.OwnerNodeCounts.FindChecked(Bay->GetObjectId()), 2);

	// A node made outside a polyline is stored with the default id as its owner and is not counted
	// for an owner, so the bay's entry stays the only one.
	UBFNodeData* Loose = NewObject<UBFNodeData>();
	Table.AddNode(Loose);
	EXPECT_EQ(Table.NodeOwners.FindChecked(Loose->GetObjectId()), FGuid());
	EXPECT_EQ(Table.OwnerNodeCounts.Num(), 1);

	Table.Reset();
	EXPECT_EQ(Table.Nodes.Num(), 0);
	EXPECT_FALSE(Table.Bounds.bIsValid);
	EXPECT_EQ(Table.Bounds.Min, FVector2D(0, 0));
}

TEST(KeyPlanNodeTable, CrossingNodesFoldTheFourIdsSortedByHash)
{
	const FGuid A1 = FGuid::NewGuid(), A2 = FGuid::NewGuid(), B1 = FGuid::NewGuid(), B2 = FGuid::NewGuid();
	FBFKeyPlanNodeTable Table;
	const FGuid Id = Table.AddCrossingNode(A1, A2, B1, B2, FVector2D(1, 1));
	// Both the two segments and their ends are swapped here. The id must not depend on that order,
	// or the same crossing found from the other side would become a second node.
	EXPECT_EQ(Table.AddCrossingNode(B2, B1, A2, A1, FVector2D(2, 2)), Id);

	// Works the id out independently: the four ids are sorted by hash and then combined, which is
	// what makes the order of the arguments irrelevant.
	std::vector<FGuid> Sorted{A1, A2, B1, B2};
	std::sort(Sorted.begin(), Sorted.end(), [](const FGuid& X, const FGuid& Y) { return AnalysisOracle::GuidHash(X) < AnalysisOracle::GuidHash(Y); });
	EXPECT_EQ(Id, FBFGuidUtils::CombineAll(Sorted));
	EXPECT_TRUE(Table.CrossingNodes.Contains(Id));
	// The second call had the same id but another position, and the later position replaces the
	// earlier one.
	EXPECT_EQ(Table.NodePositions.FindChecked(Id), FVector2D(2, 2));
	// A crossing has its own set and a position, but it neither counts among the nodes nor widens
	// the bounds.
	EXPECT_FALSE(Table.Nodes.Contains(Id));
	EXPECT_FALSE(Table.Bounds.bIsValid);
}

TEST(KeyPlanNodeTable, AnglesRunFromThePositiveXAxis)
{
	FRecordedReports Reports;
	const FGuid N = FGuid::NewGuid(), O = FGuid::NewGuid(), Same = FGuid::NewGuid();
	FBFKeyPlanNodeTable Table;
	Table.NodePositions.Add(N, FVector2D(0, 0));
	Table.NodePositions.Add(O, FVector2D(0, -1));
	Table.NodePositions.Add(Same, FVector2D(0, 0));
	// The angle belongs to the node it is seen from, not to the pair's order. From N the edge
	// points along (0, -1), which is 270 degrees; from O the same pair points along (0, 1), which
	// is 90.
	EXPECT_NEAR(Table.GetEdgeAngleFromNode(N, FBFGuidPairKey{N, O}), 270.0f, 1e-4f);
	EXPECT_NEAR(Table.GetEdgeAngleFromNode(O, FBFGuidPairKey{N, O}), 90.0f, 1e-4f);
	// Two nodes at one position have no direction and give 0 without a report. An end with no
	// known position also gives 0, but is reported, so only the report tells the two apart.
	EXPECT_EQ(Table.GetEdgeAngleFromNode(N, FBFGuidPairKey{N, Same}), 0.0f);
	EXPECT_EQ(Reports.Num(), 0);
	EXPECT_EQ(Table.GetEdgeAngleFromNode(N, FBFGuidPairKey{N, FGuid::NewGuid()}), 0.0f);
	EXPECT_EQ(Reports.Num(), 1);
}

TEST(KeyPlanNodeLinks, APairAndItsReverseAreOneLinkAndLinksOrderByAngle)
{
	const FGuid N = FGuid::NewGuid(), Up = FGuid::NewGuid(), Right = FGuid::NewGuid(), Left = FGuid::NewGuid();
	FBFKeyPlanNodeLinks Links;
	Links.NodeId = N;
	const int32 Position = Links.AddLink(LinkOf(N, Up));
	// The reversed pair finds the link already there and returns its position instead of adding
	// another.
	EXPECT_EQ(Links.AddLink(LinkOf(Up, N)), Position);
	EXPECT_EQ(Links.Links.Num(), 1);
	Links.AddLink(LinkOf(Right, N));
	Links.AddLink(LinkOf(N, Left));

	FBFKeyPlanNodeTable Table;
	Table.NodePositions.Add(N, FVector2D(0, 0));
	Table.NodePositions.Add(Up, FVector2D(0, 1));
	Table.NodePositions.Add(Right, FVector2D(1, 0));
	Table.NodePositions.Add(Left, FVector2D(-1, 0));
	// The links went in as up, right, left. Seen from N they lie at 90, 0 and 180 degrees, so
	// sorting has to move right to the front.
	Links.SortLinksByAngle(Table);
	ASSERT_EQ(Links.SortedLinks.size(), 3u);
	// This link was added as Right to N, yet it equals the pair N to Right.
	EXPECT_TRUE(Links.SortedLinks[0].Pair.Equals(FBFGuidPairKey{N, Right}));
	EXPECT_TRUE(Links.SortedLinks[1].Pair.Equals(FBFGuidPairKey{N, Up}));
	EXPECT_TRUE(Links.SortedLinks[2].Pair.Equals(FBFGuidPairKey{N, Left}));
	EXPECT_TRUE(Links.bLinksSorted);
	// Sorting moves the links over to SortedLinks and leaves the unsorted container empty.
	EXPECT_EQ(Links.Links.Num(), 0);
}

TEST_F(KeyPlanGraph, EdgesAreDirectedAndTakeTheLastOwner)
{
	UBFPolyLineData* First = MakeBay({FVector2D(0, 0), FVector2D(10, 0)});
	// Serves only as another owner for the edge; its own node is not put into the table.
	UBFPolyLineData* Second = MakeBay({FVector2D(0, 0)});
	UBFNodeData* A = First->GetNodes()[0];
	UBFNodeData* B = First->GetNodes()[1];
	FBFKeyPlanNodeTable Nodes;
	FBFKeyPlanEdgeTable Edges;
	Edges.AddEdge(A, B, First, Nodes);
	Edges.AddEdge(A, B, Second, Nodes);
	ASSERT_EQ(Edges.Edges.Num(), 1);
	// The same edge in the same direction stays one entry, and the later owner replaces the
	// earlier one. The per-node sets must follow, or they would go on naming the first bay.
	EXPECT_EQ(Edges.Edges.begin()->OwnerId, Second->GetObjectId());
	EXPECT_EQ(Edges.NodeEdges.FindChecked(A->GetObjectId()).begin()->OwnerId, Second->GetObjectId());
	EXPECT_EQ(Edges.NodeEdges.FindChecked(B->GetObjectId()).Num(), 1);

	Edges.AddEdge(B, A, First, Nodes);
	// The reverse direction is an edge of its own, but both directions share one pair hash, so
	// there are two edges and one hash. No node is new.
	EXPECT_EQ(Edges.Edges.Num(), 2);
	EXPECT_EQ(Edges.EdgePairHashes.Num(), 1);
	EXPECT_EQ(Nodes.Nodes.Num(), 2);

	// An edge touches a node at either end: A starts one of these edges and ends the other.
	const auto Touching = BFDataBlockHelpers::FindEdgesTouchingNode(Edges.Edges, A->GetObjectId());
	EXPECT_EQ(Touching.size(), 2u);
	EXPECT_TRUE(BFDataBlockHelpers::FindEdgesTouchingNode(Edges.Edges, FGuid::NewGuid()).empty());
}

TEST(GuidSetMap, EqualityFindingAndMissingKeys)
{
	FRecordedReports Reports;
	const FGuid Key = FGuid::NewGuid();
	FBFGuidSetMap First;
	First.FindOrAddSet(Key).Add(FGuid(1, 0, 0, 0));
	// The copy has sets of its own, so the id added to it below does not appear in the first map.
	FBFGuidSetMap Second = First;
	EXPECT_TRUE(First.Equals(Second));
	Second.FindOrAddSet(Key).Add(FGuid(2, 0, 0, 0));
	// The first map's set {1} lies wholly inside the second's {1, 2}. Comparing both ways round
	// catches an equality that would accept a subset.
	EXPECT_FALSE(First.Equals(Second));
	EXPECT_FALSE(Second.Equals(First));

	EXPECT_TRUE(First.Contains(Key));
	EXPECT_EQ(First.FindSet(Key).Num(), 1);
	EXPECT_EQ(Reports.Num(), 0);
	// Looking up an unknown key gives an empty set and one report, while Contains can be asked
	// without causing any.
	EXPECT_EQ(First.FindSet(FGuid::NewGuid()).Num(), 0);
	EXPECT_EQ(Reports.Num(), 1);
}

TEST(DataBlockHelpers, CopySelectedEntriesTakesTheSelectionAndItsEntries)
{
	FRecordedReports Reports;
	const FGuid Kept = FGuid::NewGuid(), Other = FGuid::NewGuid(), Missing = FGuid::NewGuid();
	TSet<FGuid> SourceSelected{Kept, Missing};
	TMap<FGuid, int32> SourceEntries{{Kept, 1}, {Other, 2}};
	TSet<FGuid> Selected{Other};
	TMap<FGuid, int32> Entries;
	BFDataBlockHelpers::CopySelectedEntries(Selected, Entries, SourceSelected, SourceEntries);
	// The old selection is replaced, not added to. Missing stays selected although the source has
	// no entry for it, which leaves two selected ids, one copied entry and one report.
	EXPECT_EQ(Selected.Num(), 2);
	EXPECT_FALSE(Selected.Contains(Other));
	EXPECT_EQ(Entries.Num(), 1);
	EXPECT_EQ(Entries.FindChecked(Kept), 1);
	EXPECT_EQ(Reports.Num(), 1);
}

TEST_F(KeyPlanGraph, TheAssemblyIndexCopiesBaysAndFramesTheirEdges)
{
	FRecordedReports Reports;
	UBFPolyLineData* Square = MakeBay({FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10), FVector2D(0, 10)}, true, 3);
	UBFPolyLineData* Pentagon = MakeBay({FVector2D(0, 0), FVector2D(0, 10), FVector2D(-5, 15), FVector2D(-10, 10), FVector2D(-10, 0)});
	UBFPolyLineData* Open = MakeBay({FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10)}, false);
	for (UBFPolyLineData* Bay : {Square, Pentagon, Open})
	{
		// The frames have to be in place before the bays are added, because the index copies each
		// assembly at that moment.
		GiveFrame(Bay, 0);
	}
	FBFKeyPlanNodeTable Nodes;
	FBFProductAssemblyIndex Index;
	for (UBFPolyLineData* Bay : {Square, Pentagon, Open})
	{
		EXPECT_TRUE(Index.AddBay(Bay, Nodes));
	}
	// Bays are addressed by the order they were added. The closed square is regular; the pentagon
	// and the open three-node bay are irregular.
	EXPECT_EQ(Index.GetIrregularFlag(0), 0);
	EXPECT_EQ(Index.GetIrregularFlag(1), 1);
	EXPECT_EQ(Index.GetIrregularFlag(2), 1);
	EXPECT_FALSE(Index.IsClosed(2));
	// Even an open bay gets the edge from its last node back to its first: three nodes give three
	// edges, not two.
	EXPECT_EQ(Index.EdgesByBay.FindChecked(2).size(), 3u);
	EXPECT_EQ(Index.EdgesByBay.FindChecked(2).back().EndNodeId, Open->GetNodes()[0]->GetObjectId());
	for (const FBFStructuralProductPrecursor& Precursor : Index.GetAssembly(Square->GetObjectId()).Products)
	{
		// The fixture leaves the owner unset, so the index must have filled in the bay's id while
		// copying.
		EXPECT_EQ(Precursor.OwnerId, Square->GetObjectId());
	}

	for (int32 Edge = 0; Edge < 4; ++Edge)
	{
		// With no purlins, the square's edges alternate: 0 and 2 take the secondary beam, 1 and 3
		// the primary. On the irregular pentagon the four edges tried all take the primary beam.
		const EBFStructuralRole Expected = Edge % 2 == 1 ? EBFStructuralRole::PrimaryBeam : EBFStructuralRole::SecondaryBeam;
		EXPECT_EQ(Index.GetBeamPrecursor(0, Edge)->Role, Expected) << Edge;
		EXPECT_EQ(Index.GetBeamPrecursor(1, Edge)->Role, EBFStructuralRole::PrimaryBeam) << Edge;
	}
	// Emptying the bay's own products does not reach the copy in the index.
	AssemblyOf(Square).Products.clear();
	EXPECT_TRUE(Index.GetBeamPrecursor(0, 0).has_value());

	EXPECT_FALSE(Index.HasAssembly(FGuid::NewGuid()));
	EXPECT_EQ(Reports.Num(), 0);
	// An unknown owner gives an empty assembly and an unknown bay position gives no precursor,
	// each with one report. HasAssembly above asked about an unknown owner without one.
	EXPECT_TRUE(Index.GetAssembly(FGuid::NewGuid()).Products.empty());
	EXPECT_FALSE(Index.GetBeamPrecursor(7, 0).has_value());
	EXPECT_EQ(Reports.Num(), 2);
}

TEST_F(KeyPlanGraph, BaysSharingAnEdgeKeepBothDirectionsAndTheLastStartNode)
{
	UBFPolyLineData* Left = MakeBay({FVector2D(0, 0), FVector2D(0, 10), FVector2D(-10, 10), FVector2D(-10, 0)});
	// The right bay runs the left bay's first edge the other way, through the same nodes.
	UBFPolyLineData* Right = MakeBay({});
	UBFNodeData* Bottom = Left->GetNodes()[0];
	UBFNodeData* Top = Left->GetNodes()[1];
	Right->AddNode(Top);
	Right->AddNode(Bottom);
	// A third node of its own closes the right bay into three edges: top to bottom, bottom to the
	// new node, and back to top.
	Right->AddNode(NewObject<UBFNodeData>(Right));
	FBFKeyPlanNodeTable Nodes;
	FBFProductAssemblyIndex Index;
	Index.AddBay(Left, Nodes);
	Index.AddBay(Right, Nodes);

	const FBFKeyPlanEdge Forward = Index.EdgesByBay.FindChecked(0)[0];
	const FBFKeyPlanEdge Reverse = Index.EdgesByBay.FindChecked(1)[0];
	EXPECT_EQ(Forward.StartNodeId, Reverse.EndNodeId);
	EXPECT_EQ(Forward.EndNodeId, Reverse.StartNodeId);
	EXPECT_NE(GetTypeHash(Forward), GetTypeHash(Reverse));
	// Top and bottom start edges in both bays, and the bay added last wins. The left bay's third
	// node is not shared and still leads to bay 0.
	EXPECT_EQ(Index.BayByStartNode.FindChecked(Top->GetObjectId()), 1);
	EXPECT_EQ(Index.BayByStartNode.FindChecked(Bottom->GetObjectId()), 1);
	EXPECT_EQ(Index.BayByStartNode.FindChecked(Left->GetNodes()[2]->GetObjectId()), 0);
	// Edge hashes depend on direction, so the shared edge counts twice: 4 edges and 3 edges give 7
	// entries. Nodes are shared, so 4 and 1 new one give 5.
	EXPECT_EQ(Index.BaysByEdgeHash.Num(), 7);
	EXPECT_EQ(Nodes.Nodes.Num(), 5);
}

TEST_F(KeyPlanGraph, PrioritySetsAndOutlineAreas)
{
	UBFPolyLineData* Forward = MakeBay({FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10), FVector2D(0, 10)}, true, 1);
	UBFPolyLineData* Backward = MakeBay({FVector2D(0, 10), FVector2D(10, 10), FVector2D(10, 0), FVector2D(0, 0)}, true, 4);
	FBFKeyPlanNodeTable Nodes;
	FBFProductAssemblyIndex Before;
	Before.AddBay(Forward, Nodes);
	Before.AddBay(Backward, Nodes);
	Before.ComputeOutlineAreas();
	// The two outlines run in opposite directions, so their signed areas would be 100 and -100.
	// The index keeps the size without the sign.
	EXPECT_FLOAT_EQ(Before.AreasByOwner.FindChecked(Forward->GetObjectId()), 100.0f);
	EXPECT_FLOAT_EQ(Before.AreasByOwner.FindChecked(Backward->GetObjectId()), 100.0f);

	// Builds a new index on each call, so it picks up the priorities the bays have at that time,
	// while Before keeps those it was given.
	const auto Rebuild = [&] {
		FBFProductAssemblyIndex After;
		After.AddBay(Forward, Nodes);
		After.AddBay(Backward, Nodes);
		return After.MakeOwnerPrioritySet();
	};
	const TSet<FBFOwnerPriority> Unchanged = Rebuild();
	const TSet<FBFOwnerPriority> Original = Before.MakeOwnerPrioritySet();
	// Nothing left over in either direction means that the two sets are equal.
	EXPECT_EQ(Original.Difference(Unchanged).Num() + Unchanged.Difference(Original).Num(), 0);

	Forward->SetPriority(2);
	const TSet<FBFOwnerPriority> Changed = Rebuild();
	// Owner and priority together make one element. Changing the priority from 1 to 2 therefore
	// removes one element and adds another, which is how a comparison of the sets notices it.
	EXPECT_TRUE(Original.Contains(FBFOwnerPriority{Forward->GetObjectId(), 1}));
	EXPECT_FALSE(Changed.Contains(FBFOwnerPriority{Forward->GetObjectId(), 1}));
	EXPECT_TRUE(Changed.Contains(FBFOwnerPriority{Forward->GetObjectId(), 2}));
}
