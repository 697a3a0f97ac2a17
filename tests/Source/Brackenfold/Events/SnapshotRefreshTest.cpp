// The broker's in-place snapshot refresh against a walk from nothing (bf.Debug.CheckSnapshotRefresh,
// on for this whole program): where it follows a change, and where it must leave it to a walk.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotRefreshCheck.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"

#include "tests/Source/Brackenfold/Events/Support/EventsTestProject.h"
#include "tests/Source/Brackenfold/Support/SnapshotRefreshChecked.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The tests here judge a refresh in two ways: by how far the broker's refresh counters move during
// a change, and by a mismatch count read before and after it. The second means something only
// while the check is switched on, so this line belongs to what the expectations rest on and is not
// mere setup.
BF_CHECK_SNAPSHOT_REFRESHES_IN_THIS_PROGRAM();

// An object that refers to any other data object.
class UBFTestLink : public UBFBaseDataObject, public IBFDeleteableData
{
	DECLARE_CLASS(UBFTestLink, UBFBaseDataObject)

public:
	// Typed as the base class because the tests point a link at quite different objects: the
	// project itself, which closes a loop, and a building that the project already lists.
	TObjectPtr<UBFBaseDataObject> Target;
};

IMPLEMENT_CLASS(UBFTestLink, "/Script/BrackenfoldTests")
{
	Class.Interface<IBFDeleteableData>();
	Class.Property("Target", &ThisClass::Target);
}

// Canvas items between two other references.
class UBFTestCanvasHolder : public UBFBaseDataObject, public IBFDeleteableData
{
	DECLARE_CLASS(UBFTestCanvasHolder, UBFBaseDataObject)

public:
	TObjectPtr<UBFBaseDataObject> First;
	FBFCanvasArray Items;
	TObjectPtr<UBFBaseDataObject> Last;
};

IMPLEMENT_CLASS(UBFTestCanvasHolder, "/Script/BrackenfoldTests")
{
	Class.Interface<IBFDeleteableData>();
	// The canvas test depends on First being registered ahead of Items: its step with an item
	// "also referred to before the array" sets First and expects a look at all of the holder's
	// references. Keep the three properties in this order.
	Class.Property("First", &ThisClass::First);
	Class.Property("Items", &ThisClass::Items);
	Class.Property("Last", &ThisClass::Last);
}

// Canvas items between references that can hold no line or node: a level before the array, and
// buildings after it.
class UBFTestTypedCanvasHolder : public UBFBaseDataObject, public IBFDeleteableData
{
	DECLARE_CLASS(UBFTestTypedCanvasHolder, UBFBaseDataObject)

public:
	// The narrow types are the point of this holder: with the base type here, or in Last, it would
	// become a second copy of the holder above, and the append test would run one case twice.
	TObjectPtr<UBFTestLevel> First;
	FBFCanvasArray Items;
	std::vector<TObjectPtr<UBFTestBuilding>> Last;
};

IMPLEMENT_CLASS(UBFTestTypedCanvasHolder, "/Script/BrackenfoldTests")
{
	Class.Interface<IBFDeleteableData>();
	Class.Property("First", &ThisClass::First);
	Class.Property("Items", &ThisClass::Items);
	Class.Property("Last", &ThisClass::Last);
}

namespace
{
struct FCase
{
	const char* Name;
	// The change, made in one batch.
	std::function<void(FBFEventsTestProject&)> Change;
	// True expects one in-place refresh and no walk, false one walk and no in-place refresh.
	// Either way the whole change must cost a single refresh.
	bool bInPlace;
};

// A link to Target listed among the project's other objects and registered.
UBFTestLink* AddLink(FBFEventsTestProject& Test, UBFBaseDataObject* Target)
{
	UBFTestLink* Link = NewObject<UBFTestLink>(Test.Project());
	// Target and the entry in Others are both set before the object is registered, so a refresh
	// that registration leads to finds the link complete and reachable. The second test calls this
	// with no batch open.
	Link->Target = Target;
	Test.Project()->Others.push_back(Link);
	Test.Project()->RegisterCreatedObject(Link);
	return Link;
}

// Differences of the broker's running counters over one change, not totals, so a test may make
// several changes to the same project and judge each by itself.
struct FCounted
{
	int32 InPlace = 0;
	int32 Walks = 0;
	int32 FromItems = 0;
	int32 FromAllReferences = 0;
};

// The refreshes the change makes (in one batch), checked against a walk from nothing.
FCounted CountRefreshes(FBFEventsTestProject& Test, const std::function<void()>& Change, const std::string& Name)
{
	// Copied by value on purpose: the broker's counters move on during the change, and a reference
	// would show the later numbers and make each difference zero.
	const UBFDataObjectChangeBroker::FRefreshCounts Before = Test.Broker()->GetRefreshCounts();
	const int32 MismatchesBefore = BFSnapshotRefreshCheck::NumMismatches();
	{
		// The inner braces end the batch before the counters are read again. A change may register
		// many objects and still be expected to cost one refresh, so reading inside the scope
		// would come too early.
		const FBFChangeBrokerBatchScope Batch(Test.Broker());
		Change();
	}
	const UBFDataObjectChangeBroker::FRefreshCounts& After = Test.Broker()->GetRefreshCounts();
	// Compared with the count from before, not with zero, because the count is not reset between
	// changes: one mismatch in an early case would otherwise fail each case after it as well.
	EXPECT_EQ(BFSnapshotRefreshCheck::NumMismatches(), MismatchesBefore) << Name << ": " << BFSnapshotRefreshCheck::GetLastMismatch();
	// The struct is filled by position, so these four differences must stay in the order of its
	// fields: in place, walks, from items, from all references.
	return FCounted{After.InPlace - Before.InPlace, After.Walks - Before.Walks, After.ContainersFromItems - Before.ContainersFromItems,
		After.ContainersFromAllReferences - Before.ContainersFromAllReferences};
}
}

// Each case runs on a project of its own with one building of three levels and two polylines of
// two nodes each. The changes index into these, such as PolyLines[1] and Levels[1], so a smaller
// starting project would break them.
TEST(SnapshotRefresh, FollowsTreeChangesInPlaceAndLeavesSharedOnesToAWalk)
{
	const std::vector<FCase> Cases = {
		{"a polyline with nodes added", [](FBFEventsTestProject& Test) { Test.AddPolyLine(3); }, true},
		{"a polyline unlinked and deleted",
			[](FBFEventsTestProject& Test) {
				UBFTestPolyLine* Going = Test.Project()->PolyLines[1];
				// Unlinked first and then marked for deletion, so at the end of the batch nothing
				// in the project's list refers to the polyline. The pointer is taken beforehand
				// because erasing shifts the list.
				std::erase(Test.Project()->PolyLines, Going);
				Going->MarkForDeletion();
			},
			true},
		{"a polyline's nodes replaced, the old ones unregistered",
			[](FBFEventsTestProject& Test) {
				UBFTestPolyLine* PolyLine = Test.Project()->PolyLines[0];
				// A copy of the list, since the original is cleared on the next line and the old
				// nodes are still needed for unregistering after the new ones are in.
				const std::vector<TObjectPtr<UBFTestNode>> Old = PolyLine->Nodes;
				PolyLine->Nodes.clear();
				Test.AddNode(PolyLine);
				Test.AddNode(PolyLine);
				for (UBFTestNode* Node : Old)
				{
					Test.Project()->UnregisterCreatedObject(Node);
				}
				// Clearing Nodes above is a direct write to the container, so the polyline is
				// named to the broker as an object whose children have to be looked at again.
				Test.Broker()->RequestSnapshotUpdateOf(PolyLine);
			},
			true},
		{"a level removed and one added to the same building",
			[](FBFEventsTestProject& Test) {
				UBFTestBuilding* Building = Test.Project()->Buildings[0];
				UBFTestLevel* Going = Building->Levels[1];
				std::erase(Building->Levels, Going);
				Going->MarkForDeletion();
				// The building goes from three levels to two and back to three within one batch,
				// so comparing the number of children would not reveal the change: the refresh
				// must handle a removal and an addition under the same parent.
				Test.AddLevel(Building);
			},
			true},
		{"a node linked into a second polyline: shared",
			[](FBFEventsTestProject& Test) {
				UBFTestPolyLine* Second = Test.Project()->PolyLines[1];
				// The first polyline's first node now has two referrers, one in each polyline. Its
				// place no longer follows from a single parent, and the broker is expected to
				// walk.
				Second->Nodes.push_back(Test.Project()->PolyLines[0]->Nodes[0]);
				Test.Broker()->RequestSnapshotUpdateOf(Second);
			},
			false},
		{"a new object that refers to a building already there",
			[](FBFEventsTestProject& Test) { AddLink(Test, Test.Project()->Buildings[0]); }, false},
		{"levels reordered",
			[](FBFEventsTestProject& Test) {
				UBFTestBuilding* Building = Test.Project()->Buildings[0];
				// The same levels stay under the same building and just their order differs. No
				// object comes or goes here, yet a walk is expected, so order counts as part of
				// the snapshot.
				std::swap(Building->Levels[0], Building->Levels[1]);
				Test.Broker()->RequestSnapshotUpdateOf(Building);
			},
			false},
		{"a registered object linked nowhere", [](FBFEventsTestProject& Test) {
			 // Registered without being put in a list or property, so the project does not reach
			 // it. The expected outcome is a walk, not an in-place refresh that ignores the
			 // object.
			 Test.Project()->RegisterCreatedObject(NewObject<UBFTestNode>(Test.Project()));
		 }, false},
	};
	for (const FCase& Case : Cases)
	{
		FBFEventsTestProject Test;
		Test.AddBuilding(3);
		Test.AddPolyLine(2);
		Test.AddPolyLine(2);
		const FCounted Counted = CountRefreshes(Test, [&Case, &Test]() { Case.Change(Test); }, Case.Name);
		EXPECT_EQ(Counted.InPlace, Case.bInPlace ? 1 : 0) << Case.Name;
		EXPECT_EQ(Counted.Walks, Case.bInPlace ? 0 : 1) << Case.Name;
	}
}

// The steps share one project and build on each other, so their order matters: the last one can be
// followed in place because the step before it took away the building's second referrer.
TEST(SnapshotRefresh, FollowsChangesUnderSharedAndBackReferencedNodesExactly)
{
	// A link back to the project, and one to a building: changes below them are still followed in
	// place (the walk's ancestors and descendants there depend on its order), while taking a node
	// with two referrers away is walked.
	FBFEventsTestProject Test;
	UBFTestBuilding* Linked = Test.AddBuilding(1);
	Test.AddBuilding(1);
	AddLink(Test, Test.Project());
	UBFTestLink* ToBuilding = AddLink(Test, Linked);
	Test.AddPolyLine(1);
	// The two referrers are the project's building list and the link. The steps below depend on
	// this starting point, so the test stops here if it does not hold.
	ASSERT_EQ(Test.Broker()->GetSnapshot().FindNode(Linked)->Referrers, 2);

	struct FStep
	{
		const char* Name;
		std::function<void()> Change;
		bool bInPlace;
	};
	const std::vector<FStep> Steps = {
		{"a level of the building reached twice", [&]() { Test.AddLevel(Linked); }, true},
		{"a polyline of the project reached back", [&]() { Test.AddPolyLine(2); }, true},
		{"a node of a polyline", [&]() { Test.AddNode(Test.Project()->PolyLines[0]); }, true},
		{"the link to the building deleted",
			[&]() {
				// Takes the building from two referrers to one. The building stays in the
				// snapshot, but what reached it has changed, which is the case expected to be
				// walked.
				std::erase(Test.Project()->Others, ToBuilding);
				ToBuilding->MarkForDeletion();
			},
			false},
		{"the building, now reached once, deleted",
			[&]() {
				std::erase(Test.Project()->Buildings, Linked);
				Linked->MarkForDeletion();
			},
			true},
	};
	for (const FStep& Step : Steps)
	{
		const FCounted Counted = CountRefreshes(Test, Step.Change, Step.Name);
		EXPECT_EQ(Counted.InPlace, Step.bInPlace ? 1 : 0) << Step.Name;
		EXPECT_EQ(Counted.Walks, Step.bInPlace ? 0 : 1) << Step.Name;
	}
}

TEST(SnapshotRefresh, FollowsCanvasItemsWhereTheArrayPlacesThem)
{
	// The holder's canvas array says where its items stand; each step is checked against a walk from
	// nothing, and says whether the holder was looked at only there (from items), at all of its
	// references, or the project walked.
	FBFEventsTestProject Test;
	Test.AddPolyLine(1);
	UBFTestCanvasHolder* Holder = NewObject<UBFTestCanvasHolder>(Test.Project());
	Test.Project()->Others.push_back(Holder);
	Test.Project()->RegisterCreatedObject(Holder);
	FBFCanvasArray& Array = Holder->Items;
	// Makes a line with its nodes but leaves adding it to the array to the caller, so a step
	// decides when and in which order items enter. A count of zero gives a line without children.
	const auto NewLine = [&](int32 NumNodes) {
		UBFTestPolyLine* Line = NewObject<UBFTestPolyLine>(Holder);
		Test.Project()->RegisterCreatedObject(Line);
		for (int32 Index = 0; Index < NumNodes; ++Index)
		{
			UBFTestNode* Node = NewObject<UBFTestNode>(Line);
			Line->Nodes.push_back(Node);
			Test.Project()->RegisterCreatedObject(Node);
		}
		return Line;
	};
	const auto NewNode = [&]() {
		UBFTestNode* Node = NewObject<UBFTestNode>(Holder);
		Test.Project()->RegisterCreatedObject(Node);
		return Node;
	};
	// Made by the project, which lists it among its other objects.
	UBFTestNode* Reached = NewObject<UBFTestNode>(Holder);
	// Stands in the project's list behind the holder. When the last step puts it into the canvas
	// array too, it has two referrers, and the walk meets it through the holder first.
	Test.Project()->Others.push_back(Reached);
	Test.Project()->RegisterCreatedObject(Reached);
	Test.Broker()->RequestSnapshotUpdateOf(Test.Project());
	// Filled by the first step with indices 0 to 3 and by the third with index 4. Later steps take
	// 1 and 2 away and then delete 0, so reordering the steps would leave these indices pointing
	// at the wrong lines or at none.
	std::vector<UBFTestPolyLine*> Lines;
	UBFTestNode* Loose = nullptr;
	UBFTestNode* Twice = nullptr;

	enum class EWay
	{
		FromItems,
		FromAllReferences,
		Walk,
	};
	struct FStep
	{
		const char* Name;
		std::function<void()> Change;
		EWay Way;
	};
	const std::vector<FStep> Steps = {
		{"lines with nodes added",
			[&]() {
				for (int32 Index = 0; Index < 4; ++Index)
				{
					Lines.push_back(NewLine(2));
					Array.Add(Lines.back());
				}
			},
			EWay::FromItems},
		{"an item of another class, in a bin of its own",
			[&]() {
				Loose = NewNode();
				Array.Add(Loose);
			},
			EWay::FromItems},
		{"a line added after the other bin's item", [&]() { Array.Add(Lines.emplace_back(NewLine(1))); }, EWay::FromItems},
		{"two lines taken away and deleted and two added",
			[&]() {
				for (UBFTestPolyLine* Going : {Lines[1], Lines[2]})
				{
					// Leaves the array before it is marked for deletion. The later step with
					// Lines[0] does it the other way round, deleting a line that the array still
					// holds, and both are expected to be followed from the items.
					Array.Remove(Going);
					Going->MarkForDeletion();
				}
				Array.Add(NewLine(2));
				Array.Add(NewLine(0));
			},
			EWay::FromItems},
		{"a line deleted while the array still holds it", [&]() { Lines[0]->MarkForDeletion(); }, EWay::FromItems},
		{"an item listed twice",
			[&]() {
				Twice = NewNode();
				Array.Add(Twice);
				Array.Add(Twice);
			},
			EWay::FromItems},
		{"an item also referred to before the array",
			[&]() {
				// The node is referred to by First and by the array, so its place is not given by
				// the array alone. That is why this step expects the holder to be looked at
				// through all of its references.
				UBFTestNode* Both = NewNode();
				Holder->First = Both;
				Array.Add(Both);
			},
			EWay::FromAllReferences},
		{"an item taken away and added again moves behind the others",
			[&]() {
				// The array ends up with the same items, but this one now stands last. As with the
				// reordered levels in the first test, a change of order alone is expected to lead
				// to a walk.
				Array.Remove(Loose);
				Array.Add(Loose);
				Test.Broker()->RequestSnapshotUpdateOf(nullptr);
			},
			EWay::Walk},
		{"an object the project reaches already added",
			[&]() {
				Array.Add(Reached);
				Test.Broker()->RequestSnapshotUpdateOf(nullptr);
			},
			EWay::Walk},
	};
	for (const FStep& Step : Steps)
	{
		const FCounted Counted = CountRefreshes(Test, Step.Change, Step.Name);
		EXPECT_EQ(Counted.InPlace + Counted.Walks, 1) << Step.Name;
		EXPECT_EQ(Counted.Walks, Step.Way == EWay::Walk ? 1 : 0) << Step.Name;
		EXPECT_EQ(Counted.FromItems > 0 && Counted.FromAllReferences == 0, Step.Way == EWay::FromItems) << Step.Name;
		// Together with the line above, this also pins down the walk steps: no container may be
		// counted from all references, and then the previous expectation holds only if none was
		// counted from items either.
		EXPECT_EQ(Counted.FromAllReferences > 0, Step.Way == EWay::FromAllReferences) << Step.Name;
	}
}

TEST(SnapshotRefresh, LinesAppendedOneByOneAreFollowedInPlaceAtTheArraysEnd)
{
	// As a drawing tool makes them: one action per line, its objects registered before the line is
	// added to the array, no batch. Each refresh is checked against a walk from nothing; appended
	// lines must not use up the room of the walk's order, around the array or inside the last line.
	struct FHolderCase
	{
		const char* Name;
		// Returns the holder registered but not yet listed in the project. The loop below lists it
		// and asks for an update, so both kinds of holder enter the snapshot in the same way.
		std::function<UBFBaseDataObject*(FBFEventsTestProject&)> MakeHolder;
		std::function<FBFCanvasArray&(UBFBaseDataObject&)> ArrayOf;
	};
	const std::vector<FHolderCase> Cases = {
		{"references around the array of any data object",
			[](FBFEventsTestProject& Test) -> UBFBaseDataObject* {
				UBFTestCanvasHolder* Holder = NewObject<UBFTestCanvasHolder>(Test.Project());
				Test.Project()->RegisterCreatedObject(Holder);
				Holder->First = NewObject<UBFTestNode>(Holder);
				Test.Project()->RegisterCreatedObject(Holder->First);
				Holder->Last = NewObject<UBFTestNode>(Holder);
				Test.Project()->RegisterCreatedObject(Holder->Last);
				return Holder;
			},
			[](UBFBaseDataObject& Holder) -> FBFCanvasArray& { return static_cast<UBFTestCanvasHolder&>(Holder).Items; }},
		{"references around the array that hold no line",
			[](FBFEventsTestProject& Test) -> UBFBaseDataObject* {
				UBFTestTypedCanvasHolder* Holder = NewObject<UBFTestTypedCanvasHolder>(Test.Project());
				Test.Project()->RegisterCreatedObject(Holder);
				Holder->First = NewObject<UBFTestLevel>(Holder);
				Test.Project()->RegisterCreatedObject(Holder->First);
				for (int32 Index = 0; Index < 2; ++Index)
				{
					Holder->Last.push_back(NewObject<UBFTestBuilding>(Holder));
					Test.Project()->RegisterCreatedObject(Holder->Last.back());
				}
				return Holder;
			},
			[](UBFBaseDataObject& Holder) -> FBFCanvasArray& { return static_cast<UBFTestTypedCanvasHolder&>(Holder).Items; }},
	};
	for (const FHolderCase& Case : Cases)
	{
		FBFEventsTestProject Test;
		UBFBaseDataObject* Holder = Case.MakeHolder(Test);
		Test.Project()->Others.push_back(Holder);
		Test.Broker()->RequestSnapshotUpdateOf(Test.Project());
		FBFCanvasArray& Array = Case.ArrayOf(*Holder);
		// Taken after the holder has entered the snapshot, so a walk needed for that setup does
		// not count against the lines drawn below.
		const UBFDataObjectChangeBroker::FRefreshCounts Before = Test.Broker()->GetRefreshCounts();
		const int32 MismatchesBefore = BFSnapshotRefreshCheck::NumMismatches();
		UBFTestPolyLine* Line = nullptr;
		for (int32 Index = 0; Index < 120; ++Index)
		{
			// Lives until the end of the loop body, so creating the line, its nodes and the array
			// entry falls within one action, and the next line starts another.
			const FBFEventContext Action("Drawing a line");
			Line = NewObject<UBFTestPolyLine>(Holder);
			// At this moment nothing refers to the line yet. The first test expects a walk for an
			// object that stays unlinked, while here the line joins the array within the same
			// action and no walk is allowed.
			Test.Project()->RegisterCreatedObject(Line);
			for (int32 NodeIndex = 0; NodeIndex < 3; ++NodeIndex)
			{
				UBFTestNode* Node = NewObject<UBFTestNode>(Line);
				Test.Project()->RegisterCreatedObject(Node);
				Line->Nodes.push_back(Node);
			}
			Array.Add(Line);
		}
		// Nodes appended to the last line, one refresh each.
		for (int32 Index = 0; Index < 8; ++Index)
		{
			Test.AddNode(Line);
		}
		const UBFDataObjectChangeBroker::FRefreshCounts& After = Test.Broker()->GetRefreshCounts();
		EXPECT_EQ(After.Walks, Before.Walks) << Case.Name;
		EXPECT_GT(After.ContainersFromItems, Before.ContainersFromItems) << Case.Name;
		EXPECT_EQ(BFSnapshotRefreshCheck::NumMismatches(), MismatchesBefore) << Case.Name << ": " << BFSnapshotRefreshCheck::GetLastMismatch();
		ASSERT_NE(Test.Broker()->GetSnapshot().FindNode(Line), nullptr) << Case.Name;
		// Three nodes from drawing the line and eight appended afterwards make 11 children, which
		// shows that the appended nodes reached the snapshot and were not just skipped cheaply.
		EXPECT_EQ(Test.Broker()->GetSnapshot().FindNode(Line)->Children.Num(), 11) << Case.Name;
		EXPECT_TRUE(Test.TakeReports().empty()) << Case.Name;
	}
}
