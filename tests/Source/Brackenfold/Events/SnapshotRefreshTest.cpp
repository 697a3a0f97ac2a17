// The broker's in-place snapshot refresh against a walk from nothing (bf.Debug.CheckSnapshotRefresh,
// on for this whole program): where it follows a change, and where it must leave it to a walk.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotRefreshCheck.h"

#include "tests/Source/Brackenfold/Events/Support/EventsTestProject.h"
#include "tests/Source/Brackenfold/Support/SnapshotRefreshChecked.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

BF_CHECK_SNAPSHOT_REFRESHES_IN_THIS_PROGRAM();

// An object that refers to any other data object.
class UBFTestLink : public UBFBaseDataObject, public IBFDeleteableData
{
	DECLARE_CLASS(UBFTestLink, UBFBaseDataObject)

public:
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
	bool bInPlace;
};

// A link to Target listed among the project's other objects and registered.
UBFTestLink* AddLink(FBFEventsTestProject& Test, UBFBaseDataObject* Target)
{
	UBFTestLink* Link = NewObject<UBFTestLink>(Test.Project());
	Link->Target = Target;
	Test.Project()->Others.push_back(Link);
	Test.Project()->RegisterCreatedObject(Link);
	return Link;
}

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
	const UBFDataObjectChangeBroker::FRefreshCounts Before = Test.Broker()->GetRefreshCounts();
	const int32 MismatchesBefore = BFSnapshotRefreshCheck::NumMismatches();
	{
		const FBFChangeBrokerBatchScope Batch(Test.Broker());
		Change();
	}
	const UBFDataObjectChangeBroker::FRefreshCounts& After = Test.Broker()->GetRefreshCounts();
	EXPECT_EQ(BFSnapshotRefreshCheck::NumMismatches(), MismatchesBefore) << Name << ": " << BFSnapshotRefreshCheck::GetLastMismatch();
	return FCounted{After.InPlace - Before.InPlace, After.Walks - Before.Walks, After.ContainersFromItems - Before.ContainersFromItems,
		After.ContainersFromAllReferences - Before.ContainersFromAllReferences};
}
}

TEST(SnapshotRefresh, FollowsTreeChangesInPlaceAndLeavesSharedOnesToAWalk)
{
	const std::vector<FCase> Cases = {
		{"a polyline with nodes added", [](FBFEventsTestProject& Test) { Test.AddPolyLine(3); }, true},
		{"a polyline unlinked and deleted",
			[](FBFEventsTestProject& Test) {
				UBFTestPolyLine* Going = Test.Project()->PolyLines[1];
				std::erase(Test.Project()->PolyLines, Going);
				Going->MarkForDeletion();
			},
			true},
		{"a polyline's nodes replaced, the old ones unregistered",
			[](FBFEventsTestProject& Test) {
				UBFTestPolyLine* PolyLine = Test.Project()->PolyLines[0];
				const std::vector<TObjectPtr<UBFTestNode>> Old = PolyLine->Nodes;
				PolyLine->Nodes.clear();
				Test.AddNode(PolyLine);
				Test.AddNode(PolyLine);
				for (UBFTestNode* Node : Old)
				{
					Test.Project()->UnregisterCreatedObject(Node);
				}
				Test.Broker()->RequestSnapshotUpdateOf(PolyLine);
			},
			true},
		{"a level removed and one added to the same building",
			[](FBFEventsTestProject& Test) {
				UBFTestBuilding* Building = Test.Project()->Buildings[0];
				UBFTestLevel* Going = Building->Levels[1];
				std::erase(Building->Levels, Going);
				Going->MarkForDeletion();
				Test.AddLevel(Building);
			},
			true},
		{"a node linked into a second polyline: shared",
			[](FBFEventsTestProject& Test) {
				UBFTestPolyLine* Second = Test.Project()->PolyLines[1];
				Second->Nodes.push_back(Test.Project()->PolyLines[0]->Nodes[0]);
				Test.Broker()->RequestSnapshotUpdateOf(Second);
			},
			false},
		{"a new object that refers to a building already there",
			[](FBFEventsTestProject& Test) { AddLink(Test, Test.Project()->Buildings[0]); }, false},
		{"levels reordered",
			[](FBFEventsTestProject& Test) {
				UBFTestBuilding* Building = Test.Project()->Buildings[0];
				std::swap(Building->Levels[0], Building->Levels[1]);
				Test.Broker()->RequestSnapshotUpdateOf(Building);
			},
			false},
		{"a registered object linked nowhere", [](FBFEventsTestProject& Test) {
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
	Test.Project()->Others.push_back(Reached);
	Test.Project()->RegisterCreatedObject(Reached);
	Test.Broker()->RequestSnapshotUpdateOf(Test.Project());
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
				UBFTestNode* Both = NewNode();
				Holder->First = Both;
				Array.Add(Both);
			},
			EWay::FromAllReferences},
		{"an item taken away and added again moves behind the others",
			[&]() {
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
		EXPECT_EQ(Counted.FromAllReferences > 0, Step.Way == EWay::FromAllReferences) << Step.Name;
	}
}
