/*
 * Covers the splitting of a closed bay into separate two-point polylines, one for each purlin, and
 * the conditions under which a bay is left alone. The fixture builds bays in a key plan and gives
 * them a frame with a purlin count; the tests then call ExplodePurlins, count the polylines and
 * read their assemblies back. The last test first fills the node table, the edge table and the
 * assembly index from four bays that share corners, nodes before the rest because edges and bays
 * are added against the node table.
 */
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanEdgeTable.h"
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanNodeTable.h"
#include "Source/Brackenfold/Utils/Analysis/BFProductAssemblyIndex.h"
#include "tests/Source/Brackenfold/Analysis/KeyPlanGraphFixture.h"

#include <gtest/gtest.h>

namespace
{
	// The coordinates come in node order, so comparing them also checks the direction of the line.
	std::vector<FVector2D> PointsOf(const UBFPolyLineData* Polyline)
	{
		std::vector<FVector2D> Points;
		for (const TObjectPtr<UBFNodeData>& Node : Polyline->GetNodes())
		{
			Points.push_back(Node->GetNodeCoords());
		}
		return Points;
	}

	bool HoldsRole(const FBFProductAssembly& Assembly, EBFStructuralRole Role)
	{
		return std::any_of(Assembly.Products.begin(), Assembly.Products.end(),
			[Role](const FBFStructuralProductPrecursor& Precursor) { return Precursor.Role == Role; });
	}
}

using PurlinExplosion = KeyPlanGraphFixture;

TEST_F(PurlinExplosion, EachPurlinBecomesATwoPointBayAcrossTheSpan)
{
	UBFPolyLineData* Bay = MakeBay({FVector2D(0, 0), FVector2D(40, 0), FVector2D(40, 80), FVector2D(0, 80)});
	GiveFrame(Bay, 3);
	Bay->ExplodePurlins(Project);

	// The bay gives up its purlins once they are lines of their own. This is what makes the second
	// call at the end of the test add nothing.
	EXPECT_EQ(AssemblyOf(Bay).NumPurlins, 0);
	const std::vector<UBFPolyLineData*> Lines = PolylinesBesides({Bay});
	ASSERT_EQ(Lines.size(), 3u);
	// Three purlins cut the 80 long side into four strips of 20, so the lines lie at 20, 40 and
	// 60. Each runs parallel to the side from the first node to the second.
	const double Offsets[] = {20.0, 40.0, 60.0};
	for (std::size_t Index = 0; Index < Lines.size(); ++Index)
	{
		UBFPolyLineData* Line = Lines[Index];
		EXPECT_EQ(PointsOf(Line), (std::vector<FVector2D>{FVector2D(0, Offsets[Index]), FVector2D(40, Offsets[Index])})) << Index;
		EXPECT_FALSE(Line->IsClosed());
		// Listed among the key plan's items: the document, the frames and a save reach it there.
		EXPECT_TRUE(KeyPlan->KeyplanItems.Contains(Line)) << Index;
		// A priority of its own: a shared 0 would be a duplicate that the priority check repairs
		// with a warning.
		EXPECT_EQ(Line->GetPriority(), Project->AppState->HighestPriority - 2 + static_cast<int32>(Index));
		// A line's assembly keeps the bay's purlin count but loses the columns and primary beams.
		// With 3 purlins and a secondary beam it would still pass those two conditions, and it is
		// being open that stops it from being split again.
		const FBFProductAssembly& Assembly = AssemblyOf(Line);
		EXPECT_EQ(Assembly.NumPurlins, 3);
		EXPECT_EQ(Assembly.Products.size(), 2u);
		EXPECT_FALSE(HoldsRole(Assembly, EBFStructuralRole::Column));
		EXPECT_FALSE(HoldsRole(Assembly, EBFStructuralRole::PrimaryBeam));
		EXPECT_TRUE(HoldsRole(Assembly, EBFStructuralRole::SecondaryBeam));
		EXPECT_NE(Assembly.InstanceId, AssemblyOf(Bay).InstanceId);
		// Open lines never qualify themselves.
		Line->ExplodePurlins(Project);
	}
	// The lines differ from one another in instance id too, not just from the bay they came from.
	EXPECT_NE(AssemblyOf(Lines[0]).InstanceId, AssemblyOf(Lines[1]).InstanceId);
	EXPECT_EQ(PolylinesBesides({Bay}).size(), 3u);

	Bay->ExplodePurlins(Project);
	EXPECT_EQ(PolylinesBesides({Bay}).size(), 3u);
}

TEST_F(PurlinExplosion, BaysThatDoNotQualifyAreLeftAlone)
{
	const std::vector<FVector2D> Square{FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10), FVector2D(0, 10)};
	struct FCase
	{
		const char* Name;
		void (*Change)(UBFPolyLineData*, FBFProductAssembly&);
	};
	// Each case starts from a bay that would qualify and breaks one condition, so a failure points
	// to the condition that is not respected.
	const FCase Cases[] = {
		{"no secondary beam",
			[](UBFPolyLineData*, FBFProductAssembly& A) {
				std::erase_if(A.Products, [](const auto& P) { return P.Role == EBFStructuralRole::SecondaryBeam; });
			}},
		{"deck assembly", [](UBFPolyLineData*, FBFProductAssembly& A) { A.AssemblyType.Value = 1; }},
		{"wall assembly", [](UBFPolyLineData*, FBFProductAssembly& A) { A.AssemblyType.Value = 2; }},
		{"open polyline", [](UBFPolyLineData* P, FBFProductAssembly&) { P->SetIsClosed(false); }},
		{"no purlins", [](UBFPolyLineData*, FBFProductAssembly& A) { A.NumPurlins = 0; }},
	};
	for (const FCase& Case : Cases)
	{
		UBFPolyLineData* Bay = MakeBay(Square);
		GiveFrame(Bay, 2);
		Case.Change(Bay, AssemblyOf(Bay));
		// The count is read after the change, because one of the cases sets it to 0 itself.
		const int32 Purlins = AssemblyOf(Bay).NumPurlins;
		// Bays from earlier cases stay in the key plan, so the number of polylines is compared
		// with the number just before the call and not with a fixed one.
		const std::size_t Polylines = PolylinesBesides({}).size();
		Bay->ExplodePurlins(Project);
		EXPECT_EQ(AssemblyOf(Bay).NumPurlins, Purlins) << Case.Name;
		EXPECT_EQ(PolylinesBesides({}).size(), Polylines) << Case.Name;
	}

	// Nodes 0, 1 and the last span the strips: a closed bay of two nodes has no span.
	UBFPolyLineData* TwoNodes = MakeBay({FVector2D(0, 0), FVector2D(10, 0)});
	// The bay is closed and has purlins, which leaves its two nodes as the reason it does not
	// qualify.
	GiveFrame(TwoNodes, 2);
	const std::size_t Polylines = PolylinesBesides({}).size();
	TwoNodes->ExplodePurlins(Project);
	EXPECT_EQ(AssemblyOf(TwoNodes).NumPurlins, 2);
	EXPECT_EQ(PolylinesBesides({}).size(), Polylines);

	// Not in a key plan.
	UBFPolyLineData* Outside =
		UBFPolyLineData::CreatePolyLine(Project, UBFStructuralBayPolylineRole::StaticClass(), /*bClosed=*/true, Square);
	// The same square with the same frame would be split inside a key plan.
	GiveFrame(Outside, 2);
	Outside->ExplodePurlins(Project);
	EXPECT_EQ(AssemblyOf(Outside).NumPurlins, 2);
}

TEST_F(PurlinExplosion, AKeyPlanOfFourBaysFillsTheTablesAndIndexThenExplodes)
{
	// Four bays of a 2 x 2 grid of 10 x 10, their shared corners one node each as drawn.
	std::vector<UBFNodeData*> Grid;
	// This empty bay serves just to own the nine grid nodes. They are therefore counted under its
	// id below, and it has to be excluded when the new lines are listed.
	UBFPolyLineData* Holder = MakeBay({});
	for (int32 Row = 0; Row < 3; ++Row)
	{
		for (int32 Column = 0; Column < 3; ++Column)
		{
			UBFNodeData* Node = NewObject<UBFNodeData>(Holder);
			Node->SetNodeCoords(FVector2D(10.0 * Column, 10.0 * Row));
			Grid.push_back(Node);
		}
	}
	// The grid is stored row by row, so column 1 of row 1 is entry 4, the centre node.
	const auto At = [&Grid](int32 Column, int32 Row) { return Grid[static_cast<std::size_t>(Row * 3 + Column)]; };
	std::vector<UBFPolyLineData*> Bays;
	for (int32 Row = 0; Row < 2; ++Row)
	{
		for (int32 Column = 0; Column < 2; ++Column)
		{
			UBFPolyLineData* Bay = MakeBay({}, true, Row * 2 + Column);
			// Every bay goes round its corners in the same direction, so two neighbours run along
			// their common side in opposite directions.
			for (UBFNodeData* Node : {At(Column, Row), At(Column + 1, Row), At(Column + 1, Row + 1), At(Column, Row + 1)})
			{
				Bay->AddNode(Node);
			}
			GiveFrame(Bay, Row == 0 && Column == 0 ? 1 : 0);
			Bays.push_back(Bay);
		}
	}

	FBFKeyPlanNodeTable Nodes;
	FBFKeyPlanEdgeTable Edges;
	FBFProductAssemblyIndex Index;
	for (UBFPolyLineData* Bay : Bays)
	{
		for (int32 Corner = 0; Corner < Bay->NumNodes(); ++Corner)
		{
			// Sixteen corners are visited but shared ones are found again by their node, which
			// leaves nine entries.
			Nodes.GetOrAddNodeId(Bay->GetNodes()[static_cast<std::size_t>(Corner)]);
		}
	}
	for (UBFPolyLineData* Bay : Bays)
	{
		const auto& BayNodes = Bay->GetNodes();
		for (std::size_t Corner = 0; Corner < BayNodes.size(); ++Corner)
		{
			// The remainder joins the last corner back to the first, giving four sides for each
			// bay.
			Edges.AddEdge(BayNodes[Corner], BayNodes[(Corner + 1) % BayNodes.size()], Bay, Nodes);
		}
		Index.AddBay(Bay, Nodes);
	}
	// The areas are worked out once all bays are in the index.
	Index.ComputeOutlineAreas();

	EXPECT_EQ(Nodes.Nodes.Num(), 9);
	EXPECT_EQ(Nodes.OwnerNodeCounts.FindChecked(Holder->GetObjectId()), 9);
	EXPECT_EQ(Nodes.Bounds.Min, FVector2D(0, 0));
	EXPECT_EQ(Nodes.Bounds.Max, FVector2D(20, 20));
	// Sixteen bay sides: the four inner sides run once each way, so twelve joined pairs.
	EXPECT_EQ(Edges.Edges.Num(), 16);
	EXPECT_EQ(Edges.EdgePairHashes.Num(), 12);
	// Four inner sides meet at the centre node and each is there twice, once for each direction,
	// which makes eight.
	EXPECT_EQ(Edges.NodeEdges.FindChecked(At(1, 1)->GetObjectId()).Num(), 8);
	EXPECT_EQ(Index.NumBays(), 4);
	for (UBFPolyLineData* Bay : Bays)
	{
		EXPECT_FLOAT_EQ(Index.AreasByOwner.FindChecked(Bay->GetObjectId()), 100.0f);
		EXPECT_EQ(Index.GetIrregularFlag(Index.IndexByOwner.FindChecked(Bay->GetObjectId())), 0);
	}

	for (UBFPolyLineData* Bay : Bays)
	{
		Bay->ExplodePurlins(Project);
	}
	const std::vector<UBFPolyLineData*> Lines = PolylinesBesides({Holder, Bays[0], Bays[1], Bays[2], Bays[3]});
	// All four bays were asked to explode, but the first alone had a purlin.
	ASSERT_EQ(Lines.size(), 1u);
	// One purlin halves the side of 10, so the line crosses the bay at 5.
	EXPECT_EQ(PointsOf(Lines[0]), (std::vector<FVector2D>{FVector2D(0, 5), FVector2D(10, 5)}));
	EXPECT_EQ(AssemblyOf(Bays[0]).NumPurlins, 0);
}
