// The keys linked to a selected key by its key plan's geometry: coincident nodes of other lines,
// the collinear run of a segment with the lines that continue it, the ends touching the run, never
// the key itself, and the source key's height carried over.
#include "SnapSceneFixture.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"

#include <gtest/gtest.h>

namespace
{
class LinkedKeys : public FSnapSceneFixture
{
protected:
	LinkedKeys()
		: FSnapSceneFixture({300.0f})
	{
	}

	// Adding the line to KeyplanItems makes it part of the plan whose geometry is searched; the
	// tests keep the returned pointer to recognise it in the results.
	UBFPolyLineData* Wall(const FVector2D& Start, const FVector2D& End)
	{
		UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, {Start, End});
		KeyPlan->KeyplanItems.Add(Polyline);
		return Polyline;
	}

	// ParentHierarchy runs from the inside out, the line first and then its key plan. The plan has
	// to be in it, since a key without one has no linked keys.
	FBFSelectionKey NodeKey(UBFPolyLineData* Line, int32 Index) const
	{
		FBFSelectionKey Key;
		Key.MainObject = Line;
		Key.SubObject1 = Line->GetNodes()[static_cast<size_t>(Index)].Get();
		Key.SubObjIndex1 = Index;
		Key.KeyType = EBFSelectionKeyType::Point;
		Key.ParentHierarchy = {Line, KeyPlan};
		return Key;
	}
	// Reversing swaps the nodes and their indices together, so each index still names the node
	// beside it. It is the same segment, walked from its other end.
	FBFSelectionKey SegmentKey(UBFPolyLineData* Line, bool bReversed = false) const
	{
		FBFSelectionKey Key;
		Key.MainObject = Line;
		Key.SubObject1 = Line->GetNodes()[bReversed ? 1 : 0].Get();
		Key.SubObject2 = Line->GetNodes()[bReversed ? 0 : 1].Get();
		Key.SubObjIndex1 = bReversed ? 1 : 0;
		Key.SubObjIndex2 = bReversed ? 0 : 1;
		Key.KeyType = EBFSelectionKeyType::LineSegment;
		Key.ParentHierarchy = {Line, KeyPlan};
		return Key;
	}

	// Walls are added after the fixture is built, so the project is restored before each query,
	// and the focus chain is fetched only after that.
	std::vector<FBFSelectionKey> Linked(const FBFSelectionKey& Key)
	{
		Project()->RestoreObjects();
		return BFSelectionKeys::GetLinkedKeys(Key, Tools()->FocusManager->GetFocusChain(Project()), FBFVisibilityManager::GetVisibilityState());
	}
};
}

TEST_F(LinkedKeys, ANodeLinksToTheEndOfAnotherLineHalfAUnitAwayButNotAWholeUnit)
{
	UBFPolyLineData* First = Wall(FVector2D(0, 0), FVector2D(100, 0));
	UBFPolyLineData* Near = Wall(FVector2D(100.5, 0), FVector2D(100.5, 80));
	UBFPolyLineData* Far = Wall(FVector2D(0, 1), FVector2D(-80, 1));
	// Node 1 of First lies at (100, 0) and Near begins at (100.5, 0), a distance of 0.5. Far
	// begins at (0, 1), exactly 1.0 from node 0, which shows that the limit itself is excluded.
	const std::vector<FBFSelectionKey> AtEnd = Linked(NodeKey(First, 1));
	ASSERT_EQ(AtEnd.size(), 1u);
	EXPECT_EQ(AtEnd[0].MainObject, Near);
	EXPECT_EQ(AtEnd[0].SubObject1, Near->GetNodes()[0]);
	EXPECT_EQ(AtEnd[0].KeyType, EBFSelectionKeyType::Point);
	EXPECT_EQ(AtEnd[0].SubObject2, nullptr);
	EXPECT_FALSE(AtEnd[0].Elevation.has_value()) << "no height in, none out";

	FBFSelectionKey AtStart = NodeKey(First, 0);
	AtStart.Elevation = 300.0f;
	EXPECT_TRUE(Linked(AtStart).empty()) << "the other line ends exactly 1.0 away";
	(void)Far;
}

TEST_F(LinkedKeys, OverlappingCollinearWallsAndOneContinuingThemFormOneRun)
{
	UBFPolyLineData* First = Wall(FVector2D(0, 0), FVector2D(100, 0));
	UBFPolyLineData* Overlapping = Wall(FVector2D(50, 0.5), FVector2D(150, 0.5));
	// Begins 50.5 beyond the end of First but only about 0.71 from the end of Overlapping at (150,
	// 0.5), so it can join only through that wall: the run has to grow as lines are added. Across
	// stands at x = 300, 50 past the end of the run.
	UBFPolyLineData* Continuing = Wall(FVector2D(150.5, 0), FVector2D(250, 0));
	UBFPolyLineData* Across = Wall(FVector2D(300, 50), FVector2D(300, -50));
	FBFSelectionKey Key = SegmentKey(First);
	Key.Elevation = 12.0f;
	const std::vector<FBFSelectionKey> Keys = Linked(Key);
	std::vector<const UObject*> Segments;
	for (const FBFSelectionKey& Found : Keys)
	{
		EXPECT_NE(Found.MainObject, First) << "never the key's own line";
		EXPECT_EQ(Found.Elevation, 12.0f) << "the source key's height";
		EXPECT_NE(Found.MainObject, Across) << "it does not touch the run";
		// Nodes touching the run may be returned as point keys as well. Their number is left open,
		// and only the segments are compared, in order.
		if (Found.KeyType != EBFSelectionKeyType::Point)
		{
			Segments.push_back(Found.MainObject.Get());
		}
	}
	EXPECT_EQ(Segments, (std::vector<const UObject*>{Overlapping, Continuing}));
}

TEST_F(LinkedKeys, ALineEndingOnTheSegmentGivesItsEndNodeAndTheKeyNeverItself)
{
	UBFPolyLineData* First = Wall(FVector2D(0, 0), FVector2D(100, 0));
	// The second node stops 0.3 short of First's line at x = 50, far from both of its ends, so the
	// link comes from touching the segment and not from coincident nodes.
	UBFPolyLineData* Stem = Wall(FVector2D(50, 80), FVector2D(50, 0.3));
	for (const bool bReversed : {false, true})
	{
		const std::vector<FBFSelectionKey> Keys = Linked(SegmentKey(First, bReversed));
		ASSERT_EQ(Keys.size(), 1u) << bReversed;
		EXPECT_EQ(Keys[0].KeyType, EBFSelectionKeyType::Point);
		EXPECT_EQ(Keys[0].MainObject, Stem);
		EXPECT_EQ(Keys[0].SubObject1, Stem->GetNodes()[1]) << "the end on the segment's line";
		// The node is at index 1 in its line, yet the key carries -1: a key found this way names
		// its node by the object, so callers must not use the index to look it up.
		EXPECT_EQ(Keys[0].SubObjIndex1, -1);
	}
	// Same segment and hierarchy, only the key type differs: the type alone decides that nothing
	// is linked.
	FBFSelectionKey Other = SegmentKey(First);
	Other.KeyType = EBFSelectionKeyType::DeckFace;
	EXPECT_TRUE(Linked(Other).empty());
	FBFSelectionKey WithoutKeyPlan = SegmentKey(First);
	WithoutKeyPlan.ParentHierarchy = {First};
	EXPECT_TRUE(Linked(WithoutKeyPlan).empty());
}

TEST_F(LinkedKeys, FuseModeAddsTheLinkedKeysToTheSelectionInFocus)
{
	UBFPolyLineData* First = Wall(FVector2D(0, 0), FVector2D(100, 0));
	UBFPolyLineData* Near = Wall(FVector2D(100.5, 0), FVector2D(100.5, 80));
	Project()->RestoreObjects();
	UBFSelectionData* Selection = Tools()->SelectionData;
	Selection->SetObjectsSelected({NodeKey(First, 1)});
	const FBFFocusChain& Chain = Tools()->FocusManager->GetFocusChain(Project());
	const FBFVisibilityState Visibility = FBFVisibilityManager::GetVisibilityState();
	// The same call with the same chain and visibility runs before and after the switch, so
	// bFuseMode alone accounts for the second key. The stored selection is not changed in between.
	EXPECT_EQ(Selection->GetSelectedKeysInFocus(Visibility, Chain).size(), 1u);
	Selection->bFuseMode = true;
	const std::vector<FBFSelectionKey> Fused = Selection->GetSelectedKeysInFocus(Visibility, Chain);
	ASSERT_EQ(Fused.size(), 2u);
	EXPECT_EQ(Fused[1].SubObject1, Near->GetNodes()[0]);
}
