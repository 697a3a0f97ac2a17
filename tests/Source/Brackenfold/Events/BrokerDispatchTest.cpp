/*
 * Drives the change broker from subscription to callback and checks which callbacks run, how often
 * and in what order. The usual path is to build a project, subscribe, ask for a snapshot so that
 * the broker knows the objects and their links, publish a change and compare a log that the
 * callbacks fill. Two scopes alter the timing: an event context holds back deferred calls until it
 * closes, and a batch scope holds back the published changes themselves. Later tests cover
 * callbacks that publish, delete or unsubscribe during a dispatch, object lifetime, the dispatch
 * queue on its own and the broker's owner.
 */
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

#include "Platform/Object/GC/GarbageCollection.h"

#include "tests/Source/Brackenfold/Events/Support/BrokerTestHelpers.h"
#include "tests/Source/Brackenfold/Events/Support/EventsTestProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr uint16 Geometry = ToMask(EBFDataObjectChangeFlags::Geometry);

// A subscription of the project on one object: every kind, delivered at once unless deferred.
FGuid SubscribeOn(FBFEventsTestProject& Test, UBFBaseDataObject* Object, uint32 Key, FHeardLog& Log, std::string Tag,
	uint16 Mask = 0xFFFF, bool bDefer = false, uint8 Priority = 2)
{
	// Keys must differ between subscriptions meant to live side by side, so the tests number them.
	// The returned id can be passed to Unsubscribe and is invalid when the broker refuses the
	// request. The default priority, 2, is the one served first.
	return Test.Broker()
		->Subscribe(Test.Project(), TestKey(Key))
		.WithObjectFilter(Object)
		.OnChangeTypes(Mask)
		.WithPriority(Priority)
		.SetDeferToEventEnd(bDefer)
		.SetCallback(Log.TagOnly(std::move(Tag)))
		.Done();
}
}

TEST(ChangeBroker, ReportsWithUntrackedKindsDispatchNothing)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	FHeardLog Log;
	SubscribeOn(Test, PolyLine, 1, Log, "any");
	Test.Broker()->RequestSnapshotUpdate();

	// The subscription accepts the full mask 0xFFFF, so silence here comes from the broker
	// dropping these kinds, not from the subscriber's filter. The combined values check that two
	// such kinds together do not get through either.
	for (const uint16 Flags : {uint16(2), uint16(16), uint16(2 | 32), uint16(16 | 64)})
	{
		Test.Broker()->PublishChange(PolyLine, Flags);
	}
	EXPECT_TRUE(Log.Entries.empty());
	// Shows that the subscription was live all along; without it the empty log above would also
	// pass if nothing had been connected.
	Test.Broker()->PublishChange(PolyLine, Geometry);
	EXPECT_EQ(Log.Entries, std::vector<std::string>{"any"});
}

TEST(ChangeBroker, RemovedIsDeliveredAtOnceOtherKindsWaitForTheContext)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	FHeardLog Log;
	SubscribeOn(Test, PolyLine, 1, Log, "deferred", 0xFFFF, /*bDefer=*/true);
	Test.Broker()->RequestSnapshotUpdate();
	{
		FBFEventContext Context("Deferring");
		// The subscription asks to be deferred and a context is open, yet the removal is logged
		// before the context closes.
		Test.Broker()->PublishChange(PolyLine, ToMask(EBFDataObjectChangeFlags::Removed));
		EXPECT_EQ(Log.Entries, std::vector<std::string>{"deferred"});
		// Two kinds in one report make one waiting call, not two, so the log grows from one entry
		// to two when the context closes.
		Test.Broker()->PublishChange(PolyLine, 4 | 8);
		EXPECT_EQ(Log.Entries.size(), 1u);
	}
	EXPECT_EQ(Log.Entries, (std::vector<std::string>{"deferred", "deferred"}));
}

TEST(ChangeBroker, PrioritiesAreServedTwoOneZeroEqualOnesInQueueOrder)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	FHeardLog Log;
	SubscribeOn(Test, PolyLine, 1, Log, "p0", Geometry, false, 0);
	SubscribeOn(Test, PolyLine, 2, Log, "p1", Geometry, false, 1);
	SubscribeOn(Test, PolyLine, 3, Log, "p2a", Geometry, false, 2);
	SubscribeOn(Test, PolyLine, 4, Log, "p2b", Geometry, false, 2);
	Test.Broker()->RequestSnapshotUpdate();

	// All four match the same change, so the order in the log is purely the serving order.
	// Priority decides first, and only p2a and p2b, which tie, fall back on queue order.
	Test.Broker()->PublishChange(PolyLine, Geometry);
	// The watchers are walked from the last to the first, so the later subscription queues first.
	EXPECT_EQ(Log.Entries, (std::vector<std::string>{"p2b", "p2a", "p1", "p0"}));
}

TEST(ChangeBroker, APriorityThatIsNeverServedIsRefused)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	FHeardLog Log;
	// Only 0, 1 and 2 are served, so 3 is the first value out of range. The refusal has three
	// visible effects: an invalid id, no stored subscription and one report naming the priority.
	EXPECT_FALSE(SubscribeOn(Test, PolyLine, 1, Log, "p3", Geometry, false, 3).IsValid());
	EXPECT_EQ(Test.Broker()->NumSubscriptions(), 0);
	const std::vector<std::string> Reports = Test.TakeReports();
	// An ASSERT, because the next line indexes the first report and must not run on an empty list.
	ASSERT_EQ(Reports.size(), 1u);
	EXPECT_NE(Reports[0].find("priority 3"), std::string::npos) << Reports[0];
}

TEST(ChangeBroker, ADeferredSubscriptionHearsTwoChangesOnce)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	FHeardLog Log;
	SubscribeOn(Test, PolyLine, 1, Log, "once", Geometry, /*bDefer=*/true);
	Test.Broker()->RequestSnapshotUpdate();
	{
		FBFEventContext Context("Two changes");
		// Both publications have the same target and subscription, so the second finds a call
		// already waiting and adds none.
		Test.Broker()->PublishChange(PolyLine, Geometry);
		Test.Broker()->PublishChange(PolyLine, Geometry);
		EXPECT_TRUE(Log.Entries.empty());
	}
	EXPECT_EQ(Log.Entries, std::vector<std::string>{"once"});
}

TEST(ChangeBroker, GeometryOfNodesReachesThePolylineAlsoForNodesAddedLater)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(2);
	FHeardLog Log;
	// Publishing 32 on an object directly dispatches nothing, as the first test shows with 2 | 32,
	// yet a subscription to 0x20 hears the polyline when one of its nodes changes geometry. The
	// callback receives the polyline as target, not the node.
	Test.Broker()->Subscribe(Test.Project(), TestKey(1)).WithObjectFilter(PolyLine).OnChangeTypes(0x20).SetDeferToEventEnd(false).SetCallback(Log.Recorder("geometry")).Done();
	// Acts as a control: a node's geometry must not be taken for a change of the polyline's
	// children, so this tag must be absent from both comparisons below.
	Test.Broker()->Subscribe(Test.Project(), TestKey(2)).WithObjectFilter(PolyLine).OnChangeTypes(0x8).SetDeferToEventEnd(false).SetCallback(Log.Recorder("children")).Done();
	Test.Broker()->RequestSnapshotUpdate();
	Log.Entries.clear();

	Test.Broker()->PublishChange(PolyLine->Nodes[1], Geometry);
	EXPECT_EQ(Log.Entries, std::vector<std::string>{"geometry:" + PolyLine->GetName()});

	UBFTestNode* Later = Test.AddNode(PolyLine);
	// Drops anything heard while the node was being added, so that only the publication on the
	// next line counts.
	Log.Entries.clear();
	Test.Broker()->PublishChange(Later, Geometry);
	EXPECT_EQ(Log.Entries, std::vector<std::string>{"geometry:" + PolyLine->GetName()});
}

TEST(ChangeBroker, ReorderedChildrenAreReported)
{
	FBFEventsTestProject Test;
	UBFTestBuilding* Building = Test.AddBuilding(2);
	FHeardLog Log;
	SubscribeOn(Test, Building, 1, Log, "children", 0x8);
	Test.Broker()->RequestSnapshotUpdate();

	// Swapping the pointers registers nothing and publishes nothing; the broker can only learn of
	// the new order by comparing snapshots.
	std::swap(Building->Levels[0], Building->Levels[1]);
	// Asked for, the snapshot is compared even though the registry did not change.
	Test.Broker()->RequestSnapshotUpdate();
	EXPECT_EQ(Log.Entries, std::vector<std::string>{"children"});

	Log.Entries.clear();
	// The same mask also covers a child being added. No context is open and the subscription is
	// not deferred, so the call has arrived by the time AddLevel returns.
	Test.AddLevel(Building);
	EXPECT_EQ(Log.Entries, std::vector<std::string>{"children"});
}

TEST(ChangeBroker, AnObjectLinkedAfterItsRegistrationIsFoundWhenASnapshotIsAskedFor)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	FHeardLog Log;
	Test.Broker()->Subscribe(Test.Project(), TestKey(1)).WithFilter().WithClassFilter<UBFTestNode>().OnChangeTypes(Geometry).SetDeferToEventEnd(false).SetCallback(Log.Recorder("node")).Done();
	Test.Broker()->RequestSnapshotUpdate();

	// Registering refreshes the snapshot before the node is linked into its polyline.
	UBFTestNode* Node = NewObject<UBFTestNode>(PolyLine);
	Test.Project()->RegisterCreatedObject(Node);
	PolyLine->Nodes.emplace_back(Node);
	// Brings the new link into the snapshot. The refresh made during registration came too early
	// to see the node under its polyline.
	Test.Broker()->RequestSnapshotUpdate();

	Test.Broker()->PublishChange(Node, Geometry);
	EXPECT_EQ(Log.Entries.size(), 1u);
}

TEST(ChangeBroker, ThreeChangesInABatchFlushOnceDispatchThree)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(3);
	FHeardLog Log;
	Test.Broker()->Subscribe(Test.Project(), TestKey(1)).WithFilter().WithClassFilter<UBFTestNode>().OnChangeTypes(Geometry).SetDeferToEventEnd(false).SetCallback(Log.Recorder("node")).Done();
	Test.Broker()->RequestSnapshotUpdate();
	{
		FBFChangeBrokerBatchScope Outer(Test.Broker());
		{
			// Batches nest: closing the inner one leaves the three changes pending, and only the
			// end of the outer one flushes them.
			FBFChangeBrokerBatchScope Inner(Test.Broker());
			for (UBFTestNode* Node : PolyLine->Nodes)
			{
				Test.Broker()->PublishChange(Node, Geometry);
			}
		}
		EXPECT_EQ(Test.Broker()->NumPendingChanges(), 3);
		EXPECT_TRUE(Log.Entries.empty());
	}
	EXPECT_EQ(Test.Broker()->NumPendingChanges(), 0);
	// The flush keeps the order of publication, and three different targets stay three calls.
	EXPECT_EQ(Log.Entries, (std::vector<std::string>{"node:" + PolyLine->Nodes[0]->GetName(), "node:" + PolyLine->Nodes[1]->GetName(),
							   "node:" + PolyLine->Nodes[2]->GetName()}));
}

TEST(ChangeBroker, AddedAndRemovedAreAnnounced)
{
	FBFEventsTestProject Test;
	FHeardLog Log;
	// No deferral is set here, and the log is still empty inside the context below after a level
	// is added, so a subscription waits for the end of the event unless told otherwise.
	Test.Broker()->Subscribe(Test.Project(), TestKey(1)).WithFilter().WithClassFilter<UBFTestLevel>().OnChangeTypes(1 | 4).SetCallback(Log.TagOnly("level")).Done();
	UBFTestBuilding* Building = Test.AddBuilding(0);
	{
		FBFEventContext Context("Adding a level");
		UBFTestLevel* Level = Test.AddLevel(Building);
		EXPECT_TRUE(Log.Entries.empty());
		(void)Level;
	}
	EXPECT_EQ(Log.Entries, std::vector<std::string>{"level"});

	{
		FBFEventContext Context("Deleting object");
		UBFTestLevel* Level = Building->Levels[0];
		// The pointer is taken before the list is cleared, and the level is unlinked before it is
		// marked, so the building no longer refers to it when its removal is announced.
		Building->Levels.clear();
		Level->MarkForDeletion();
		EXPECT_EQ(Log.Entries, (std::vector<std::string>{"level", "level"}));
	}
	// Closing the context must not announce the removal a second time.
	EXPECT_EQ(Log.Entries.size(), 2u);
}

TEST(ChangeBroker, ADeferredTargetGoneByTheEndIsSkipped)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	FHeardLog Log;
	SubscribeOn(Test, PolyLine, 1, Log, "deferred", Geometry, /*bDefer=*/true);
	Test.Broker()->RequestSnapshotUpdate();
	{
		FBFEventContext Context("Gone by the end");
		Test.Broker()->PublishChange(PolyLine, Geometry);
		// The call is already queued at this point. The target is checked again when the context
		// closes, so a callback is not handed an object that has become garbage in between.
		PolyLine->MarkAsGarbage();
	}
	EXPECT_TRUE(Log.Entries.empty());
}

TEST(ChangeBroker, ARepublishingCallbackIsStopped)
{
	struct FCase
	{
		int32 Republications;
		int32 ExpectedReports;
		int32 ExpectedLeftOver;
	};
	// With 3 republications the callback runs four times: the first three calls publish again, the
	// fourth does not, and nothing is reported. With 4 a fifth call is needed, which draws one
	// report but still empties the queue. With 1000 the broker gives up, leaving two reports and
	// one change pending.
	for (const FCase& Case : {FCase{3, 0, 0}, FCase{4, 1, 0}, FCase{1000, 2, 1}})
	{
		FBFEventsTestProject Test;
		UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
		int32 Calls = 0;
		Test.Broker()
			->Subscribe(Test.Project(), TestKey(1))
			.WithObjectFilter(PolyLine)
			.OnChangeTypes(Geometry)
			.SetDeferToEventEnd(false)
			.SetCallback([&](UBFBaseDataObject* Target) {
				// The counter rises on each call, including those that publish nothing, so exactly
				// the first Republications calls publish again.
				if (Calls++ < Case.Republications)
				{
					Test.Broker()->PublishChange(Target, Geometry);
				}
			})
			.Done();
		Test.Broker()->RequestSnapshotUpdate();
		// Discards reports left from the set-up so that the count below covers the flush alone.
		Test.TakeReports();
		{
			FBFChangeBrokerBatchScope Batch(Test.Broker());
			Test.Broker()->PublishChange(PolyLine, Geometry);
		}
		EXPECT_EQ(static_cast<int32>(Test.TakeReports().size()), Case.ExpectedReports) << Case.Republications;
		EXPECT_EQ(Test.Broker()->NumPendingChanges(), Case.ExpectedLeftOver) << Case.Republications;
	}
}

TEST(ChangeBroker, ARepublishingCallbackOutsideABatchCannotOverflowTheStack)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	int32 Calls = 0;
	Test.Broker()
		->Subscribe(Test.Project(), TestKey(1))
		.WithObjectFilter(PolyLine)
		.OnChangeTypes(Geometry)
		.SetDeferToEventEnd(false)
		.SetCallback([&](UBFBaseDataObject* Target) {
			++Calls;
			// Publishes without any condition, so only the broker's own limits can end the chain.
			Test.Broker()->PublishChange(Target, Geometry);
		})
		.Done();
	Test.Broker()->RequestSnapshotUpdate();
	Test.Broker()->PublishChange(PolyLine, Geometry);
	// An upper bound: the nested dispatches allowed, then the flush passes, plus one. The last
	// republication is not served and remains as the single pending change.
	EXPECT_LE(Calls, UBFDataObjectChangeBroker::MaxNestedDispatches + UBFDataObjectChangeBroker::MaxFlushPasses + 1);
	EXPECT_EQ(Test.Broker()->NumPendingChanges(), 1);
	EXPECT_FALSE(Test.TakeReports().empty());
}

TEST(ChangeBroker, AnObjectDroppedByTheProjectLivesUntilItsRemovalIsAnnounced)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* Dropped = Test.AddPolyLine(0);
	const TWeakObjectPtr<UBFTestPolyLine> Weak(Dropped);
	std::vector<UBFBaseDataObject*> Removed;
	Test.Broker()
		->Subscribe(Test.Project(), TestKey(1))
		.WithFilter()
		.WithClassFilter<UBFTestPolyLine>()
		.OnChangeTypes(EBFDataObjectChangeFlags::Removed)
		.SetCallback([&Removed](UBFBaseDataObject* Target) { Removed.push_back(Target); })
		.Done();
	Test.Broker()->RequestSnapshotUpdate();

	Test.Project()->PolyLines.clear();
	// The project no longer lists the polyline and the weak pointer does not hold it, so its
	// survival here shows that the broker keeps it alive until the removal has been delivered.
	CollectGarbage();
	ASSERT_TRUE(Weak.IsValid());
	// Adding another polyline makes the broker look at the project again, which is when it notices
	// the missing one and announces it.
	Test.AddPolyLine(0);
	ASSERT_EQ(Removed.size(), 1u);
	EXPECT_EQ(Removed[0], Weak.Get());
	// Once announced, the object is released. The raw pointer still stored in Removed does not
	// keep it from being collected.
	CollectGarbage();
	EXPECT_FALSE(Weak.IsValid());
}

TEST(ChangeBroker, AnObjectDeletedDuringAFlushLeavesItsQueuedChanges)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* First = Test.AddPolyLine(0);
	UBFTestPolyLine* Second = Test.AddPolyLine(0);
	UBFTestPolyLine* Third = Test.AddPolyLine(0);
	std::vector<std::string> Heard;
	Test.Broker()
		->Subscribe(Test.Project(), TestKey(1))
		.WithFilter()
		.WithClassFilter<UBFTestPolyLine>()
		.OnChangeTypes(Geometry | ToMask(EBFDataObjectChangeFlags::Removed))
		.SetDeferToEventEnd(false)
		.SetCallback([&](UBFBaseDataObject* Target) {
			Heard.push_back(Target->GetName());
			if (Target == First)
			{
				// Runs while the changes of Second and Third are still queued. Second is taken off
				// the project's list before it is marked, and its name is logged after First's
				// because First was recorded on entry.
				std::erase(Test.Project()->PolyLines, Second);
				Second->MarkForDeletion();
			}
		})
		.Done();
	Test.Broker()->RequestSnapshotUpdate();
	{
		FBFChangeBrokerBatchScope Batch(Test.Broker());
		for (UBFTestPolyLine* PolyLine : {First, Second, Third})
		{
			Test.Broker()->PublishChange(PolyLine, Geometry);
		}
	}
	// The second one is heard once, for its removal; its queued change is dropped, the third stays.
	EXPECT_EQ(Heard, (std::vector<std::string>{First->GetName(), Second->GetName(), Third->GetName()}));
}

TEST(ChangeBroker, ManyWatchersOfOneObjectAreServedByPriorityEachOnce)
{
	// More watchers than a dispatch compares by walking, with every priority, twice over.
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	FHeardLog Log;
	constexpr uint32 NumSubscriptions = 40;
	for (uint32 Key = 0; Key < NumSubscriptions; ++Key)
	{
		// Key % 3 spreads the priorities across the order of subscription, so serving by priority
		// gives a different result from simply walking the watchers backwards.
		SubscribeOn(Test, PolyLine, Key, Log, std::to_string(Key), Geometry, false, static_cast<uint8>(Key % 3));
	}
	Test.Broker()->RequestSnapshotUpdate();

	Test.Broker()->PublishChange(PolyLine, Geometry);
	std::vector<std::string> Expected;
	for (const uint32 Priority : {2u, 1u, 0u})
	{
		// The decrement is part of the test, so the body sees 39 down to 0 and the unsigned key
		// never wraps inside it. The expected order is 38, 35 ... 2, then 37, 34 ... 1, then 39,
		// 36 ... 0, forty entries in all.
		for (uint32 Key = NumSubscriptions; Key-- > 0;)
		{
			if (Key % 3 == Priority)
			{
				Expected.push_back(std::to_string(Key));
			}
		}
	}
	EXPECT_EQ(Log.Entries, Expected);
}

TEST(ChangeBroker, ACallbackThatEndsALaterSubscriptionTakesItsTurn)
{
	// The first callback is served from what the dispatch found; the ones after it are looked up again.
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	FHeardLog Log;
	const FGuid Later = SubscribeOn(Test, PolyLine, 2, Log, "later", Geometry, false, 1);
	Test.Broker()
		->Subscribe(Test.Project(), TestKey(1))
		.WithObjectFilter(PolyLine)
		.OnChangeTypes(Geometry)
		.WithPriority(2)
		.SetDeferToEventEnd(false)
		.SetCallback([&](UBFBaseDataObject*) {
			Log.Entries.push_back("first");
			// Priority 2 runs before priority 1, so the other subscription ends after the dispatch
			// has found it but before its turn. On the second publication the same id is passed
			// again although it has already ended, and the log shows no effect.
			Test.Broker()->Unsubscribe(Later);
		})
		.Done();
	Test.Broker()->RequestSnapshotUpdate();

	Test.Broker()->PublishChange(PolyLine, Geometry);
	EXPECT_EQ(Log.Entries, std::vector<std::string>{"first"});
	Test.Broker()->PublishChange(PolyLine, Geometry);
	EXPECT_EQ(Log.Entries, (std::vector<std::string>{"first", "first"}));
}

TEST(ChangeBroker, ASubscriptionHeardOncePerActionHasOneCallWaitingWhateverTheTargets)
{
	// Both settings of the console variable must give the same log; the variable may change how
	// calls are merged, but not what is heard.
	for (const char* Memo : {"1", "0"})
	{
		SCOPED_TRACE(std::string("bf.Broker.CoalesceDispatch ") + Memo);
		const FScopedConsoleVariable Coalescing("bf.Broker.CoalesceDispatch", Memo);
		FBFEventsTestProject Test;
		UBFTestPolyLine* PolyLine = Test.AddPolyLine(3);
		FHeardLog Log;
		const auto SubscribeBelow = [&](uint32 Key, std::string Tag, bool bOnce) {
			// The request is kept by reference because HearOncePerAction is added only for one of
			// the two; the chain is then finished with Done in either case.
			FBFDataObjectChangeSubscriptionRequest& Request = Test.Broker()->Subscribe(Test.Project(), TestKey(Key)).WithFilter().OnChangeTypes(Geometry);
			if (bOnce)
			{
				Request.HearOncePerAction();
			}
			Request.SetCallback(Log.Recorder(std::move(Tag))).Done();
		};
		SubscribeBelow(1, "each", false);
		SubscribeBelow(2, "once", true);
		Test.Broker()->RequestSnapshotUpdate();

		// The second round shows that the limit of one call applies to each action: once the
		// context has closed, the subscription can be heard again.
		for (int32 Action = 0; Action < 2; ++Action)
		{
			Log.Entries.clear();
			{
				FBFEventContext Context("Moving nodes");
				for (UBFTestNode* Node : PolyLine->Nodes)
				{
					Test.Broker()->PublishChange(Node, Geometry);
				}
				EXPECT_TRUE(Log.Entries.empty());
			}
			// Its one call takes the place of its first: the first node's, queued before the polyline's.
			const std::string First = PolyLine->Nodes[0]->GetName();
			// The polyline is affected by all three nodes but appears once per subscription at
			// most, since its call is already waiting when the second and third node are
			// published.
			EXPECT_EQ(Log.Entries, (std::vector<std::string>{"once:" + First, "each:" + First, "each:" + PolyLine->GetName(),
									   "each:" + PolyLine->Nodes[1]->GetName(), "each:" + PolyLine->Nodes[2]->GetName()}));
		}
	}
}

TEST(ChangeBroker, AGroupTakesTheNextCallOfAOnceSubscriptionAfterItsWaitingOneIsServed)
{
	const FGuid Subscription = TestKey(7);
	const uint32 SubscriptionHash = GetTypeHash(Subscription);
	// Records differ in target only and share one subscription, so what refuses the second one
	// below must be the subscription, not an equal record.
	const auto RecordOf = [&](uint32 Target) {
		return FBFChangeDispatchRecord{nullptr, FGuid(1, 2, 3, Target), Subscription, SubscriptionHash};
	};
	FBFChangeDispatchGroup Group;
	EXPECT_TRUE(Group.EnqueueOnceByHash(RecordOf(1), GetTypeHash(RecordOf(1)), SubscriptionHash));
	// Refused although the target is new, because the call for target 1 is still waiting.
	EXPECT_FALSE(Group.EnqueueOnceByHash(RecordOf(2), GetTypeHash(RecordOf(2)), SubscriptionHash));
	EXPECT_TRUE(Group.Enqueue(FBFChangeDispatchRecord{nullptr, FGuid(1, 2, 3, 2), TestKey(8), 0}));
	EXPECT_EQ(Group.PopFront().TargetId, RecordOf(1).TargetId);
	// The same record that was refused above is accepted now, as serving target 1 freed the
	// subscription. Three accepted less one popped leaves two.
	EXPECT_TRUE(Group.EnqueueOnceByHash(RecordOf(2), GetTypeHash(RecordOf(2)), SubscriptionHash));
	EXPECT_EQ(Group.Records.size(), 2u);
}

TEST(ChangeBroker, AReportIsHeardOnlyWhileTheBrokersDataOwnerHoldsAProject)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	FHeardLog Log;
	SubscribeOn(Test, PolyLine, 1, Log, "line");
	UBFDataObjectChangeBroker* Broker = Test.Broker();
	Broker->RequestSnapshotUpdate();
	int32 NumPublished = 0;
	Broker->OnChangePublished.AddLambda([&NumPublished](UBFBaseDataObject*, uint16) { ++NumPublished; });
	UBFDataOwner* Other = NewObject<UBFDataOwner>();
	// Keeps the second owner from being collected while the test uses it; the matching
	// RemoveFromRoot at the end lets it go.
	Other->AddToRoot();

	// Each step, then whether the report after it is heard.
	const std::vector<std::pair<std::function<void()>, bool>> Steps = {
		{[] {}, true},
		{[&] { Test.Owner()->ProjectData = nullptr; }, false},
		{[&] { Test.Owner()->ProjectData = Test.Project(); }, true},
		{[&] { Broker->Rename(nullptr, Other); }, false},
		{[&] { Other->ProjectData = Test.Project(); }, true},
		{[&] { Other->ProjectData = nullptr; }, false},
		{[&] { Broker->Rename(nullptr, Test.Owner()); }, true},
	};
	// The steps build on each other: moving the broker under Other silences it until Other gets
	// the project, and moving it back works because the first owner regained its project in step
	// 2. Counts are cumulative, so an unheard report that was delivered late would show up as a
	// mismatch. Steps 0, 2, 4 and 6 are heard, ending at 4.
	int32 NumHeard = 0;
	for (std::size_t Step = 0; Step < Steps.size(); ++Step)
	{
		SCOPED_TRACE("step " + std::to_string(Step));
		Steps[Step].first();
		Broker->PublishChange(PolyLine, Geometry);
		NumHeard += Steps[Step].second ? 1 : 0;
		// The published delegate must stay silent together with the subscription, so a dropped
		// report leaves no trace in either count.
		EXPECT_EQ(NumPublished, NumHeard);
		EXPECT_EQ(Log.Entries.size(), static_cast<std::size_t>(NumHeard));
	}
	Other->RemoveFromRoot();
}
