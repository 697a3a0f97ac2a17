// The broker's in-place snapshot refresh against a walk from nothing (bf.Debug.CheckSnapshotRefresh,
// on for this whole program): where it follows a change, and where it must leave it to a walk.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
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
	return FCounted{After.InPlace - Before.InPlace, After.Walks - Before.Walks};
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
