// The select state's page handlers: levels added, moved and renamed, key plans assigned and made,
// buildings and design options renamed (and the names reaching the shared document), design
// options added, duplicated and focused, the context menu's delete.
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include "Platform/Core/Time/DateTime.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"

#include <algorithm>

namespace
{
// Levels 0 and 1 share the scene's KeyPlan while level 2 draws on TopPlan, so a new level's key
// plan tells which level it was taken from.
class SelectStateHandlers : public FSelectStateScene
{
protected:
	SelectStateHandlers()
	{
		// The top level draws on a key plan of its own.
		TopPlan = UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Top");
		Building->AddKeyPlan(TopPlan);
		Levels[2]->SetKeyPlan(TopPlan, /*bForce=*/false);
	}

	const std::vector<TObjectPtr<UBFLevelData>>& BuildingLevels() const { return Building->GetLevels(); }
	// A level missing from the building yields the number of levels rather than -1, so an expected
	// index below that number also proves the level is there.
	int32 IndexOf(const UBFLevelData* Wanted) const
	{
		const auto& All = BuildingLevels();
		return static_cast<int32>(std::find(All.begin(), All.end(), Wanted) - All.begin());
	}
	bool QueuedChangeOf(const FBFCrdtChangePath& Path) const
	{
		const auto& Queued = Owner()->GetOutgoingChanges();
		return std::any_of(Queued.begin(), Queued.end(), [&Path](const FBFCrdtChangePath& Change) { return Change.Segments == Path.Segments; });
	}

	UBFKeyPlanData* TopPlan = nullptr;
};

// Switches BuildingStash off. Adding a design option is then one undo step, whereas under
// SelectStateHandlers, which passes no flag, the same call leaves both history stacks empty.
class SelectStateDesignOptions : public FSelectStateScene
{
protected:
	SelectStateDesignOptions()
		: FSelectStateScene("-disablefeatures=BuildingStash")
	{
	}
};
}

TEST_F(SelectStateHandlers, LevelsAddedAboveAndBelowTakeTheirPlaceAndShareTheKeyPlanOfTheLevelAsked)
{
	// Offset 0 takes the index of the level asked and pushes that level up: the new level lands at
	// 0 and Levels[0] moves from 0 to 1.
	Select()->HandleAddLevelAtOffset(Levels[0], 0);
	ASSERT_EQ(BuildingLevels().size(), 4u);
	EXPECT_EQ(IndexOf(Levels[0]), 1);
	EXPECT_EQ(BuildingLevels()[0]->KeyPlan, KeyPlan);
	EXPECT_EQ(LastUndo(), "Adding a new level at offset 0");

	// Offset 1 goes just above the level asked. The first insertion moved Levels[2] from 2 to 3,
	// so the new level becomes index 4, the last.
	Select()->HandleAddLevelAtOffset(Levels[2], 1);
	ASSERT_EQ(BuildingLevels().size(), 5u);
	EXPECT_EQ(BuildingLevels().back()->KeyPlan, TopPlan);
	EXPECT_EQ(IndexOf(Levels[2]), 3);
	EXPECT_EQ(LastUndo(), "Adding a new level at offset 1");

	// The last level is by now the one added above Levels[2], so TopPlan is passed on a second
	// time.
	UBFLevelData* Added = Select()->HandleLevelAdded(Building);
	ASSERT_NE(Added, nullptr);
	EXPECT_EQ(BuildingLevels().back(), Added);
	EXPECT_EQ(Added->KeyPlan, TopPlan) << "the key plan of the last level";
	EXPECT_EQ(LastUndo(), "Added a level to building");
}

TEST_F(SelectStateHandlers, ALevelAddedToABuildingWithoutLevelsIsNothing)
{
	auto* Empty = NewObject<UBFBuildingData>(Project());
	Project()->RegisterCreatedObject(Empty);
	const size_t Before = HistorySize();
	EXPECT_EQ(Select()->HandleLevelAdded(Empty), nullptr);
	EXPECT_TRUE(Empty->GetLevels().empty());
	EXPECT_EQ(HistorySize(), Before);
}

TEST_F(SelectStateHandlers, MovesPastTheEndsAndForeignKeyPlansChangeNothing)
{
	UBFKeyPlanData* Foreign = UBFKeyPlanData::CreateKeyPlan(Project(), Project(), "Elsewhere");
	const size_t Before = HistorySize();
	Select()->HandleMoveLevel(Levels[2], 1);
	Select()->HandleMoveLevel(Levels[0], -1);
	Select()->HandleMoveLevel(Levels[1], 0);
	Select()->HandleAssignKeyPlan(Levels[1], Foreign);
	EXPECT_EQ(HistorySize(), Before);
	EXPECT_EQ(IndexOf(Levels[0]), 0);
	EXPECT_EQ(IndexOf(Levels[2]), 2);
	EXPECT_EQ(Levels[1]->KeyPlan, KeyPlan);

	// The same handlers with valid arguments. Levels keeps the scene's order, so Levels[0] still
	// names the level that moved.
	Select()->HandleMoveLevel(Levels[0], 1);
	EXPECT_EQ(IndexOf(Levels[0]), 1);
	EXPECT_EQ(LastUndo(), "Offsetting selected level by 1");
	Select()->HandleAssignKeyPlan(Levels[1], TopPlan);
	EXPECT_EQ(Levels[1]->KeyPlan, TopPlan);
	EXPECT_EQ(LastUndo(), "Assigned key plan to level");
}

TEST_F(SelectStateHandlers, ANewKeyPlanIsTheLevelsAloneAndStampedInUtcSeconds)
{
	// Unix time counts whole seconds, so the stamp is held between two clock readings; an exact
	// comparison would fail whenever a second ticks over in between.
	const int64 Before = FDateTime::UtcNow().ToUnixTimestamp();
	Select()->HandleCreateAndAssignNewKeyPlan(Levels[1]);
	const int64 After = FDateTime::UtcNow().ToUnixTimestamp();
	UBFKeyPlanData* Made = Levels[1]->KeyPlan;
	ASSERT_NE(Made, KeyPlan);
	EXPECT_EQ(Levels[0]->KeyPlan, KeyPlan);
	const auto& Plans = Building->GetKeyPlans();
	EXPECT_NE(std::find(Plans.begin(), Plans.end(), Made), Plans.end());
	EXPECT_GE(static_cast<int64>(Made->CreationTime), Before);
	EXPECT_LE(static_cast<int64>(Made->CreationTime), After);
	EXPECT_EQ(LastUndo(), "Created and assigned new key plan");
}

TEST_F(SelectStateHandlers, RenamingALevelToItsNameStillRecordsTheStep)
{
	const size_t Before = HistorySize();
	// The handler does not compare the names first: an unchanged name still adds an undo step, and
	// a shortcut for equal names would fail here.
	Select()->HandleSetLevelName(Level, Level->LevelName);
	EXPECT_EQ(HistorySize(), Before + 1);
	EXPECT_EQ(LastUndo(), "Set a level's name");
}

TEST_F(SelectStateHandlers, RenamedPlacementsAndDesignOptionsReachTheSharedDocument)
{
	// Emptied first, because a change of the option queued by the set-up would satisfy the check
	// below without any rename.
	Owner()->TakeOutgoingChanges();
	Select()->HandleSetBuildingPlacementName(Placement, "North wing");
	EXPECT_EQ(Placement->BuildingName, "North wing");
	EXPECT_EQ(LastUndo(), "Set a building placement's name");
	// The renamed placement is looked for under the path of the design option, not under one of
	// its own.
	EXPECT_TRUE(QueuedChangeOf(Option->GetChangePath()));

	// Both renames queue the same path, so the first one's entry has to go before the second is
	// checked.
	Owner()->TakeOutgoingChanges();
	Select()->HandleSetDesignOptionName(Option, "Scheme B");
	EXPECT_EQ(Option->OptionName, "Scheme B");
	EXPECT_EQ(LastUndo(), "Set a design option's name");
	EXPECT_TRUE(QueuedChangeOf(Option->GetChangePath()));
}

TEST_F(SelectStateHandlers, FocusingALevelOrBuildingBuildsTheChainFromTheRoot)
{
	Select()->HandleBuildingFocused(Placement);
	EXPECT_EQ(Tools()->FocusManager->GetFocusChain(Project()).GetTipObject(Project()), Placement);
	// Only the level and its placement are passed in; the option at the root of the chain is
	// supplied by the handler.
	Select()->HandleLevelFocused(Levels[2], Placement);
	EXPECT_EQ(Tools()->FocusManager->GetFocusChain(Project()).GetFocusables(Project()),
		(std::vector<UBFBaseDataObject*>{Option, Placement, Levels[2]}));
}

TEST_F(SelectStateHandlers, WithBuildingStashAnAddedDesignOptionLeavesNoHistory)
{
	UBFTopLevelDesignOptionData* Added = Select()->HandleDesignOptionAdded();
	ASSERT_NE(Added, nullptr);
	EXPECT_EQ(Tools()->FocusManager->GetFocusChain(Project()).GetFocusables(Project()), std::vector<UBFBaseDataObject*>{Added});
	EXPECT_TRUE(Owner()->ProjectHistory->HistoryStack.empty());
	EXPECT_TRUE(Owner()->ProjectHistory->RedoStack.empty());
}

TEST_F(SelectStateDesignOptions, AddingIsOneStepDuplicatingNoneAndARefusedDeleteStillRecords)
{
	const size_t Before = HistorySize();
	UBFTopLevelDesignOptionData* Added = Select()->HandleDesignOptionAdded();
	ASSERT_NE(Added, nullptr);
	EXPECT_EQ(HistorySize(), Before + 1);
	EXPECT_EQ(LastUndo(), "Created a new design option");

	Select()->HandleDuplicateDesignOption(Added);
	EXPECT_EQ(HistorySize(), Before + 1);
	// The copy is reached through the focus: the duplicate becomes the root and is the last of the
	// project's options.
	auto* Root = Tools()->FocusManager->GetFocusChain(Project()).GetRootFocus(Project());
	EXPECT_NE(Root, Added);
	EXPECT_EQ(Project()->DesignOptions.back(), Root);

	// A boundary's node refuses, and its line stays whole.
	UBFPolyLineData* Line = AddLine({{0, 0}, {10, 0}, {10, 10}}, UBFBoundaryPolylineRole::StaticClass(), true);
	UBFNodeData* Node = Line->GetNodes()[0];
	Select()->HandleDeleteFromContextMenu(Node);
	EXPECT_EQ(HistorySize(), Before + 2);
	EXPECT_EQ(LastUndo(), "Delete a Design Option from the UI");
	EXPECT_FALSE(Node->IsBeingDeleted());
	EXPECT_EQ(Line->GetNodes().size(), 3u);
}
