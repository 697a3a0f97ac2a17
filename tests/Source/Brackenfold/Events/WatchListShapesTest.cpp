// The shapes of watcher lists, on lists the watch index builds: the nodes of one line share a shape, and
// anything that could make a walk of one list tell wrongly about another gives another shape.
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFWatchListShapes.h"

#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSubscriptionIndex.h"

#include "tests/Source/Brackenfold/Events/Support/BrokerTestHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
FBFDataObjectKey ObjectKey(uint32 Number)
{
	return FBFDataObjectKey(FGuid(0x5A4BE000u, 0u, 0u, Number));
}

const FBFDataObjectKey Line = ObjectKey(100);
const FBFDataObjectKey OtherLine = ObjectKey(101);
constexpr uint16 Geometry = 1;
constexpr uint16 Shape = 2;

// A node of a line: watched for the line by two subscriptions, and for itself by a third.
void MergeNode(FBFSubscriptionIndex& Index, const FBFDataObjectKey& Node, const FBFDataObjectKey& Of, uint16 OwnMask = Geometry)
{
	Index.Merge(FBFWatchResult{Node, Of, TestKey(1), Geometry});
	Index.Merge(FBFWatchResult{Node, Of, TestKey(2), Geometry | Shape});
	Index.Merge(FBFWatchResult{Node, Node, TestKey(3), OwnMask});
}

uint32 ShapeOf(FBFWatchListShapes& Shapes, FBFSubscriptionIndex& Index, const FBFDataObjectKey& Watched)
{
	const std::vector<FBFWatcher>& List = *Index.FindWatchers(Watched);
	return Shapes.Find(List.data(), List.size());
}
}

TEST(WatchListShapes, NodesOfOneLineShareAShapeAndAnyOtherTargetMaskOrOrderIsAnother)
{
	FBFSubscriptionIndex Index;
	for (uint32 Node = 0; Node < 3; ++Node)
	{
		MergeNode(Index, ObjectKey(Node), Line);
	}
	MergeNode(Index, ObjectKey(3), OtherLine);
	MergeNode(Index, ObjectKey(4), Line, /*OwnMask=*/Shape);
	// The same entries in another order.
	Index.Merge(FBFWatchResult{ObjectKey(5), Line, TestKey(2), Geometry | Shape});
	Index.Merge(FBFWatchResult{ObjectKey(5), Line, TestKey(1), Geometry});
	Index.Merge(FBFWatchResult{ObjectKey(5), ObjectKey(5), TestKey(3), Geometry});

	FBFWatchListShapes Shapes;
	const uint32 First = ShapeOf(Shapes, Index, ObjectKey(0));
	ASSERT_NE(First, 0u);
	ASSERT_NE(First, FBFWatchListShapes::None);
	EXPECT_EQ(ShapeOf(Shapes, Index, ObjectKey(1)), First) << "its own entry is of the same subscription and mask";
	EXPECT_EQ(ShapeOf(Shapes, Index, ObjectKey(2)), First);
	const uint32 Others[] = {
		ShapeOf(Shapes, Index, ObjectKey(3)), ShapeOf(Shapes, Index, ObjectKey(4)), ShapeOf(Shapes, Index, ObjectKey(5))};
	for (const uint32 Other : Others)
	{
		EXPECT_NE(Other, First);
		EXPECT_NE(Other, FBFWatchListShapes::None);
	}
	EXPECT_NE(Others[0], Others[1]);
	EXPECT_NE(Others[1], Others[2]);
}

TEST(WatchListShapes, ARecordTakenAgainOrAClearNeverGivesAnEarlierNumber)
{
	FBFSubscriptionIndex Index;
	const FBFWatchResult Watch{ObjectKey(0), Line, TestKey(1), Geometry};
	Index.Merge(Watch);
	FBFWatchListShapes Shapes;
	const uint32 Before = ShapeOf(Shapes, Index, ObjectKey(0));
	const FBFTargetRecord* Record = Index.FindWatchers(ObjectKey(0))->front().Record;

	// The record goes with the node's entry; merged again, the same record is taken from the free list.
	Index.RemoveObjects({ObjectKey(0)});
	Index.Merge(Watch);
	ASSERT_EQ(Index.FindWatchers(ObjectKey(0))->front().Record, Record);
	const uint32 Again = ShapeOf(Shapes, Index, ObjectKey(0));
	EXPECT_NE(Again, Before) << "a record taken again is not its former self";

	Shapes.Clear();
	const uint32 AfterClear = ShapeOf(Shapes, Index, ObjectKey(0));
	EXPECT_NE(AfterClear, Before);
	EXPECT_NE(AfterClear, Again);
	EXPECT_EQ(ShapeOf(Shapes, Index, ObjectKey(0)), AfterClear);
}

TEST(WatchListShapes, AListOfMoreEntriesThanAWalkKeepsPlacesForHasNone)
{
	FBFSubscriptionIndex Index;
	for (uint32 Subscription = 1; Subscription <= 65; ++Subscription)
	{
		Index.Merge(FBFWatchResult{ObjectKey(0), Line, TestKey(Subscription), Geometry});
		if (Subscription <= 64)
		{
			Index.Merge(FBFWatchResult{ObjectKey(1), Line, TestKey(Subscription), Geometry});
		}
	}
	FBFWatchListShapes Shapes;
	EXPECT_EQ(ShapeOf(Shapes, Index, ObjectKey(0)), FBFWatchListShapes::None);
	EXPECT_NE(ShapeOf(Shapes, Index, ObjectKey(1)), FBFWatchListShapes::None);
}
