// One edit along the whole road: a context, a batch, subscribers by priority, deferred work, an
// added and a deleted object, then undo and redo of the edit.
#include "Source/Brackenfold/Data/BFHistoryStep.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"

#include "tests/Source/Brackenfold/Events/Support/BrokerTestHelpers.h"
#include "tests/Source/Brackenfold/Events/Support/EventsTestProject.h"

#include <gtest/gtest.h>

namespace
{
// The node GUIDs of the current project's polyline; each must resolve in the project's registry.
std::vector<FGuid> NodeIds(const FBFEventsTestProject& Test)
{
	std::vector<FGuid> Ids;
	// Read from the owner at each call, so after an undo or a redo the ids come from the project
	// the owner holds by then.
	const UBFTestProject* Project = Cast<UBFTestProject>(Test.Owner()->ProjectData.Get());
	for (const UBFTestNode* Node : Project->PolyLines[0]->Nodes)
	{
		// Compares the object and not just the id: a registry entry that still points to another
		// node with the same GUID fails.
		EXPECT_EQ(Project->FindObjectByGuid(Node->GetObjectId()), Node);
		Ids.push_back(Node->GetObjectId());
	}
	return Ids;
}

void Undo(UBFDataOwner* Owner)
{
	// Work deferred by the undo runs when this context closes, so it is done before the caller
	// looks at the project.
	FBFEventContext Context("History Action");
	EXPECT_TRUE(BFHistoryStep::Undo(*Owner));
}

void Redo(UBFDataOwner* Owner)
{
	FBFEventContext Context("History Action");
	EXPECT_TRUE(BFHistoryStep::Redo(*Owner));
}
}

TEST(EditRoad, AnEditFromContextToUndo)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(3);
	UBFDataObjectChangeBroker* Broker = Test.Broker();
	FHeardLog Log;
	// The return type is spelled out because a deduced one would drop the reference and hand back
	// a copy of the request.
	auto OnNodes = [&](uint32 Key) -> FBFDataObjectChangeSubscriptionRequest& {
		return Broker->Subscribe(Test.Project(), TestKey(Key)).WithFilter().WithClassFilter<UBFTestNode>();
	};
	// Subscribed first but heard second: the higher priority is called first, whatever the order
	// of subscription.
	OnNodes(1).OnChangeTypes(BFChangeMasks::PropertyEdit).WithPriority(0).SetDeferToEventEnd(false).SetCallback(Log.TagOnly("p0")).Done();
	OnNodes(2).OnChangeTypes(BFChangeMasks::PropertyEdit).SetDeferToEventEnd(false).SetCallback(Log.TagOnly("p2")).Done();
	OnNodes(3).OnChangeTypes(EBFDataObjectChangeFlags::Added).SetDeferToEventEnd(false).SetCallback(Log.TagOnly("added")).Done();
	// Neither this request nor the next one sets its deferral, yet the checks below expect the
	// removal to be heard at once and the geometry change at the end of the context.
	OnNodes(4).OnChangeTypes(EBFDataObjectChangeFlags::Removed).SetCallback(Log.TagOnly("removed")).Done();
	Broker->Subscribe(Test.Project(), TestKey(5)).WithObjectFilter(PolyLine).OnChangeTypes(EBFDataObjectChangeFlags::Geometry).SetCallback(Log.TagOnly("deferred")).Done();
	Broker->RequestSnapshotUpdate();

	const std::vector<FGuid> Before = NodeIds(Test);
	// Must come before the first change, since this is the state that the undo has to bring back.
	Test.Owner()->ProjectHistory->SaveStateBeforeModification("Deleting object", nullptr, Test.Project(), nullptr, /*bClearRedo=*/true);
	{
		FBFEventContext Context("Deleting object");
		// Only the addresses matter. Three owners are needed because work queued again for the
		// same owner would be dropped.
		int32 Owners[3] = {};
		Context.DeferToEnd(&Owners[0], BFDeferPriority::DeletionAndMeshes, [&Log]() { Log.Entries.push_back("notice 0"); });
		Context.DeferToEnd(&Owners[1], BFDeferPriority::Notice, [&Log]() { Log.Entries.push_back("notice 150"); });
		Context.DeferToEnd(&Owners[2], BFDeferPriority::Pipelines, [&Log]() { Log.Entries.push_back("notice 50"); });
		{
			FBFChangeBrokerBatchScope Batch(Broker);
			for (UBFTestNode* Node : PolyLine->Nodes)
			{
				Node->OnBrackenfoldPropertyChanged(nullptr);
				Node->PublishChange(BFChangeMasks::PropertyEdit);
			}
			EXPECT_TRUE(Log.Entries.empty());
		}
		// Each node is announced twice in the batch, but each watcher hears it once: 3 nodes times
		// 2 watchers gives 6 entries. They go node by node, and by priority within a node.
		EXPECT_EQ(Log.Entries, (std::vector<std::string>{"p2", "p0", "p2", "p0", "p2", "p0"}));
		Log.Entries.clear();

		// The batch is closed by now, so this addition and the removal after it are heard straight
		// away, although the context is still open.
		UBFTestNode* Added = Test.AddNode(PolyLine);
		EXPECT_EQ(Log.Entries, std::vector<std::string>{"added"});
		UBFTestNode* Deleted = PolyLine->Nodes[0];
		PolyLine->Nodes.erase(PolyLine->Nodes.begin());
		Deleted->MarkForDeletion();
		EXPECT_EQ(Log.Entries, (std::vector<std::string>{"added", "removed"}));
		(void)Added;
		Log.Entries.clear();
	}
	// The notices were queued as 0, 150, 50 and run from the highest down. The deferred watcher
	// follows them with a single call for the whole edit.
	EXPECT_EQ(Log.Entries, (std::vector<std::string>{"notice 150", "notice 50", "notice 0", "deferred"}));
	const std::vector<FGuid> After = NodeIds(Test);
	ASSERT_EQ(After.size(), 3u);
	// One node was added and one deleted, so the count is 3 both before and after; only the ids
	// show the edit.
	EXPECT_NE(After, Before);

	Undo(Test.Owner());
	EXPECT_EQ(NodeIds(Test), Before);
	EXPECT_EQ(Test.Owner()->ProjectHistory->RedoStack.size(), 1u);

	Redo(Test.Owner());
	// Redo brings back the added node under the GUID it had, not a new node in its place.
	EXPECT_EQ(NodeIds(Test), After);
	EXPECT_TRUE(Test.Owner()->ProjectHistory->RedoStack.empty());
}
