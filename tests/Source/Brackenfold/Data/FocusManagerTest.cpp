/*
 * Checks how the focus manager changes the focus chain, which runs from a root, normally a design
 * option, to the focused tip, and which signals it sends on the way. The fixture starts with
 * option A as the whole chain and logs each signal as a short text. Most tests set a chain, empty
 * the log with TakeHeard, do one step and compare the complete log, so both the order and the
 * number of signals count. Without emptying it, signals of the set-up would show up in the next
 * comparison. The chain stores object ids, which is why it can outlast the objects and move to
 * another project.
 */
#include "FocusTestFixture.h"

#include "Platform/Object/GC/GarbageCollection.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"

#include <unordered_map>

namespace
{
	using Strings = std::vector<std::string>;

	class FocusManagerTest : public FocusTestFixture
	{
	};

	TEST_F(FocusManagerTest, FocusingAnotherOptionTellsTheObjectsThenTheListenersInOrder)
	{
		ASSERT_TRUE(Manager()->SetFocus(Project(), PlacementA));
		// Option A stays in the chain as an ancestor and still hears a loss, because it was the
		// tip. The root is the same, so there is no \"root\" signal.
		EXPECT_EQ(TakeHeard(), (Strings{"lost A", "gained PA", "changed", "current"}));

		ASSERT_TRUE(Manager()->SetFocus(Project(), OptionB));

		// The previous objects root first, the previous tip once more, the new tip, then the listeners.
		EXPECT_EQ(TakeHeard(), (Strings{"lost A", "lost PA", "lost PA", "gained B", "changed", "current", "root B"}));
		EXPECT_EQ(ChainLabels(), (Strings{"B"}));
		EXPECT_EQ(Manager()->OnFocusRootChanged.GetName(), "UBFFocusManager::SetNewFocusChain::OnFocusRootChanged");
		EXPECT_EQ(Manager()->OnCurrentFocusChanged.GetName(), "UBFFocusManager::SignalFocusChanges::OnCurrentFocusChanged");
		// PlacementA lost focus twice, first as a dropped object and then as the previous tip. The
		// name comes from the later of the two broadcasts.
		EXPECT_EQ(PlacementA->OnLostFocus.GetName(), "UBFFocusManager::SetNewFocusChain::CachedTip->OnLostFocus");
	}

	TEST_F(FocusManagerTest, SetFocusRefusesWhatTheChainHoldsAndWhatIsNoChildOfTheTip)
	{
		// The chain is just option A here. A level lies two steps below it, and SetFocus goes down
		// one step at a time.
		EXPECT_FALSE(Manager()->SetFocus(Project(), LevelsA[0])) << "a level is no child of the option";
		ASSERT_TRUE(Manager()->SetFocus(Project(), PlacementA));
		TakeHeard();

		EXPECT_FALSE(Manager()->SetFocus(Project(), OptionA)) << "the root";
		EXPECT_FALSE(Manager()->SetFocus(Project(), PlacementA)) << "the tip";
		EXPECT_FALSE(Manager()->SetFocus(Project(), PlacementB)) << "a sibling is no child of the tip";
		EXPECT_FALSE(Manager()->SetFocus(Project(), nullptr));
		// Makes the placement an ancestor that is neither root nor tip, the one position in the
		// chain not tried above.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
		TakeHeard();
		EXPECT_FALSE(Manager()->SetFocus(Project(), PlacementA)) << "an ancestor";

		EXPECT_TRUE(TakeHeard().empty());
		EXPECT_EQ(ChainLabels(), (Strings{"A", "PA", "A1"}));
	}

	TEST_F(FocusManagerTest, ANewChainAlwaysTakesTheFocusFromThePreviousTip)
	{
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
		TakeHeard();

		// The same chain: the tip loses and regains focus; neither the tip nor the root changed.
		EXPECT_TRUE(Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]}));
		EXPECT_EQ(TakeHeard(), (Strings{"lost A1", "gained A1", "changed"}));

		// A chain without the tip: it loses focus as a dropped object and as the previous tip.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementB});
		EXPECT_EQ(TakeHeard(), (Strings{"lost PA", "lost A1", "lost A1", "gained PB", "changed", "current"}));
	}

	TEST_F(FocusManagerTest, ANewChainWhoseRootCannotBeARootIsReportedAndInstalled)
	{
		// Drops earlier reports, so that the count below covers the next call alone.
		TakeReports();
		Manager()->SetNewFocusChain(Project(), {PlacementA});
		const Strings Reports = TakeReports();
		ASSERT_EQ(Reports.size(), 1u);
		EXPECT_TRUE(Reports[0].ends_with(":Assertion Failed")) << Reports[0];
		// The failed check is reported but does not stop the change: the placement is now the
		// root.
		EXPECT_EQ(ChainLabels(), (Strings{"PA"}));
	}

	TEST_F(FocusManagerTest, BackingOutMovesOneStepAndStopsAtTheRoot)
	{
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[2]});
		TakeHeard();

		Manager()->BackOutFocus(Project());
		// A tip that is backed out of hears its loss once, whereas a new chain without the old tip
		// tells it twice.
		EXPECT_EQ(TakeHeard(), (Strings{"lost A2", "gained PA", "changed", "current"}));
		Manager()->BackOutFocus(Project());
		EXPECT_EQ(TakeHeard(), (Strings{"lost PA", "gained A", "changed", "current"}));

		// The chain is down to its root, so this call is a no-op without signals and the chain
		// does not become empty.
		Manager()->BackOutFocus(Project());
		EXPECT_TRUE(TakeHeard().empty());
		EXPECT_EQ(ChainLabels(), (Strings{"A"}));
	}

	TEST_F(FocusManagerTest, ClearingReturnsToTheRootAndSignalsAgainOnlyWhatChanged)
	{
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[0]});
		TakeHeard();
		Manager()->ClearFocus(Project());
		// The dropped objects come first, in chain order, then the previous tip again: A0 is told
		// twice and PA once.
		EXPECT_EQ(TakeHeard(), (Strings{"lost PA", "lost A0", "lost A0", "gained A", "changed", "current"}));

		Manager()->ClearFocus(Project());
		// Unlike setting the same chain again, clearing a chain that is already at its root sends
		// no loss or gain, just the general change signal.
		EXPECT_EQ(TakeHeard(), (Strings{"changed"})) << "the root alone: the tip is the one signalled last";
	}

	TEST_F(FocusManagerTest, UnregisteringAFocusedObjectCutsTheChainAboveIt)
	{
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
		TakeHeard();

		// The manager hears of this through its binding to the project. The cut removes the level,
		// and the placement before it becomes the tip.
		ASSERT_TRUE(Project()->UnregisterCreatedObject(LevelsA[1]));
		EXPECT_EQ(ChainLabels(), (Strings{"A", "PA"}));
		EXPECT_EQ(TakeHeard(), (Strings{"lost A1", "lost A1", "gained PA", "changed", "current"}));

		ASSERT_TRUE(Project()->UnregisterCreatedObject(LevelsB[0])) << "not in the chain";
		ASSERT_TRUE(Project()->UnregisterCreatedObject(OptionA));
		EXPECT_TRUE(TakeHeard().empty());
		// The entries are counted instead of read as labels, because the unregistered option can
		// no longer be found in the project by its id.
		EXPECT_EQ(Chain().Entries.size(), 2u) << "the root going leaves the chain as it is";
	}

	TEST_F(FocusManagerTest, TheProjectBindingDoesNotOutliveTheManager)
	{
		UBFFocusManager* Other = NewObject<UBFFocusManager>(Owner());
		// Puts the placement in this manager's chain, so that the notice sent after the collection
		// would have something to cut if it still arrived.
		Other->SetNewFocusChain(Project(), {OptionA, PlacementA});
		Other->BindToProject(Project());
		Other->MarkAsGarbage();
		CollectGarbage();

		// The manager is gone; the project's notice must not reach it.
		EXPECT_TRUE(Project()->UnregisterCreatedObject(PlacementA));
		EXPECT_EQ(Project()->FindObjectByGuid(PlacementA->GetObjectId()), nullptr);
	}

	TEST_F(FocusManagerTest, BindingAgainReplacesTheEarlierBinding)
	{
		// The fixture's manager is already bound, as the unregistering test shows by getting its
		// cut without this call. This is therefore a second binding to the same project.
		Manager()->BindToProject(Project());
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
		TakeHeard();
		ASSERT_TRUE(Project()->UnregisterCreatedObject(LevelsA[1]));
		EXPECT_EQ(TakeHeard(), (Strings{"lost A1", "lost A1", "gained PA", "changed", "current"})) << "one cut, not two";
	}

	TEST_F(FocusManagerTest, ANewProjectKeepsTheObjectsItHoldsAndOnlySignalsTheChange)
	{
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
		TakeHeard();
		UBFProjectData* Rebuilt = NewObject<UBFProjectData>(Owner());
		UBFTopLevelDesignOptionData* RebuiltOption = NewObject<UBFTopLevelDesignOptionData>(Rebuilt);
		// The chain looks objects up by id, so giving the new option the old id makes the old
		// entry resolve to the new object.
		RebuiltOption->SetObjectId(OptionA->GetObjectId());
		Rebuilt->RegisterCreatedObject(RebuiltOption);
		// Registering makes the option findable by id; the DesignOptions list is where a
		// replacement root is taken from. The two are separate and both have to be filled.
		Rebuilt->DesignOptions.emplace_back(RebuiltOption);
		UBFLevelData* RebuiltLevel = NewObject<UBFLevelData>(Rebuilt);
		RebuiltLevel->SetObjectId(LevelsA[1]->GetObjectId());
		Rebuilt->RegisterCreatedObject(RebuiltLevel);

		Manager()->ConvertFocusForNewProject(Rebuilt);
		EXPECT_EQ(TakeHeard(), (Strings{"changed"}));
		const std::vector<UBFBaseDataObject*> Kept = Manager()->GetFocusChain(Rebuilt).GetFocusables(Rebuilt);
		// PlacementA has no counterpart in the rebuilt project, so its entry is dropped from the
		// middle and the level follows the option directly.
		EXPECT_EQ(Kept, (std::vector<UBFBaseDataObject*>{RebuiltOption, RebuiltLevel}));

		// Nothing of the chain exists in the next one: its first design option.
		UBFProjectData* Unrelated = NewObject<UBFProjectData>(Owner());
		UBFTopLevelDesignOptionData* First = NewObject<UBFTopLevelDesignOptionData>(Unrelated);
		Unrelated->RegisterCreatedObject(First);
		Unrelated->DesignOptions.emplace_back(First);
		Manager()->ConvertFocusForNewProject(Unrelated);
		// Even with a different root, the conversion sends neither a loss or gain nor a root
		// signal.
		EXPECT_EQ(TakeHeard(), (Strings{"changed"}));
		EXPECT_EQ(Manager()->GetFocusChain(Unrelated).GetFocusables(Unrelated), (std::vector<UBFBaseDataObject*>{First}));
	}

	TEST_F(FocusManagerTest, ResettingForADefaultProjectIsSilentAndGivesANewVisibilityStateOwner)
	{
		Manager()->SetNewFocusChain(Project(), {OptionB});
		TakeHeard();
		// The root moves from B back to A, the first option, with no signal at all, so listeners
		// do not learn of it from the manager.
		Manager()->ResetFocusForDefaultProject(Project());
		EXPECT_TRUE(TakeHeard().empty());
		EXPECT_EQ(ChainLabels(), (Strings{"A"}));
		ASSERT_NE(Project()->AppState->VisibilityStateOwner, nullptr);
		// Looking the owner up by its id shows that it is registered with the project, not merely
		// assigned to the app state.
		EXPECT_EQ(Project()->FindObjectByGuid(Project()->AppState->VisibilityStateOwner->GetObjectId()),
			Project()->AppState->VisibilityStateOwner);
	}

	TEST_F(FocusManagerTest, DeletingTheFocusedOptionMovesTheRootToTheFirstRemainingOne)
	{
		Manager()->SetNewFocusChain(Project(), {OptionB});
		TakeHeard();
		OptionB->MarkForDeletion();
		// B is both a dropped object and the previous tip, hence two losses. A then gains focus as
		// the first option left, and since the root is another one, the root signal comes last.
		EXPECT_EQ(TakeHeard(), (Strings{"lost B", "lost B", "gained A", "changed", "current", "root A"}));
		EXPECT_EQ(Project()->DesignOptions.size(), 1u);

		// A is the last option. Deleting it must not leave the list empty, so the project gets a
		// new unnamed option that keeps the site, and the focus moves there.
		OptionA->MarkForDeletion();
		ASSERT_EQ(Project()->DesignOptions.size(), 1u);
		UBFTopLevelDesignOptionData* Fresh = Project()->DesignOptions.front();
		EXPECT_TRUE(Fresh->OptionName.empty());
		EXPECT_EQ(Fresh->SiteData, Site);
		EXPECT_EQ(Chain().GetFocusables(Project()), (std::vector<UBFBaseDataObject*>{Fresh}));
		// The new option is not one of the fixture's labelled objects, so the log shows it as
		// \"?\".
		EXPECT_EQ(Heard.back(), "root ?");
		EXPECT_TRUE(BuildingA->IsBeingDeleted()) << "no option places the buildings any longer";
	}

	TEST_F(FocusManagerTest, DeletingAnOptionOutOfFocusKeepsTheChain)
	{
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA});
		TakeHeard();
		OptionB->MarkForDeletion();
		EXPECT_TRUE(TakeHeard().empty());
		EXPECT_EQ(ChainLabels(), (Strings{"A", "PA"}));
	}

	TEST_F(FocusManagerTest, AProjectWithoutDesignOptionsCannotHoldAFocus)
	{
		// In this style the child process runs the test from the start in a fresh copy of the
		// program, instead of going on from a fork, which is unreliable when other threads exist.
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		UBFProjectData* Empty = NewObject<UBFProjectData>(Owner());
		UBFFocusManager* Fresh = NewObject<UBFFocusManager>(Owner());
		// An empty chain is repaired from the project's design options. This project has none, so
		// the call ends the process, and the death test lets that happen in a child.
		EXPECT_DEATH(Fresh->GetFocusChain(Empty), "The focus chain was empty and could not be repaired to continue operation.");
	}

	// Two GUIDs whose 32-bit hashes are equal, found by walking GUIDs in order.
	std::pair<FGuid, FGuid> CollidingGuids()
	{
		std::unordered_map<uint32, FGuid> Seen;
		for (uint32 Index = 1;; ++Index)
		{
			const FGuid Guid(0x5eed, 0, 0, Index);
			// When the hash is already present, emplace inserts nothing and returns the existing
			// entry. Found then holds the earlier GUID and Guid the later one, and they differ
			// because each index makes a new GUID.
			const auto [Found, bNew] = Seen.emplace(GetTypeHash(Guid), Guid);
			if (!bNew)
			{
				return {Found->second, Guid};
			}
		}
	}

	TEST(FocusChainIdentity, ObjectsWhoseHashesCollideStayTwo)
	{
		const auto [First, Second] = CollidingGuids();
		ASSERT_EQ(GetTypeHash(First), GetTypeHash(Second));
		UBFBaseDataObject* Object = NewObject<UBFBaseDataObject>();
		Object->SetObjectId(Second);

		FBFFocusChain Chain;
		// The chain holds the first GUID and the object has the second. A comparison by hash alone
		// would call them the same, so Contains and Equals have to compare the full ids.
		Chain.Entries = {FBFDataObjectKey(First)};
		FBFFocusChain Other;
		Other.Entries = {FBFDataObjectKey(Second)};
		EXPECT_FALSE(Chain.Contains(Object));
		EXPECT_FALSE(Chain.Equals(Other));
		EXPECT_TRUE(Other.Contains(Object));
		// The matching pair shows that the two refusals above come from the differing ids and not
		// from a comparison that fails for everything.
		EXPECT_TRUE(Other.Equals(Other));
	}
}
