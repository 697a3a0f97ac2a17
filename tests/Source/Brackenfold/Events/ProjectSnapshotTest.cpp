/*
 * Checks project snapshots from two sides: the one the broker keeps through its refreshes, and the
 * diff between two of them. The first test edits a project step by step and compares the broker's
 * snapshot with a new walk after each step. The second makes its own walks before and after a
 * group of edits, so its result does not depend on how the broker refreshed.
 */
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotDiff.h"

#include "tests/Source/Brackenfold/Events/Support/EventsTestProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The broker's snapshot against a walk made from nothing: the same nodes in the same walk order,
// the same sets (ancestors in the same order) and hashes.
void ExpectSameAsAFreshWalk(FBFEventsTestProject& Test, const std::string& Step)
{
	const FBFProjectSnapshot& Kept = Test.Broker()->GetSnapshot();
	FBFProjectSnapshot Fresh(Test.Project(), Test.Project()->GetRegistrySignature());
	Fresh.Populate();
	std::vector<FGuid> KeptIds;
	std::vector<FGuid> FreshIds;
	for (const FBFSnapshotNode* Node : Kept.GetNodesInWalkOrder())
	{
		KeptIds.push_back(Node->ObjectId);
	}
	for (const FBFSnapshotNode* Node : Fresh.GetNodesInWalkOrder())
	{
		FreshIds.push_back(Node->ObjectId);
	}
	// Order is compared first, and a mismatch ends only this helper: the calling test goes on to
	// its next step.
	ASSERT_EQ(KeptIds, FreshIds) << Step;
	EXPECT_EQ(FBFProjectSnapshot::DescribeDifference(Kept, Fresh), "") << Step;
}

std::unique_ptr<FBFProjectSnapshot> Walk(FBFEventsTestProject& Test)
{
	// Walks the project as it stands at the call, so one taken before an edit can be held against
	// one taken after it.
	auto Snapshot = std::make_unique<FBFProjectSnapshot>(Test.Project(), Test.Project()->GetRegistrySignature());
	Snapshot->Populate();
	return Snapshot;
}
}

TEST(ProjectSnapshot, EachRefreshGivesWhatAWalkFromNothingGives)
{
	// Refreshes reuse the room of the snapshot they replaced; none may keep anything of it.
	FBFEventsTestProject Test;
	UBFTestBuilding* Building = Test.AddBuilding(3);
	std::vector<UBFTestPolyLine*> PolyLines;
	for (int32 Index = 0; Index < 4; ++Index)
	{
		PolyLines.push_back(Test.AddPolyLine(Index + 1));
	}
	ExpectSameAsAFreshWalk(Test, "built");

	// Six nodes, where the largest polyline so far has four, so this refresh has to hold a longer
	// list than before.
	Test.AddPolyLine(6);
	ExpectSameAsAFreshWalk(Test, "a larger polyline added");

	{
		// The batch lasts until the closing brace, so the comparison has to stand after it.
		const FBFChangeBrokerBatchScope Batch(Test.Broker());
		std::erase(Test.Project()->PolyLines, PolyLines[1]);
		PolyLines[1]->MarkForDeletion();
		Test.AddNode(PolyLines[3]);
	}
	ExpectSameAsAFreshWalk(Test, "a polyline gone and a node added in one batch");

	// Swapping the array's elements tells the broker nothing, hence the explicit request. The sets
	// stay equal here; only the walk order can show a stale snapshot.
	std::swap(Building->Levels[0], Building->Levels[2]);
	Test.Broker()->RequestSnapshotUpdate();
	ExpectSameAsAFreshWalk(Test, "levels reordered");

	Test.AddBuilding(1);
	ExpectSameAsAFreshWalk(Test, "a building added");
}

TEST(ProjectSnapshot, TheDiffFlagsWhatWasAddedRemovedReorderedAndWhoseSetsChanged)
{
	FBFEventsTestProject Test;
	UBFTestBuilding* Building = Test.AddBuilding(2);
	UBFTestBuilding* Untouched = Test.AddBuilding(1);
	UBFTestPolyLine* Going = Test.AddPolyLine(2);
	UBFTestPolyLine* Growing = Test.AddPolyLine(1);
	const std::unique_ptr<FBFProjectSnapshot> Before = Walk(Test);

	// Fetched before the edits, because its id is looked up in the diff after its polyline has
	// left the project.
	UBFTestNode* GoingNode = Going->Nodes[0];
	std::erase(Test.Project()->PolyLines, Going);
	Going->MarkForDeletion();
	UBFTestNode* NewNode = Test.AddNode(Growing);
	UBFTestPolyLine* Coming = Test.AddPolyLine(0);
	std::swap(Building->Levels[0], Building->Levels[1]);
	const std::unique_ptr<FBFProjectSnapshot> After = Walk(Test);
	// The newer snapshot goes first; the other way round, added objects would come out as removed.
	const FBFSnapshotDiff Diff = FBFSnapshotDiff::Compute(*After, *Before);

	using namespace BFSnapshotDiffFlags;
	struct FCase
	{
		const char* Name;
		const UBFBaseDataObject* Object;
		uint16 Flags;
	};
	const std::vector<FCase> Cases = {
		{"the project: a child gone, one come, a node more below", Test.Project(), ChildrenChanged | DescendantsChanged},
		{"the removed polyline", Going, Removed},
		{"the removed polyline's node", GoingNode, Removed},
		{"the polyline with a node more", Growing, ChildrenChanged | DescendantsChanged | OrderedChildrenChanged},
		{"its new node", NewNode, Added},
		{"the new polyline", Coming, Added},
		{"the building with its levels swapped: same sets", Building, OrderedChildrenChanged},
		{"the other building", Untouched, 0},
		{"a level", Building->Levels[0], 0},
	};
	for (const FCase& Case : Cases)
	{
		const FBFSnapshotDiff::FEntry* Entry = Diff.GetEntries().Find(Case.Object->GetObjectId());
		// A missing entry counts as 0, so this check alone cannot tell an object without an entry
		// from one whose entry has no flags; the count below does.
		EXPECT_EQ(Entry ? Entry->Flags : 0, Case.Flags) << Case.Name;
	}
	// Seven cases have flags, and the removed polyline had two nodes of which only one is listed:
	// 7 + 1 = 8. That leaves no entry for the other building or the levels.
	EXPECT_EQ(Diff.GetEntries().Num(), 8) << "the cases above and the second node of the removed polyline, nothing else";
}
