// The join tool: chains of touching open polylines made one (which polyline receives, the order of
// the copied nodes, what is deleted), a polyline whose ends touch closed, the box test of a touch,
// the partner found for a single segment, and the selections that join nothing.
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Tools/BFJoinTool.h"
#include "EditToolScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The fixture turns a list of segment keys into a selection and starts the tool on it. The join is
// finished when the start returns, so the tests read nodes, deletion marks and the newest history
// step straight afterwards, with no frame in between.
class JoinTool : public FEditToolScene
{
protected:
	// The segments selected in this order, then the join.
	void JoinSelected(const std::vector<FBFSelectionKey>& Keys)
	{
		// The order of the keys is part of the input: with A and B touching, it decides which of
		// the two receives.
		for (const FBFSelectionKey& Key : Keys)
		{
			Selection()->AddSelectedDriverObject(Key, /*bWithExtendedKeys=*/false);
		}
		Start<UBFJoinTool>();
	}
	// The cast is used unchecked, so the object must be non-null and deleteable. The tests ask
	// this of polylines after the join and so rely on a deleted one staying readable.
	static bool IsDeleted(UBFBaseDataObject* Object) { return Cast<IBFDeleteableData>(Object)->IsBeingDeleted(); }
	// A (a0..a3) and B (b0..b2) with a3 on b0, A's last and B's first segment selected.
	void CheckTwoPolylineJoin(bool bASelectedFirst, const std::vector<FVector2D>& Joined)
	{
		UBFPolyLineData* A = Line({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
		UBFPolyLineData* B = Line({{300, 0}, {300, 100}, {300, 200}});
		UBFPolyLineData* Receiver = bASelectedFirst ? A : B;
		UBFPolyLineData* Deleted = bASelectedFirst ? B : A;
		// This list is copied before the join because the receiver has other nodes afterwards; a
		// reference to its list could not show what became of the old ones.
		const std::vector<TObjectPtr<UBFNodeData>> Replaced = Receiver->GetNodes();
		if (bASelectedFirst)
		{
			JoinSelected({LastSegment(A), SegmentKey(B, 0)});
		}
		else
		{
			JoinSelected({SegmentKey(B, 0), LastSegment(A)});
		}
		// Four nodes and three make six: a3 and b0 both lie at (300, 0), and that point is kept
		// once.
		EXPECT_EQ(Points(Receiver), Joined);
		EXPECT_FALSE(Receiver->IsClosed());
		EXPECT_TRUE(IsDeleted(Deleted));
		EXPECT_FALSE(IsDeleted(Receiver));
		// The outer is checked on the whole receiver, because a node taken over as it was would
		// still belong to the polyline that is deleted.
		for (const UBFNodeData* Node : Receiver->GetNodes())
		{
			EXPECT_EQ(Node->GetOuter(), Receiver) << "copies of the nodes";
		}
		for (UBFNodeData* Node : Replaced)
		{
			EXPECT_TRUE(IsDeleted(Node)) << "the receiver's replaced nodes go";
		}
		EXPECT_EQ(NewestStep(), "Joining separate polylines +key plan");
	}
	// The last segment's key.
	FBFSelectionKey LastSegment(UBFPolyLineData* Polyline) const { return SegmentKey(Polyline, Polyline->NumNodes() - 2); }
};
}

TEST_F(JoinTool, TheFirstSelectedOfTwoPolylinesReceivesTheOtherReversed)
{
	// The joined line runs b2, b1, the shared node, a2, a1, a0, so the receiver's own nodes are
	// turned round too.
	CheckTwoPolylineJoin(/*bASelectedFirst=*/true, {{300, 200}, {300, 100}, {300, 0}, {200, 0}, {100, 0}, {0, 0}});
}

// A fixture of its own: cleared selection entries would be reused in reverse order.
TEST_F(JoinTool, TheFirstSelectedOfTwoPolylinesReceivesTheOtherAfterItself)
{
	// B receives here, yet A's nodes come first: what changes with the selection order is the
	// running direction, not the shape.
	CheckTwoPolylineJoin(/*bASelectedFirst=*/false, {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 100}, {300, 200}});
}

TEST_F(JoinTool, AChainJoinsIntoOneAndAStraySegmentIsIgnored)
{
	UBFPolyLineData* A = Line({{0, 0}, {100, 0}});
	UBFPolyLineData* B = Line({{100, 0}, {200, 0}});
	UBFPolyLineData* C = Line({{200, 0}, {300, 0}});
	UBFPolyLineData* Stray = Line({{0, 500}, {100, 500}});
	// The stray lies 500 units from the chain and shares no end with it, but it is selected like
	// the others, so the tool has to leave it out itself.
	JoinSelected({SegmentKey(A, 0), SegmentKey(B, 0), SegmentKey(C, 0), SegmentKey(Stray, 0)});
	// Three lines of two nodes have six, less one at each of the two seams, (100, 0) and (200, 0),
	// which leaves four.
	EXPECT_EQ(Points(A), (std::vector<FVector2D>{{300, 0}, {200, 0}, {100, 0}, {0, 0}})) << "the lowest of the chain receives";
	EXPECT_TRUE(IsDeleted(B));
	EXPECT_TRUE(IsDeleted(C));
	EXPECT_FALSE(IsDeleted(Stray));
	EXPECT_EQ(Points(Stray), (std::vector<FVector2D>{{0, 500}, {100, 500}}));
}

TEST_F(JoinTool, OfSeparateChainsOnlyTheFirstJoinsAndKeepsTheReceiverInIt)
{
	// The other chain lies lowest in the drawing order: it must neither receive nor lose anything.
	UBFPolyLineData* C = Line({{0, 500}, {100, 500}});
	UBFPolyLineData* D = Line({{100, 500}, {200, 500}});
	UBFPolyLineData* A = Line({{0, 0}, {100, 0}});
	UBFPolyLineData* B = Line({{100, 0}, {200, 0}});
	const std::vector<TObjectPtr<UBFNodeData>> OldA = A->GetNodes();
	// A's chain is selected first but drawn last, so selection order and drawing order disagree. A
	// receiver picked from the whole selection by drawing order would be C.
	JoinSelected({SegmentKey(A, 0), SegmentKey(B, 0), SegmentKey(C, 0), SegmentKey(D, 0)});
	// Two nodes and two, less the shared one at (100, 0).
	EXPECT_EQ(Points(A).size(), 3u);
	EXPECT_TRUE(IsDeleted(B));
	for (UBFPolyLineData* Other : {C, D})
	{
		EXPECT_FALSE(IsDeleted(Other));
		EXPECT_EQ(Other->NumNodes(), 2);
	}
	EXPECT_EQ(Points(C), (std::vector<FVector2D>{{0, 500}, {100, 500}}));
	for (UBFNodeData* Node : OldA)
	{
		EXPECT_TRUE(IsDeleted(Node)) << "no orphan nodes";
	}
}

TEST_F(JoinTool, SelectionsThatJoinNothing)
{
	// Some rows sit just beside a valid join. 101.01 is 1.01 from 100, a hundredth more than the
	// gap another test accepts. In the last row the ends (0, 0) and (0, 0.5) do touch, but segment
	// 1 is not an end segment, so the polyline must stay open.
	const struct
	{
		const char* Name;
		std::vector<std::vector<FVector2D>> Lines;
		// The selected segments as (line, segment index).
		std::vector<std::pair<int, int>> Selected;
	} Cases[] = {
		{"a fork: one node touched by two segments", {{{0, 0}, {100, 0}}, {{100, 0}, {200, 0}}, {{100, 0}, {100, 100}}}, {{0, 0}, {1, 0}, {2, 0}}},
		{"ends 1.01 apart on one axis", {{{0, 0}, {100, 0}}, {{101.01, 0}, {200, 0}}}, {{0, 0}, {1, 0}}},
		{"a touch at a node that is no end", {{{0, 0}, {100, 0}, {200, 0}}, {{100, 0}, {100, 100}}}, {{0, 1}, {1, 0}}},
		{"nothing selected", {{{0, 0}, {100, 0}}}, {}},
		{"a middle segment with the last of one polyline", {{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0.5}}}, {{0, 1}, {0, 3}}},
	};
	for (const auto& Case : Cases)
	{
		// The rows share one scene, so the selection and history of the row before must go first.
		// Its lines stay in the plan, and some lie exactly where the next row draws; the cleared
		// selection keeps them out of the join.
		Selection()->ClearDriverSelection();
		Owner()->ProjectHistory->Clear();
		std::vector<UBFPolyLineData*> Made;
		for (const std::vector<FVector2D>& Nodes : Case.Lines)
		{
			Made.push_back(Line(Nodes));
		}
		std::vector<FBFSelectionKey> Keys;
		for (const auto& [Polyline, Segment] : Case.Selected)
		{
			Keys.push_back(SegmentKey(Made[static_cast<size_t>(Polyline)], Segment));
		}
		JoinSelected(Keys);
		for (size_t Index = 0; Index < Made.size(); ++Index)
		{
			EXPECT_EQ(Points(Made[Index]), Case.Lines[Index]) << Case.Name;
			EXPECT_FALSE(IsDeleted(Made[Index]) || Made[Index]->IsClosed()) << Case.Name;
		}
		// With the history emptied at the start of the row, "none" shows that a join that does
		// nothing leaves no undo step either.
		EXPECT_EQ(NewestStep(), "none") << Case.Name;
	}
}

TEST_F(JoinTool, TouchingEndsCloseAPolylineAndASingleSegmentFindsItsPartner)
{
	// The last node is half a unit from the first, near enough to count as touching.
	const std::vector<FVector2D> Open = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0.5}};
	// Of the touching pair, (0, 0) is dropped and (0, 0.5) stays, so five nodes become four.
	const std::vector<FVector2D> Closed = {{100, 0}, {100, 100}, {0, 100}, {0, 0.5}};
	UBFPolyLineData* Both = Line(Open);
	JoinSelected({SegmentKey(Both, 0), LastSegment(Both)});
	EXPECT_TRUE(Both->IsClosed()) << "first and last segment";
	EXPECT_EQ(Points(Both), Closed) << "node 0 gives way";
	EXPECT_EQ(NewestStep(), "Join and close same polyline +key plan");

	// Each pass draws a new open polyline over the closed ones made before it. It must close on
	// itself and not take one of those as its partner.
	for (const bool bLast : {true, false})
	{
		Selection()->ClearDriverSelection();
		UBFPolyLineData* Single = Line(Open);
		JoinSelected({bLast ? LastSegment(Single) : SegmentKey(Single, 0)});
		EXPECT_TRUE(Single->IsClosed()) << (bLast ? "the last segment alone" : "the first segment alone");
		EXPECT_EQ(Points(Single), Closed);
	}

	Selection()->ClearDriverSelection();
	UBFPolyLineData* First = Line({{0, 1000}, {100, 1000}});
	// The partner's last node is at x = 0.5 and the first line's start at x = 0, so they touch
	// although the partner is not selected.
	UBFPolyLineData* Partner = Line({{-200, 1000}, {-100, 1000}, {0.5, 1000}});
	JoinSelected({SegmentKey(First, 0)});
	// Exactly one of the two must be deleted; which one receives is left open, and the next line
	// picks the survivor.
	EXPECT_TRUE(IsDeleted(First) != IsDeleted(Partner)) << "a single segment finds the partner at its first node";
	UBFPolyLineData* Joined = IsDeleted(First) ? Partner : First;
	EXPECT_EQ(Joined->NumNodes(), 4);
}

TEST_F(JoinTool, EndsOneUnitApartOnBothAxesTouch)
{
	UBFPolyLineData* A = Line({{0, 0}, {100, 0}});
	UBFPolyLineData* B = Line({{101, 1}, {200, 1}});
	JoinSelected({SegmentKey(A, 0), SegmentKey(B, 0)});
	// The gap is 1 in X and 1 in Y, about 1.41 in a straight line, so a test by distance with the
	// same limit would refuse it. The seam keeps B's node (101, 1), and A's (100, 0) goes.
	EXPECT_EQ(Points(A), (std::vector<FVector2D>{{200, 1}, {101, 1}, {0, 0}}));
	EXPECT_TRUE(IsDeleted(B));
}

TEST_F(JoinTool, AChainWhoseFarEndsMeetEndsClosed)
{
	UBFPolyLineData* A = Line({{0, 0}, {100, 0}, {100, 100}});
	UBFPolyLineData* B = Line({{100, 100}, {0, 100}, {0, 0}});
	// The selected segments meet at (0, 0); the ends left over both lie at (100, 100).
	JoinSelected({SegmentKey(A, 0), LastSegment(B)});
	UBFPolyLineData* Joined = IsDeleted(A) ? B : A;
	EXPECT_TRUE(IsDeleted(A) != IsDeleted(B));
	EXPECT_TRUE(Joined->IsClosed());
	// Six nodes lose one at (0, 0) and one at (100, 100).
	EXPECT_EQ(Joined->NumNodes(), 4) << "the seam's duplicate end node went";
}
