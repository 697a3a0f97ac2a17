/*
 * Drives a project's undo history through recording, popping, completing and clearing, and checks
 * the history and redo stacks, the data an entry stores and the marks left on the project. Each
 * test gets a fixture of its own, so it starts with a new project and history. The fixture's
 * listener counts the history's broadcasts, which lets a test tell a call that changed nothing
 * from one that did.
 */
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFKeyPlanSnapshot.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"

#include "Platform/Object/ObjectGlobals.h"
#include "tests/Source/Brackenfold/Events/Support/EventsTestProject.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class ProjectHistory : public testing::Test
{
protected:
	FBFEventsTestProject Test;
	// Taken from Test while the fixture is built, so Test must stay declared above it.
	UBFProjectHistoryData* History = Test.Owner()->ProjectHistory;
	int32 NumChanged = 0;

	void SetUp() override
	{
		History->OnProjectHistoryChanged.AddLambda([this]() { ++NumChanged; });
	}

	void Record(const std::string& Description, UBFKeyPlanData* KeyPlan = nullptr, bool bClearRedo = true)
	{
		History->SaveStateBeforeModification(Description, nullptr, Test.Project(), KeyPlan, bClearRedo);
	}
};
}

TEST_F(ProjectHistory, EachStackKeepsTheNewest256)
{
	// One more than the stack holds: the 257th record pushes out "Edit 0", leaving "Edit 1" to
	// "Edit 256", and still broadcasts once like the others.
	for (int32 Index = 0; Index < 257; ++Index)
	{
		Record("Edit " + std::to_string(Index));
	}
	ASSERT_EQ(History->HistoryStack.size(), 256u);
	EXPECT_EQ(History->HistoryStack.front().Description, "Edit 1");
	EXPECT_EQ(History->HistoryStack.back().Description, "Edit 256");
	EXPECT_EQ(NumChanged, 257);
}

TEST_F(ProjectHistory, AKeyPlanEditAfterAnotherStoresOnlyTheKeyPlan)
{
	UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Test.Project());
	Record("First key-plan edit", KeyPlan);
	Record("Second key-plan edit", KeyPlan);
	ASSERT_EQ(History->HistoryStack.size(), 2u);
	// The first step too: nothing before it changed anything beyond the key plan.
	EXPECT_EQ(History->HistoryStack[0].EntryProjectData, nullptr);
	EXPECT_NE(History->HistoryStack[0].EntryKeyplanData, nullptr);
	EXPECT_EQ(History->HistoryStack[1].EntryProjectData, nullptr);
	ASSERT_NE(History->HistoryStack[1].EntryKeyplanData, nullptr);
	// KeyPlan was created under the project; the entry's key plan has the same id but the history
	// as its outer.
	EXPECT_EQ(History->HistoryStack[1].EntryKeyplanData->GetObjectId(), KeyPlan->GetObjectId());
	EXPECT_EQ(History->HistoryStack[1].EntryKeyplanData->GetOuter(), History);
}

TEST_F(ProjectHistory, ClearingRedoMarksTheProjectAndTheHistory)
{
	Record("Edit");
	FBFProjectHistoryEntry Popped;
	// Puts one entry on the redo stack, so the records below have something to keep or to clear.
	ASSERT_TRUE(History->PopLastHistoryEntry(/*bPushToRedo=*/true, Popped));
	ASSERT_EQ(History->RedoStack.size(), 1u);

	// Reset first, since the earlier record cleared redo too and could have left the flag set.
	Test.Project()->bDirty = false;
	Record("Without clearing", nullptr, /*bClearRedo=*/false);
	EXPECT_EQ(History->RedoStack.size(), 1u);
	EXPECT_FALSE(Test.Project()->bDirty);

	Record("New edit");
	EXPECT_TRUE(History->RedoStack.empty());
	EXPECT_TRUE(Test.Project()->bDirty);
	EXPECT_TRUE(History->IsChangedSinceLastEntry());
}

TEST_F(ProjectHistory, UndoRecordsTheCompletedStateOnlyWhileTheHistoryIsMarked)
{
	Record("Add level at offset");
	ASSERT_TRUE(History->SaveCompletedState(Test.Project()));
	EXPECT_EQ(History->HistoryStack.back().Description, "Completed: Add level at offset");
	EXPECT_TRUE(History->RedoStack.empty());

	// Saving the file clears bDirty but not the history's own mark, and the other way round.
	History->SaveStateBeforeModification("Another edit", nullptr, Test.Project(), nullptr, /*bClearRedo=*/true);
	Test.Project()->bDirty = false;
	EXPECT_TRUE(History->SaveCompletedState(Test.Project()));
	Test.Project()->bDirty = true;
	// The save just above used up the history's mark, so a dirty project alone records nothing.
	EXPECT_FALSE(History->SaveCompletedState(Test.Project()));
	EXPECT_FALSE(History->SaveCompletedState(nullptr));
}

TEST_F(ProjectHistory, EmptyStacksAnswerFalseAndClearStillBroadcasts)
{
	FBFProjectHistoryEntry Entry;
	EXPECT_FALSE(History->PopLastHistoryEntry(/*bPushToRedo=*/true, Entry));
	EXPECT_FALSE(History->PopAndPushRedoStackEntryOntoHistory());
	// Without a project nothing is recorded or broadcast, and the two failed calls above are
	// silent too, so the count is still 0.
	History->SaveStateBeforeModification("Nothing", nullptr, nullptr, nullptr, true);
	EXPECT_EQ(NumChanged, 0);
	History->Clear();
	EXPECT_EQ(NumChanged, 1);
	EXPECT_EQ(History->OnProjectHistoryChanged.GetName(), "UBFProjectHistoryData::Clear::OnProjectHistoryChanged");
}
