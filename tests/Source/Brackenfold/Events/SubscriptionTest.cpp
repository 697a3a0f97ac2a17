/*
 * Exercises subscriptions to data object changes from the request to the callback. A request names
 * a lifetime object and a key, collects filters, change types and a callback, and is committed by
 * Done, which returns an id or an invalid one on refusal. A refresh of the broker's snapshot then
 * turns the filters into watch entries, and publishing a change calls the subscriptions whose
 * entries fit. Many tests therefore ask for a refresh between subscribing and publishing. The
 * later tests compare the whole watch index between two ways of building it, with objects renamed
 * by position so that separate projects can be compared.
 */
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectFilters.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"

#include "Platform/Core/Containers/Set.h"
#include "Platform/Object/ObjectGlobals.h"
#include "tests/Source/Brackenfold/Events/Support/BrokerTestHelpers.h"
#include "tests/Source/Brackenfold/Events/Support/EventsTestProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace
{
constexpr uint16 Geometry = ToMask(EBFDataObjectChangeFlags::Geometry);

std::vector<std::string> Names(const std::vector<UBFBaseDataObject*>& Objects)
{
	std::vector<std::string> Result;
	for (const UBFBaseDataObject* Object : Objects)
	{
		Result.push_back(Object->GetName());
	}
	return Result;
}
}

TEST(ChangeSubscriptions, HierarchicalFiltersMatchBelowTheirRoot)
{
	FBFEventsTestProject Test;
	UBFTestBuilding* Building = Test.AddBuilding(2);
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(1);
	// The hierarchical filters answer from the snapshot and not from the objects' own lists, so
	// the building and polyline must be in it before a filter is asked.
	Test.Broker()->RequestSnapshotUpdate();
	const FBFProjectSnapshot& Snapshot = Test.Broker()->GetSnapshot();

	struct FCase
	{
		const char* Name;
		std::shared_ptr<TFHeirarchicalFilter> Filter;
		const UBFBaseDataObject* Owner;
		const UBFBaseDataObject* Candidate;
		bool bMatches;
	};
	// Ties a filter to a fixed root. A filter left unbound takes the owner as its root, which is
	// why the case with neither a target nor an owner matches nothing.
	auto Bound = [](std::shared_ptr<TFHeirarchicalFilter> Filter, const UBFBaseDataObject* Target) {
		Filter->SetTargetObject(Target);
		return Filter;
	};
	const std::vector<FCase> Cases = {
		{"descendant of the owner: a level", std::make_shared<TFDescendantOfFilter>(), Building, Building->Levels[0], true},
		{"descendant of the owner: not the owner", std::make_shared<TFDescendantOfFilter>(), Building, Building, false},
		{"descendant of the project: a node", std::make_shared<TFDescendantOfFilter>(), Test.Project(), PolyLine->Nodes[0], true},
		{"child of the project: a node is a grandchild", std::make_shared<TFChildOfFilter>(), Test.Project(), PolyLine->Nodes[0], false},
		{"child of the project: the polyline", std::make_shared<TFChildOfFilter>(), Test.Project(), PolyLine, true},
		{"bound child filter ignores the owner", Bound(std::make_shared<TFChildOfFilter>(), PolyLine), Building, PolyLine->Nodes[0], true},
		{"no root", std::make_shared<TFDescendantOfFilter>(), nullptr, Building->Levels[0], false},
		{"another building's level", std::make_shared<TFDescendantOfFilter>(), PolyLine, Building->Levels[1], false},
	};
	for (const FCase& Case : Cases)
	{
		// Each filter needs the snapshot before its first question. The snapshot is held by
		// pointer to the broker's own, and the project does not change while the cases run.
		Case.Filter->SetSnapshot(&Snapshot);
		// The candidate comes first and the owner second, the reverse of the fields' order in the
		// case table.
		EXPECT_EQ(Case.Filter->Matches(Case.Candidate, Case.Owner), Case.bMatches) << Case.Name;
	}
}

TEST(ChangeSubscriptions, AttributeFilterMatchesAnySharedBit)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* Both = Test.AddPolyLine(0, 0b0110);
	UBFTestPolyLine* Neither = Test.AddPolyLine(0, 0b1000);
	// The filter's bits 0011 share 0010 with the first line's 0110, which is enough to match,
	// while 1000 shares none. The project has no polyline attributes at all and must be turned
	// down rather than misread.
	TFPolylineAttributeFilter<UBFTestPolyLine> Filter(0b0011);
	EXPECT_TRUE(Filter.Matches(Both, nullptr));
	EXPECT_FALSE(Filter.Matches(Neither, nullptr));
	EXPECT_FALSE(Filter.Matches(Test.Project(), nullptr));
}

TEST(ChangeSubscriptions, SubscribingAgainFromTheSamePlaceReplaces)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	std::vector<std::string> Heard;
	// Both calls use the same lifetime and key and differ just in the tag the callback records, so
	// the list of tags shows which callback survived.
	auto SubscribeAs = [&](const char* Tag) {
		return Test.Broker()
			->Subscribe(PolyLine, TestKey(7))
			.WithObjectFilter(PolyLine)
			.OnChangeTypes(Geometry)
			.SetDeferToEventEnd(false)
			.SetCallback([&Heard, Tag](UBFBaseDataObject*) { Heard.push_back(Tag); })
			.Done();
	};
	const FGuid First = SubscribeAs("first");
	const FGuid Second = SubscribeAs("second");
	EXPECT_EQ(First, Second);
	// The id is derived from the lifetime's id and the key and holds nothing random. That is what
	// makes a second subscription from the same place replace the first instead of adding to it.
	EXPECT_EQ(First, FBFGuidUtils::Combine(PolyLine->GetObjectId(), TestKey(7)));
	EXPECT_EQ(Test.Broker()->NumSubscriptions(), 1);
	Test.Broker()->PublishChange(PolyLine, Geometry);
	EXPECT_EQ(Heard, std::vector<std::string>{"second"});
}

TEST(ChangeSubscriptions, ALifetimeThatIsNoDataObjectIsNamedByItsObjectSlot)
{
	FBFEventsTestProject Test;
	UBFTestListener* Listener = NewObject<UBFTestListener>();
	// A reference to the request the broker is still collecting. Its id is already settled here,
	// before filters or a callback are given, and the same request is finished further down.
	FBFDataObjectChangeSubscriptionRequest& Request = Test.Broker()->Subscribe(Listener, TestKey(3));
	// The listener has no data object id, so its slot index and serial number are hashed into the
	// key instead. The serial number tells it apart from a later object that takes over the same
	// slot.
	const FGuid Expected = FBFGuidUtils::MixSeed(TestKey(3),
		HashCombine(static_cast<uint32>(Listener->GetUniqueID()), static_cast<uint32>(Listener->GetSerialNumber())));
	EXPECT_EQ(Request.Id, Expected);
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	const FGuid Id = Request.WithObjectFilter(PolyLine).OnChangeTypes(Geometry).SetDeferToEventEnd(false).SetCallback(&UBFTestListener::HandleChange).Done();
	EXPECT_EQ(Id, Expected);
	Test.Broker()->PublishChange(PolyLine, Geometry);
	EXPECT_EQ(Names(Listener->Heard), std::vector<std::string>{PolyLine->GetName()});

	// Gone lifetime: never called again, removed at a later refresh.
	Listener->MarkAsGarbage();
	Test.Broker()->PublishChange(PolyLine, Geometry);
	// Adding a line brings about a refresh, and that is where the subscription of the gone
	// listener is dropped. The publish before it is not expected to remove anything.
	Test.AddPolyLine(0);
	EXPECT_EQ(Test.Broker()->NumSubscriptions(), 0);
}

// Each case lacks one required part or has one too many. All of them use the same lifetime object
// and key apart from the one without a lifetime, and none may leave a subscription behind.
TEST(ChangeSubscriptions, InvalidRequestsAreRefusedAndTheNextStartsClean)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* A = Test.AddPolyLine(0);
	UBFTestPolyLine* B = Test.AddPolyLine(0);
	auto Callback = [](UBFBaseDataObject*) {};
	struct FCase
	{
		const char* Name;
		std::function<FGuid()> Commit;
	};
	const std::vector<FCase> Cases = {
		{"no filter", [&] { return Test.Broker()->Subscribe(A, TestKey(1)).OnChangeTypes(Geometry).SetCallback(Callback).Done(); }},
		{"mask 0", [&] { return Test.Broker()->Subscribe(A, TestKey(1)).WithObjectFilter(A).SetCallback(Callback).Done(); }},
		{"no callback", [&] { return Test.Broker()->Subscribe(A, TestKey(1)).WithObjectFilter(A).OnChangeTypes(Geometry).Done(); }},
		{"two bound filters",
			[&] {
				// Two object filters bound to different objects ask for something that is both A
				// and B at once, and the request is refused instead of becoming a subscription
				// that could not match.
				return Test.Broker()->Subscribe(A, TestKey(1)).WithObjectFilter(A).WithObjectFilter(B).OnChangeTypes(Geometry).SetCallback(Callback).Done();
			}},
		{"no lifetime",
			[&] { return Test.Broker()->Subscribe(nullptr, TestKey(1)).WithObjectFilter(A).OnChangeTypes(Geometry).SetCallback(Callback).Done(); }},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_FALSE(Case.Commit().IsValid()) << Case.Name;
	}
	EXPECT_EQ(Test.Broker()->NumSubscriptions(), 0);

	// The refused "no filter" request left no mask or callback behind.
	EXPECT_FALSE(Test.Broker()->Subscribe(A, TestKey(2)).WithObjectFilter(A).Done().IsValid());
	// Same lifetime, key and filter as the refused request just above, now with change types and a
	// callback. Its success shows that the refusal came from the missing parts alone.
	EXPECT_TRUE(Test.Broker()->Subscribe(A, TestKey(2)).WithObjectFilter(A).OnChangeTypes(Geometry).SetCallback(Callback).Done().IsValid());
}

TEST(ChangeSubscriptions, RenewedAlikeASubscriptionKeepsItsWatchersAndCallsTheNewCallback)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* Watched = Test.AddPolyLine(2);
	UBFTestPolyLine* Other = Test.AddPolyLine(2);
	std::vector<std::string> Heard;
	// The lifetime and key stay fixed while the watched line varies, so the second call renews the
	// subscription with equal filters and the third one changes them under the same id.
	auto SubscribeAs = [&](const char* Tag, UBFTestPolyLine* Line) {
		Test.Broker()
			->Subscribe(Test.Project(), TestKey(3))
			.WithDescendantFilter(Line)
			.WithClassFilter<UBFTestNode>()
			.OnChangeTypes(Geometry)
			.SetDeferToEventEnd(false)
			.SetCallback([&Heard, Tag](UBFBaseDataObject*) { Heard.push_back(Tag); })
			.Done();
	};
	SubscribeAs("first", Watched);
	Test.Broker()->RequestSnapshotUpdate();
	const std::vector<FBFWatchResult> Before = Test.Broker()->DescribeWatchIndex();
	// One entry for each of the two nodes below the watched line; the class filter keeps the line
	// itself out. The test stops if this fails, since the size is the measure for the renewal.
	ASSERT_EQ(Before.size(), 2u);

	// Heard at once, by the new callback, from the same entries.
	SubscribeAs("second", Watched);
	// Read without a refresh in between: a renewal with equal filters must keep its entries. Had
	// they been dropped to wait for the next refresh, the index would be empty here.
	EXPECT_EQ(Test.Broker()->DescribeWatchIndex().size(), Before.size());
	Test.Broker()->PublishChange(Watched->Nodes[0], Geometry);
	EXPECT_EQ(Heard, std::vector<std::string>{"second"});

	// Other filters: the old entries go and the new ones come with the next refresh.
	SubscribeAs("third", Other);
	// Must stay unheard, because the subscription now watches the other line. Just the publish
	// after it may add "third" to the list.
	Test.Broker()->PublishChange(Watched->Nodes[0], Geometry);
	Test.Broker()->PublishChange(Other->Nodes[1], Geometry);
	EXPECT_EQ(Heard, (std::vector<std::string>{"second", "third"}));
	EXPECT_EQ(Test.Broker()->NumSubscriptions(), 1);
}

TEST(ChangeSubscriptions, ANewSubscriptionHearsNothingUntilTheNextRefresh)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	std::vector<std::string> Heard;
	Test.Broker()
		->Subscribe(Test.Project(), TestKey(1))
		.WithObjectFilter(PolyLine)
		.OnChangeTypes(Geometry)
		.SetDeferToEventEnd(false)
		.SetCallback([&](UBFBaseDataObject*) {
			Heard.push_back("first");
			Test.Broker()
				->Subscribe(Test.Project(), TestKey(2))
				.WithObjectFilter(PolyLine)
				.OnChangeTypes(Geometry)
				.WithPriority(0)
				.SetDeferToEventEnd(false)
				.SetCallback([&Heard](UBFBaseDataObject*) { Heard.push_back("late"); })
				.Done();
		})
		.Done();
	// Gives the outer subscription its entries before the first publish. The one made inside the
	// callback is then the sole newcomer when that publish is dispatched.
	Test.Broker()->RequestSnapshotUpdate();
	Test.Broker()->PublishChange(PolyLine, Geometry);
	EXPECT_EQ(Heard, std::vector<std::string>{"first"});
	Test.Broker()->PublishChange(PolyLine, Geometry);
	// The second publish runs the outer callback again, which subscribes key 2 once more. Being a
	// renewal under the same id, it does not double the entry, so "late" is heard once and after
	// "first".
	EXPECT_EQ(Heard, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(ChangeSubscriptions, OnLifetimeObjectRemovedHearsTheGuid)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(1);
	const FGuid PolyLineId = PolyLine->GetObjectId();
	std::vector<FGuid> Heard;
	// Accepted without a filter, change types or an ordinary callback, though the earlier test has
	// such requests refused: a handler for the lifetime's removal is enough by itself.
	Test.Broker()->Subscribe(PolyLine, TestKey(1)).OnLifetimeObjectRemoved([&Heard](const FGuid& Id) { Heard.push_back(Id); }).Done();
	Test.Broker()->RequestSnapshotUpdate();

	// The project's reference goes first, then the object. The id was copied earlier, so the
	// comparison does not depend on reading a deleted object.
	Test.Project()->PolyLines.clear();
	PolyLine->MarkForDeletion();
	EXPECT_EQ(Heard, std::vector<FGuid>{PolyLineId});
	EXPECT_EQ(Test.Broker()->NumSubscriptions(), 0);
}

TEST(ChangeSubscriptions, ParallelAndSequentialRebuildsGiveTheSameIndex)
{
	// Parallel, the parallel loop run in sequence, and the small rebuilds left on the game thread.
	auto BuildIndex = [](const char* Sequential, const char* SerialLimit) {
		FScopedConsoleVariable InSequence("bf.Debug.RunParallelForInSequence", Sequential);
		FScopedConsoleVariable Serial("bf.Subscriptions.SerialEvaluationLimit", SerialLimit);
		// If a variable were renamed or missing, the runs would all use the same path and agree
		// without testing anything. These checks make that visible.
		EXPECT_NE(InSequence.Variable, nullptr);
		EXPECT_NE(Serial.Variable, nullptr);
		FBFEventsTestProject Test;
		std::vector<UBFBaseDataObject*> Order;
		for (int32 Index = 0; Index < 6; ++Index)
		{
			Order.push_back(Test.AddBuilding(3));
			Order.push_back(Test.AddPolyLine(4));
		}
		Test.Broker()->Subscribe(Test.Project(), TestKey(1)).WithFilter().WithClassFilter<UBFTestPolyLine>().OnChangeTypes(0x65).SetCallback([](UBFBaseDataObject*) {}).Done();
		Test.Broker()->Subscribe(Test.Project(), TestKey(2)).WithFilter().OnChangeTypes(0x1).SetCallback([](UBFBaseDataObject*) {}).Done();
		Test.Broker()->RequestSnapshotUpdate();
		// More objects below the watched ones: the dirty-object rebuild and its inherited watches.
		for (UBFBaseDataObject* Object : Order)
		{
			if (UBFTestPolyLine* PolyLine = Cast<UBFTestPolyLine>(Object))
			{
				// Comes after the first refresh, so the new nodes meet subscriptions that already
				// have entries. This takes a different route from the first evaluation, and the
				// index has to agree for both.
				Test.AddNode(PolyLine);
			}
		}
		// Describe by position in creation order, which both runs share.
		std::unordered_map<FGuid, int32, FTypeHasher> Position;
		// Counts the project as 0, the first building as 1 with its levels 2 to 4, and the first
		// polyline as 5 with its nodes 6 to 10, four made at first and one added. Objects that can
		// appear in the index must be numbered here, since looking up an unknown id yields 0.
		int32 Next = 0;
		Position[Test.Project()->GetObjectId()] = Next++;
		for (UBFBaseDataObject* Object : Order)
		{
			Position[Object->GetObjectId()] = Next++;
			if (UBFTestPolyLine* PolyLine = Cast<UBFTestPolyLine>(Object))
			{
				for (UBFTestNode* Node : PolyLine->Nodes)
				{
					Position[Node->GetObjectId()] = Next++;
				}
			}
			else
			{
				for (UBFTestLevel* Level : Cast<UBFTestBuilding>(Object)->Levels)
				{
					Position[Level->GetObjectId()] = Next++;
				}
			}
		}
		std::vector<std::string> Described;
		for (const FBFWatchResult& Entry : Test.Broker()->DescribeWatchIndex())
		{
			Described.push_back(std::to_string(Position[Entry.Watched.GetId()]) + ">" + std::to_string(Position[Entry.Target.GetId()]) + " "
				+ std::to_string(Entry.Mask) + " " + (Entry.SubscriptionId == FBFGuidUtils::Combine(Test.Project()->GetObjectId(), TestKey(1)) ? "a" : "b"));
		}
		// Returned unsorted on purpose of the comparison: the three runs must agree on the order
		// of the entries too, not just on which entries there are.
		return Described;
	};
	const std::vector<std::string> Parallel = BuildIndex("0", "0");
	const std::vector<std::string> InSequence = BuildIndex("1", "0");
	// A limit far above the number of evaluations in this small project keeps them on the game
	// thread, while the limit of 0 in the other two runs sends them to the parallel loop.
	const std::vector<std::string> OnTheGameThread = BuildIndex("0", "1000000");
	// Three empty indexes would be equal as well, so the comparison needs proof that something was
	// built.
	EXPECT_FALSE(Parallel.empty());
	EXPECT_EQ(Parallel, InSequence);
	EXPECT_EQ(Parallel, OnTheGameThread);
}

TEST(ChangeSubscriptions, KeysAndRecordsCompareByValueNotByHash)
{
	// Two GUIDs whose 32-bit hashes collide, found by a birthday search.
	std::unordered_map<uint32, FGuid> ByHash;
	FGuid First;
	FGuid Second;
	for (uint32 Index = 1; !First.IsValid(); ++Index)
	{
		// The index is a component by itself, so no two rounds give the same GUID and a repeated
		// hash is a true collision. The product wraps around at 32 bits, which is well defined for
		// unsigned numbers: index 2 gives 1013904226.
		const FGuid Guid(Index, 0x5A5A5A5Au, Index * 2654435761u, 7);
		// Leaves an existing entry untouched and returns it, so on a collision the earlier GUID is
		// still there to be paired with the new one. With 32-bit hashes that spread well, this
		// takes on the order of a hundred thousand rounds.
		const auto [Found, bInserted] = ByHash.try_emplace(GetTypeHash(Guid), Guid);
		if (!bInserted)
		{
			First = Found->second;
			Second = Guid;
		}
	}
	ASSERT_EQ(GetTypeHash(First), GetTypeHash(Second));

	// Equal hashes bring both keys to the same place in the set, so two elements can result only
	// if the keys themselves are compared.
	TSet<FBFDataObjectKey> Keys;
	Keys.Add(FBFDataObjectKey(First));
	Keys.Add(FBFDataObjectKey(Second));
	EXPECT_EQ(Keys.Num(), 2);
	EXPECT_FALSE(FBFDataObjectKey(First) == FBFDataObjectKey(Second));

	TSet<FBFChangeDispatchRecord> Records;
	// The two records differ in the one GUID whose hash collides, so a comparison through hashes
	// would merge them and a dispatch would take the second for a repeat.
	Records.Add(FBFChangeDispatchRecord{nullptr, First, TestKey(1)});
	Records.Add(FBFChangeDispatchRecord{nullptr, Second, TestKey(1)});
	EXPECT_EQ(Records.Num(), 2);
}

TEST(ChangeSubscriptionsDeathTest, AMissingLifetimeStopsTheProgramWhenDebugging)
{
	// This style runs the test binary anew for the child process instead of carrying on from a
	// bare fork, which matters where other threads may already be running.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The body runs in the child process, and the pattern is matched against what that process
	// writes to its error output. The text must follow the program's message letter for letter,
	// spelling included.
	EXPECT_DEATH(
		{
			FBFEventsTestProject Test("-enablefeatures=DebugSubscriptionLifetime");
			UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
			// Registered, so alive, but nothing refers to it: it is not in the snapshot.
			UBFTestLevel* Unreferenced = NewObject<UBFTestLevel>(Test.Project());
			Test.Project()->RegisterCreatedObject(Unreferenced);
			Test.Broker()->Subscribe(Unreferenced, TestKey(1)).WithObjectFilter(PolyLine).OnChangeTypes(Geometry).SetCallback([](UBFBaseDataObject*) {}).Done();
			Test.Broker()->RequestSnapshotUpdate();
		},
		"Crashed Due to Subscription Lifetime Object not Existing in Proejct Snapshot, Guid [0-9A-F]{32}");
}

TEST(ChangeSubscriptionsDeathTest, TheHierarchicalBaseHasNoAnswerOfItsOwn)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The base class can be created, so the language does not forbid the call below. The stop
	// comes at run time, and the parentheses in the pattern are escaped because it is a regular
	// expression.
	TFHeirarchicalFilter Filter;
	EXPECT_DEATH(Filter.HierarchicalMatches(nullptr, nullptr), "Pure virtual not implemented \\(TFHeirarchicalFilter::HierarchicalMatches\\)");
}

TEST(ChangeSubscriptions, ObjectsRemovedTogetherOrOneByOneLeaveTheSameIndex)
{
	// Polylines with nodes under a class watch and a hierarchical watch; some go in one batch or
	// one after another.
	auto IndexAfterRemoving = [](bool bTogether) {
		FBFEventsTestProject Test;
		std::vector<UBFTestPolyLine*> PolyLines;
		for (int32 Index = 0; Index < 8; ++Index)
		{
			PolyLines.push_back(Test.AddPolyLine(3));
		}
		Test.Broker()->Subscribe(Test.Project(), TestKey(1)).WithFilter().WithClassFilter<UBFTestNode>().OnChangeTypes(0x25).SetCallback([](UBFBaseDataObject*) {}).Done();
		Test.Broker()->Subscribe(Test.Project(), TestKey(2)).WithFilter().WithClassFilter<UBFTestPolyLine>().OnChangeTypes(0x65).SetCallback([](UBFBaseDataObject*) {}).Done();
		Test.Broker()->RequestSnapshotUpdate();

		{
			// Optional so that the batch exists only for the joint removal. It closes with the
			// surrounding braces, before the index is read; without it, each deletion is handled
			// by itself.
			std::optional<FBFChangeBrokerBatchScope> Batch;
			if (bTogether)
			{
				Batch.emplace(Test.Broker());
			}
			for (const int32 Index : {1, 4, 6})
			{
				UBFTestPolyLine* PolyLine = PolyLines[static_cast<std::size_t>(Index)];
				std::erase(Test.Project()->PolyLines, PolyLine);
				PolyLine->MarkForDeletion();
			}
		}
		std::unordered_map<FGuid, std::string, FTypeHasher> Names;
		Names[Test.Project()->GetObjectId()] = "project";
		// The removed lines are named too, so an entry left behind for one of them would show up
		// under its name.
		for (std::size_t Line = 0; Line < PolyLines.size(); ++Line)
		{
			Names[PolyLines[Line]->GetObjectId()] = "line" + std::to_string(Line);
			for (std::size_t Node = 0; Node < PolyLines[Line]->Nodes.size(); ++Node)
			{
				Names[PolyLines[Line]->Nodes[Node]->GetObjectId()] = "line" + std::to_string(Line) + "." + std::to_string(Node);
			}
		}
		std::vector<std::string> Described;
		for (const FBFWatchResult& Entry : Test.Broker()->DescribeWatchIndex())
		{
			Described.push_back(Names[Entry.Watched.GetId()] + ">" + Names[Entry.Target.GetId()] + " " + std::to_string(Entry.Mask));
		}
		return Described;
	};
	const std::vector<std::string> Together = IndexAfterRemoving(true);
	EXPECT_EQ(Together, IndexAfterRemoving(false));
	// Eight lines less three leave five. The node watch gives 3 entries for each, one per node,
	// and the line watch gives 4, the line itself and its three nodes aimed at it: 15 and 20 make
	// 35.
	EXPECT_EQ(Together.size(), 5u * 3u + 5u * 4u) << "the five lines left, each watched itself and through its three nodes";
}

TEST(ChangeSubscriptions, NewSubscriptionsEvaluatedOnlyWhereTheirFiltersCanMatchGiveTheIndexOfAFullPass)
{
	// Builds the same project and subscriptions with narrowing on or off. Three rounds of
	// subscribing and refreshing mix new subscriptions with old objects, new objects with old
	// subscriptions, and both new at once.
	auto BuildIndex = [](const char* Narrowly) {
		FScopedConsoleVariable OnlyPossible("bf.Subscriptions.EvaluateOnlyPossibleMatches", Narrowly);
		EXPECT_NE(OnlyPossible.Variable, nullptr);
		FBFEventsTestProject Test;
		UBFDataObjectChangeBroker* Broker = Test.Broker();
		std::vector<UBFBaseDataObject*> Order;
		std::vector<UBFTestBuilding*> Buildings;
		std::vector<UBFTestPolyLine*> Lines;
		for (int32 Index = 0; Index < 8; ++Index)
		{
			Buildings.push_back(Test.AddBuilding(3));
			Order.push_back(Buildings.back());
			Lines.push_back(Test.AddPolyLine(4));
			Order.push_back(Lines.back());
		}
		const auto Ignore = [](UBFBaseDataObject*) {};
		// An object with hierarchical changes reaching its descendants, an object's own removal,
		// children less one, descendants of one class, and a subscription that may match anything.
		Broker->Subscribe(Test.Project(), TestKey(1)).WithObjectFilter(Buildings[2]).OnChangeTypes(0x161).SetCallback(Ignore).Done();
		Broker->Subscribe(Lines[5], TestKey(2)).OnLifetimeObjectRemoved([](const FGuid&) {}).Done();
		Broker->Subscribe(Test.Project(), TestKey(3)).WithChildOfFilter(Buildings[4]).AddExclusionFilter(std::make_shared<TFClassFilter<UBFTestNode>>()).OnChangeTypes(0x65).SetCallback(Ignore).Done();
		Broker->Subscribe(Test.Project(), TestKey(4)).WithDescendantFilter(Lines[1]).WithClassFilter<UBFTestNode>().OnChangeTypes(0x1).SetCallback(Ignore).Done();
		Broker->Subscribe(Lines[3], TestKey(5)).WithChildOfFilter().WithObjectFilter(Lines[3]->Nodes[2]).OnChangeTypes(0x161).SetCallback(Ignore).Done();
		Broker->RequestSnapshotUpdateOf(nullptr);
		for (UBFTestPolyLine* Line : Lines)
		{
			Test.AddNode(Line);
		}
		// Its target is the node added a few lines above, so object and subscription are both new
		// to the refresh that follows.
		Broker->Subscribe(Test.Project(), TestKey(6)).WithObjectFilter(Lines[6]->Nodes.back()).OnChangeTypes(0x1).SetCallback(Ignore).Done();
		Broker->Subscribe(Test.Project(), TestKey(7)).WithChildOfFilter(Lines[7]).OnChangeTypes(0x161).SetCallback(Ignore).Done();
		Broker->RequestSnapshotUpdateOf(nullptr);
		Broker->Subscribe(Test.Project(), TestKey(8)).WithObjectFilter(Lines[0]).OnChangeTypes(0x1).SetCallback(Ignore).Done();
		Broker->Subscribe(Test.Project(), TestKey(9)).WithClassFilter<UBFTestLevel>().OnChangeTypes(0x1).SetCallback(Ignore).Done();
		Broker->RequestSnapshotUpdateOf(nullptr);

		// Described by position in creation order and by subscription key, which both runs share.
		std::unordered_map<FGuid, std::string, FTypeHasher> Names;
		int32 Next = 0;
		Names[Test.Project()->GetObjectId()] = std::to_string(Next++);
		for (UBFBaseDataObject* Object : Order)
		{
			Names[Object->GetObjectId()] = std::to_string(Next++);
			if (UBFTestPolyLine* Line = Cast<UBFTestPolyLine>(Object))
			{
				for (UBFTestNode* Node : Line->Nodes)
				{
					Names[Node->GetObjectId()] = std::to_string(Next++);
				}
			}
			else
			{
				for (UBFTestLevel* Level : Cast<UBFTestBuilding>(Object)->Levels)
				{
					Names[Level->GetObjectId()] = std::to_string(Next++);
				}
			}
		}
		for (uint32 Key = 1; Key <= 9; ++Key)
		{
			Names[FBFGuidUtils::Combine(Test.Project()->GetObjectId(), TestKey(Key))] = "s" + std::to_string(Key);
			Names[FBFGuidUtils::Combine(Lines[5]->GetObjectId(), TestKey(Key))] = "s" + std::to_string(Key);
			Names[FBFGuidUtils::Combine(Lines[3]->GetObjectId(), TestKey(Key))] = "s" + std::to_string(Key);
		}
		std::vector<std::string> Described;
		for (const FBFWatchResult& Entry : Broker->DescribeWatchIndex())
		{
			Described.push_back(Names[Entry.Watched.GetId()] + ">" + Names[Entry.Target.GetId()] + " " + std::to_string(Entry.Mask) + " "
				+ Names[Entry.SubscriptionId]);
		}
		return Described;
	};
	const std::vector<std::string> Narrowly = BuildIndex("1");
	// Guards against a narrowed pass that finds next to nothing, and gives the comparison with the
	// full pass enough entries to be worth making.
	EXPECT_GT(Narrowly.size(), 20u);
	EXPECT_EQ(Narrowly, BuildIndex("0"));
}
