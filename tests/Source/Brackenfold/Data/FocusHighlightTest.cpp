/*
 * Checks how the custom depth stencil value of a data-visualisation actor follows the focus. Each
 * test spawns actors that draw some of the fixture's objects, moves the focus through the manager
 * and reads the value back. An actor that draws the tip gets 100 on top of its selection state,
 * capped at 255, unless the tip is the root option.
 */
#include "FocusHighlightTest.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(AFocusHighlightTestActor, "/Script/BrackenfoldTests") {}

namespace
{
	class FocusHighlightTest : public FocusTestFixture
	{
	protected:
		// An actor drawing the focusables, spawned in the fixture's game world.
		AFocusHighlightTestActor* Spawn(std::vector<UBFFocusableDataObject*> Focusables, int32 SelectionState = 0)
		{
			// Spawning is deferred so that the focusables and the selection state are in place
			// before FinishSpawning, after which the stencil is expected to be right at once.
			AFocusHighlightTestActor* Actor = World()->SpawnActorDeferred<AFocusHighlightTestActor>(nullptr, FTransform());
			Actor->Focusables = std::move(Focusables);
			Actor->SetSelectionState(SelectionState);
			Actor->FinishSpawning(FTransform());
			return Actor;
		}
		static int32 Stencil(const ABFBaseDataVizActor* Actor) { return Actor->DynamicMeshComponent->GetCustomDepthStencilValue(); }
	};

	TEST_F(FocusHighlightTest, TheActorOfTheTipIsRaisedAndOnlyThatOne)
	{
		AFocusHighlightTestActor* OptionActor = Spawn({OptionA});
		AFocusHighlightTestActor* PlacementActor = Spawn({PlacementA});
		AFocusHighlightTestActor* LevelActor = Spawn({LevelsA[0], LevelsA[1]});
		EXPECT_EQ(Stencil(OptionActor), 0) << "the root option is never raised";

		Manager()->SetFocus(Project(), PlacementA);
		EXPECT_EQ(Stencil(PlacementActor), 100);
		EXPECT_EQ(Stencil(LevelActor), 0);

		// The level actor draws two levels, and it is enough that one of them is the tip.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
		EXPECT_EQ(Stencil(PlacementActor), 0) << "an ancestor now";
		EXPECT_EQ(Stencil(LevelActor), 100);

		Manager()->ClearFocus(Project());
		EXPECT_EQ(Stencil(LevelActor), 0);
		EXPECT_EQ(Stencil(OptionActor), 0);
	}

	TEST_F(FocusHighlightTest, TheRaiseStartsAtSpawningAndIsClampedToTheStencilRange)
	{
		Manager()->SetFocus(Project(), PlacementB);
		// 200 plus the raise of 100 would be 300, which is held at 255. The second actor does not
		// draw the tip and keeps its plain 200.
		EXPECT_EQ(Stencil(Spawn({PlacementB}, 200)), 255);
		EXPECT_EQ(Stencil(Spawn({PlacementA}, 200)), 200);
	}

	TEST_F(FocusHighlightTest, AnActorWithoutFocusablesIsNeverBound)
	{
		AFocusHighlightTestActor* Actor = Spawn({}, 7);
		Manager()->SetFocus(Project(), PlacementA);
		EXPECT_EQ(Stencil(Actor), 7) << "the selection state alone";
		EXPECT_TRUE(TakeReports().empty());
	}
}
