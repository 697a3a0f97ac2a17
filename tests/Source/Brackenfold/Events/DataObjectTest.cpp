/*
 * Checks how data objects are deleted, identified and found through their outer chain. The
 * deletion tests attach a log to the deletion events of an object, mark the object and compare the
 * order of the entries, with and without an event context open around the marks. The other tests
 * take objects through JSON, a history entry, focus queries and a property edit, and read back
 * identity, owners or recorded events. Each test builds its own objects, so none depends on the
 * order in which the tests run.
 */
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/GameThread.h"
#include "tests/Source/Brackenfold/Events/Support/EventsTestProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Records the deletion events of objects as "<event>:<name>".
struct FDeletionLog
{
	// In the order the events fired, across all objects watched by this log. The handlers hold a
	// pointer to the log, so it must stay in place while a watched event can still fire.
	std::vector<std::string> Entries;

	// Object must implement IBFDeleteableData, as the result of the cast is used directly. The
	// name is copied when the watch starts, so the entries do not depend on the state of the
	// object during its deletion.
	void Watch(UObject* Object)
	{
		IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Object);
		const std::string Name = Object->GetName();
		Deleteable->OnPreDeletion.AddLambda([this, Name](UObject*) { Entries.push_back("pre:" + Name); });
		Deleteable->OnPostDeletion.AddLambda([this, Name](UObject*) { Entries.push_back("post:" + Name); });
		Deleteable->OnAfterDeletionUnique.AddLambda([this, Name]() { Entries.push_back("unique:" + Name); });
	}

	// An entry that was never logged gives Entries.size(), which is above every real index, so as
	// the left side of EXPECT_LT it fails the check.
	std::size_t IndexOf(const std::string& Entry) const
	{
		return static_cast<std::size_t>(std::find(Entries.begin(), Entries.end(), Entry) - Entries.begin());
	}
};
}

TEST(DataObjectDeletion, ASecondMarkDoesNothing)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	FDeletionLog Log;
	Log.Watch(PolyLine);
	PolyLine->MarkForDeletion();
	PolyLine->MarkForDeletion();
	EXPECT_TRUE(PolyLine->IsBeingDeleted());
	// Three entries and not six: the second mark fired nothing. With no context open, the unique
	// notice comes ahead of the other two.
	EXPECT_EQ(Log.Entries, (std::vector<std::string>{"unique:" + PolyLine->GetName(), "pre:" + PolyLine->GetName(), "post:" + PolyLine->GetName()}));
}

TEST(DataObjectDeletion, OwnedDeletablesGoBeforeTheOwnersPostDeletion)
{
	FBFEventsTestProject Test;
	UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Test.Project());
	// The null look-up at the end of the test tells of a removal only if the key plan was
	// registered before.
	Test.Project()->RegisterCreatedObject(KeyPlan);
	// The outers make the chain: the node sits in the polyline and the polyline in the key plan.
	// Only the key plan is marked below, so the other two must be reached through it.
	UBFTestPolyLine* PolyLine = NewObject<UBFTestPolyLine>(KeyPlan);
	UBFTestNode* Node = NewObject<UBFTestNode>(PolyLine);
	UBFTestListener* NotDeletable = NewObject<UBFTestListener>(KeyPlan);
	FDeletionLog Log;
	for (UObject* Object : std::vector<UObject*>{KeyPlan, PolyLine, Node})
	{
		Log.Watch(Object);
	}
	KeyPlan->MarkForDeletion();
	EXPECT_TRUE(PolyLine->IsBeingDeleted());
	EXPECT_TRUE(Node->IsBeingDeleted());
	// The events nest: an owner's pre-deletion comes before that of what it owns, and its
	// post-deletion after. The post order here is node, polyline, key plan.
	EXPECT_LT(Log.IndexOf("pre:" + KeyPlan->GetName()), Log.IndexOf("pre:" + PolyLine->GetName()));
	EXPECT_LT(Log.IndexOf("post:" + Node->GetName()), Log.IndexOf("post:" + PolyLine->GetName()));
	EXPECT_LT(Log.IndexOf("post:" + PolyLine->GetName()), Log.IndexOf("post:" + KeyPlan->GetName()));
	EXPECT_EQ(Test.Project()->FindObjectByGuid(KeyPlan->GetObjectId()), nullptr);
	// Sitting inside a deleted object is not enough to be deleted with it; the listener is passed
	// over.
	EXPECT_TRUE(IsValid(NotDeletable));
}

TEST(DataObjectDeletion, UniqueNoticesWaitForTheContextOrComeFirst)
{
	FBFEventsTestProject Test;
	std::vector<UBFTestPolyLine*> PolyLines = {Test.AddPolyLine(0), Test.AddPolyLine(0), Test.AddPolyLine(0)};
	FDeletionLog Log;
	for (UBFTestPolyLine* PolyLine : PolyLines)
	{
		Log.Watch(PolyLine);
	}
	{
		FBFEventContext Context("Deleting selected objects");
		for (UBFTestPolyLine* PolyLine : PolyLines)
		{
			PolyLine->MarkForDeletion();
		}
		// The pre and post entries may already be there; just the unique ones are held back while
		// the context is open.
		EXPECT_EQ(std::count_if(Log.Entries.begin(), Log.Entries.end(), [](const std::string& Entry) { return Entry.starts_with("unique:"); }), 0);
	}
	for (UBFTestPolyLine* PolyLine : PolyLines)
	{
		EXPECT_EQ(std::count(Log.Entries.begin(), Log.Entries.end(), "unique:" + PolyLine->GetName()), 1);
		// Compared with the post entry of the last polyline, so a unique notice fired between two
		// deletions of the same action would fail here.
		EXPECT_GT(Log.IndexOf("unique:" + PolyLine->GetName()), Log.IndexOf("post:" + PolyLines.back()->GetName()));
	}

	// The same deletion with no context open: there is nothing to wait for, so the unique notice
	// is the first entry. It has a fresh log to keep the entries above out of the check.
	UBFTestPolyLine* Outside = Test.AddPolyLine(0);
	FDeletionLog Immediate;
	Immediate.Watch(Outside);
	Outside->MarkForDeletion();
	EXPECT_EQ(Immediate.Entries.front(), "unique:" + Outside->GetName());
}

TEST(DataObjectDeletion, AnOverrideTakesTheItemOutOfItsContainerFirst)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	// Starts as true, so the test also fails if the pre-deletion event never fires.
	bool bInContainerAtPreDeletion = true;
	PolyLine->OnPreDeletion.AddLambda([&](UObject* Object) {
		const auto& Items = Test.Project()->PolyLines;
		bInContainerAtPreDeletion = std::find(Items.begin(), Items.end(), Object) != Items.end();
	});
	// The override takes over from the mark: it first removes the item from the project's list and
	// then calls StartDeletion itself. With the two steps swapped, pre-deletion handlers would
	// still find the item in the list.
	PolyLine->DeletionOverride.BindLambda([&Test](UObject* Object) {
		std::erase(Test.Project()->PolyLines, Object);
		Cast<IBFDeleteableData>(Object)->StartDeletion(Object);
	});
	PolyLine->MarkForDeletion();
	EXPECT_TRUE(PolyLine->IsBeingDeleted());
	EXPECT_FALSE(bInContainerAtPreDeletion);
	EXPECT_TRUE(Test.Project()->PolyLines.empty());
}

TEST(DataObjectDeletion, OffTheGameThreadItReportsAndRunsOnTheGameThread)
{
	FBFEventsTestProject Test;
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(0);
	std::thread Worker([PolyLine]() { PolyLine->MarkForDeletion(); });
	// Joined before the checks, so the mark has returned on the worker and the polyline is not
	// read while that thread still runs.
	Worker.join();
	// The mark made on the worker has only queued the deletion; it takes place when the game
	// thread's tasks are processed below.
	EXPECT_FALSE(PolyLine->IsBeingDeleted());
	const std::vector<std::string> Reports = Test.TakeReports();
	ASSERT_EQ(Reports.size(), 1u);
	EXPECT_NE(Reports[0].find("An object has been called for delete from a nongame thread."), std::string::npos);
	ProcessGameThreadTasks();
	EXPECT_TRUE(PolyLine->IsBeingDeleted());
	EXPECT_EQ(Test.Project()->FindObjectByGuid(PolyLine->GetObjectId()), nullptr);
}

TEST(DataObjectBase, GuidTextRoundTripsAndABadOneKeepsTheIdentity)
{
	FBFEventsTestProject Test;
	UBFTestLevel* Source = NewObject<UBFTestLevel>(Test.Project());
	const std::shared_ptr<FJsonObject> Json = Source->GetJSONObject();
	const std::string Text = Json->GetStringField("Guid");
	// The text is 32 upper-case hex digits with no dashes or braces, and the next check would
	// refuse lower case.
	EXPECT_EQ(Text.size(), 32u);
	EXPECT_TRUE(std::all_of(Text.begin(), Text.end(), [](char C) { return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F'); })) << Text;

	UBFTestLevel* Copy = NewObject<UBFTestLevel>(Test.Project());
	Copy->InitFromJSONObject(Json, Test.Project());
	EXPECT_EQ(Copy->GetObjectId(), Source->GetObjectId());
	// Source and Copy now share one GUID, and the registry answers with Copy, the object that took
	// the GUID last.
	EXPECT_EQ(Test.Project()->FindObjectByGuid(Source->GetObjectId()), Copy);
	EXPECT_TRUE(Test.TakeReports().empty());

	for (const char* Bad : {"", "not a guid", "00000000000000000000000000000000"})
	{
		UBFTestLevel* Object = NewObject<UBFTestLevel>(Test.Project());
		const FGuid Fresh = Object->GetObjectId();
		auto BadJson = std::make_shared<FJsonObject>();
		// An empty text means JSON without the field, so a missing GUID goes through the same
		// checks as an unreadable one.
		if (*Bad != '\0')
		{
			BadJson->SetStringField("Guid", Bad);
		}
		Object->InitFromJSONObject(BadJson, Test.Project());
		// A GUID that can't be used leaves the object with the one it was created with, still
		// registered under it. Exactly one report is expected in each round, so taking the reports
		// must also empty them.
		EXPECT_EQ(Object->GetObjectId(), Fresh) << Bad;
		EXPECT_EQ(Test.Project()->FindObjectByGuid(Fresh), Object) << Bad;
		EXPECT_EQ(Test.TakeReports().size(), 1u) << Bad;
	}
	EXPECT_EQ(Test.Project()->FindObjectByGuid(FGuid()), nullptr);
}

TEST(DataObjectBase, OuterChainHelpers)
{
	FBFEventsTestProject Test;
	UBFTestBuilding* Building = Test.AddBuilding(1);
	UBFTestLevel* Level = Building->Levels[0];
	EXPECT_EQ(Level->GetDataOwner(), Test.Owner());
	EXPECT_EQ(Level->GetProjectData(/*bThroughDataOwner=*/true), Test.Project());
	EXPECT_EQ(Level->GetProjectData(/*bThroughDataOwner=*/false), Test.Project());
	EXPECT_EQ(Test.Project()->GetProjectData(/*bThroughDataOwner=*/false), Test.Project());
	EXPECT_EQ(Level->GetChangeBroker(), Test.Broker());

	UBFProjectHistoryData* History = Test.Owner()->ProjectHistory;
	History->SaveStateBeforeModification("Edit", nullptr, Test.Project(), nullptr, /*bClearRedo=*/true);
	// The newest entry holds a copy of the project that belongs to no data owner. A search through
	// the owner therefore finds no project, while a search along the outers ends at the copy
	// itself, and the copy has no change broker.
	UBFProjectData* Copy = History->HistoryStack.back().EntryProjectData;
	ASSERT_NE(Copy, nullptr);
	EXPECT_EQ(Copy->GetDataOwner(), nullptr);
	EXPECT_EQ(Copy->GetProjectData(/*bThroughDataOwner=*/true), nullptr);
	EXPECT_EQ(Copy->GetProjectData(/*bThroughDataOwner=*/false), Copy);
	EXPECT_EQ(Copy->GetChangeBroker(), nullptr);

	// Created without an outer, so neither search has anywhere to go.
	UBFTestLevel* Loose = NewObject<UBFTestLevel>();
	EXPECT_EQ(Loose->GetDataOwner(), nullptr);
	EXPECT_EQ(Loose->GetProjectData(/*bThroughDataOwner=*/false), nullptr);
}

TEST(DataObjectBase, FocusBoundsTakeTheTransformOnceAndSiblingsGoByClass)
{
	UBFTestFocusable* Focusable = NewObject<UBFTestFocusable>();
	std::optional<FTransform> Transform = FTransform(FVector(0.0, 0.0, 50.0));
	// The transform is used up by the call: the point (100, 0, 0) is moved by (0, 0, 50) to (100,
	// 0, 50) and the optional is emptied. The second call then returns the point unmoved, so
	// nested calls that share one optional can't apply it twice.
	const std::vector<FVector> Moved = Focusable->GetBoundingPoints(Transform);
	ASSERT_EQ(Moved.size(), 1u);
	EXPECT_EQ(Moved[0], FVector(100.0, 0.0, 50.0));
	EXPECT_FALSE(Transform.has_value());
	EXPECT_EQ(Focusable->GetBoundingPoints(Transform)[0], FVector(100.0, 0.0, 0.0));

	// Starts as a value that neither outcome below leaves in place, so the checks show that the
	// call wrote it.
	EBFFocusState State = EBFFocusState::All;
	EXPECT_TRUE(Focusable->GetSiblingFocusState(NewObject<UBFTestFocusable>(), State));
	EXPECT_EQ(State, EBFFocusState::SiblingOfFocused);
	EXPECT_TRUE(Focusable->GetSiblingFocusState(NewObject<UBFFocusableDataObject>(), State));
	EXPECT_FALSE(Focusable->GetSiblingFocusState(NewObject<UBFTestOtherFocusable>(), State));
	// State is written even when the call returns false, so a caller can't count on its old value
	// being kept.
	EXPECT_EQ(State, EBFFocusState::None);
	EXPECT_TRUE(Focusable->OwnsCanvasArray());
	EXPECT_EQ(Focusable->GetCanvasOwner(), Focusable);
}

TEST(DataObjectDeletion, StrictDeletionMarksTheObjectAsGarbage)
{
	FBFEventsTestProject Test("-enablefeatures=StrictUObjectDeletion");
	UBFTestPolyLine* PolyLine = Test.AddPolyLine(1);
	UBFTestNode* Node = PolyLine->Nodes[0];
	// Only the polyline is marked, yet its node must end as garbage too. The feature is switched
	// on when the project is set up, ahead of the deletion.
	PolyLine->MarkForDeletion();
	EXPECT_TRUE(PolyLine->IsGarbage());
	EXPECT_TRUE(Node->IsGarbage());
}

TEST(DataObjectBase, APanelEditBroadcastsOnChangedThenThePropertyEvent)
{
	FBFEventsTestProject Test;
	UBFTestLevel* Level = Test.AddBuilding(1)->Levels[0];
	std::vector<std::string> Heard;
	Level->OnChanged.AddLambda([&Heard](UBFBaseDataObject*) { Heard.push_back("OnChanged"); });
	Level->BrackenfoldPropertyChanged.AddLambda([&Heard](const FProperty*) { Heard.push_back("BrackenfoldPropertyChanged"); });
	std::shared_ptr<FBFEvent> Root;
	{
		FBFEventContext Context("PropertyUpdate");
		// Held beyond the context, so the recorded children can still be read after it has closed.
		Root = Context.GetRootEvent();
		Level->OnBrackenfoldPropertyChanged(nullptr);
	}
	EXPECT_EQ(Heard, (std::vector<std::string>{"OnChanged", "BrackenfoldPropertyChanged"}));
	std::vector<std::string> Scopes;
	for (const std::shared_ptr<FBFEvent>& Child : Root->Children)
	{
		Scopes.push_back(Child->Name);
	}
	// Each broadcast leaves its own event under the root, in the order the handlers were called.
	EXPECT_EQ(Scopes, (std::vector<std::string>{"UBFBaseDataObject::OnBrackenfoldPropertyChanged::OnChanged",
						  "UBFBaseDataObject::OnBrackenfoldPropertyChanged::BrackenfoldPropertyChanged"}));
	EXPECT_EQ(Level->BrackenfoldPropertyChanged.GetName(), "UBFBaseDataObject::OnBrackenfoldPropertyChanged::BrackenfoldPropertyChanged");
}
