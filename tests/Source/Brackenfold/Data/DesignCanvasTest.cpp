/*
 * Checks design canvases and the project's event group. The first fixture records canvas events as
 * strings in Heard, and its tests add, remove and delete placeables, then compare the whole
 * recorded sequence. The second one feeds the event group and checks that placement changes are
 * gathered into one pair of notices on the next tick, so its tests alternate between causing
 * changes, calling Tick and emptying Heard. The label strings stand for the objects of the shared
 * focus fixture.
 */
#include "FocusTestFixture.h"

#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFProjectEventGroup.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"

#include <cmath>
#include <limits>

namespace
{
	using Strings = std::vector<std::string>;

	class DesignCanvasTest : public FocusTestFixture
	{
	protected:
		UBFDesignCanvas* CanvasA() const { return OptionA->Canvas; }

		// Called by a test after the fixture has filled the canvas, so the placements already
		// there leave no entries in Heard.
		void RecordCanvas(UBFDesignCanvas* Canvas)
		{
			Canvas->OnPlaceableDataAdded.AddLambda(
				[this](TScriptInterface<IBFPlaceableData> Placed) { Heard.push_back("added " + LabelOf(Placed.GetObject())); });
			Canvas->OnPlaceableDataRemoved.AddLambda(
				[this](TScriptInterface<IBFPlaceableData> Placed) { Heard.push_back("removed " + LabelOf(Placed.GetObject())); });
			Canvas->OnSelectionPlaneZChanged.AddLambda([this]() { Heard.push_back("plane"); });
			Canvas->OnChanged.AddLambda([this](UBFBaseDataObject*) { Heard.push_back("canvas changed"); });
		}
	};

	TEST_F(DesignCanvasTest, ANewOptionHasACanvasWithItsSitePlacedAndIsNotListedUntilAppended)
	{
		const size_t Before = Project()->DesignOptions.size();
		UBFTopLevelDesignOptionData* Option = Project()->CreateDesignOption(Site, "North");
		// Creating an option is separate from listing it: the project's list must not have grown.
		EXPECT_EQ(Project()->DesignOptions.size(), Before);
		EXPECT_EQ(Option->GetFriendlyName(), "North");
		ASSERT_NE(Option->Canvas, nullptr);
		EXPECT_EQ(Option->Canvas->GetOuter(), Option);
		const std::vector<UBFSitePlacementData*> Sites = Option->Canvas->GetPlaceableDataOfType<UBFSitePlacementData>();
		ASSERT_EQ(Sites.size(), 1u);
		EXPECT_EQ(Sites[0]->SiteData, Site);
		EXPECT_EQ(Option->SiteData, Site);
		for (const UBFBaseDataObject* Object : std::vector<UBFBaseDataObject*>{Option, Option->Canvas, Sites[0]})
		{
			// The option, its canvas and the site placement must already be findable by id,
			// although the option is not listed yet.
			EXPECT_EQ(Project()->FindObjectByGuid(Object->GetObjectId()), Object);
		}
	}

	TEST_F(DesignCanvasTest, AnObjectAddedTwiceStandsTwiceAndLeavesWithOneNotice)
	{
		RecordCanvas(CanvasA());
		// Throws away changes left from the setup, so the check for emptiness at the end covers
		// the calls of this test.
		Owner()->TakeOutgoingChanges();
		const size_t Before = CanvasA()->GetPlacedObjects().size();
		UBFInferencePoint* Point = NewObject<UBFInferencePoint>(CanvasA());
		EXPECT_EQ(CanvasA()->AddPlaceableData(Point), Cast<IBFPlaceableData>(Point));
		CanvasA()->AddPlaceableData(Point);
		EXPECT_EQ(CanvasA()->GetPlacedObjects().size(), Before + 2);

		// One call removes both entries, taking the count from Before + 2 back to Before, and
		// sends a single notice.
		CanvasA()->RemovePlaceableData(Point);
		EXPECT_EQ(CanvasA()->GetPlacedObjects().size(), Before);
		EXPECT_EQ(TakeHeard(), (Strings{"added ?", "added ?", "removed ?"}));
		EXPECT_TRUE(Owner()->GetOutgoingChanges().empty()) << "an inference point is no list of the project";
	}

	TEST_F(DesignCanvasTest, ADeletedPlacementLeavesTheCanvasBeforeItsDeletionRuns)
	{
		RecordCanvas(CanvasA());
		// Looks at the canvas at the moment the deletion is announced. Checking after
		// MarkForDeletion would not tell whether the placement left before or after that notice.
		PlacementA->OnPreDeletion.AddLambda([this](UObject*) {
			const std::vector<UBFBuildingPlacementData*> Left = CanvasA()->GetPlaceableDataOfType<UBFBuildingPlacementData>();
			Heard.push_back(
				std::find(Left.begin(), Left.end(), PlacementA) == Left.end() ? "deleting, off the canvas" : "deleting, on the canvas");
		});
		Owner()->TakeOutgoingChanges();

		PlacementA->MarkForDeletion();

		EXPECT_EQ(TakeHeard(), (Strings{"removed PA", "deleting, off the canvas"}));
		EXPECT_FALSE(Owner()->GetOutgoingChanges().empty()) << "the project's lists are written again";
		EXPECT_EQ(CanvasA()->GetPlaceableDataOfType<UBFBuildingPlacementData>(), (std::vector<UBFBuildingPlacementData*>{PlacementB}));
	}

	TEST_F(DesignCanvasTest, APlacementDeletedAfterItsCanvasRunsOnlyItsOwnDeletion)
	{
		UBFDesignCanvas* Canvas = CanvasA();
		// With the canvas already garbage the placement has nothing to be taken off, and its
		// deletion must still complete and remove its id from the project's lookup.
		Canvas->MarkAsGarbage();
		PlacementB->MarkForDeletion();
		EXPECT_TRUE(PlacementB->IsBeingDeleted());
		EXPECT_EQ(Project()->FindObjectByGuid(PlacementB->GetObjectId()), nullptr);
	}

	TEST_F(DesignCanvasTest, TheSelectionPlaneMovesOnlyForANewNumber)
	{
		RecordCanvas(CanvasA());
		CanvasA()->SetSelectionPlaneZ(0.0f);
		// NaN differs from every number, itself included, so a plain inequality test would take it
		// for a new height.
		CanvasA()->SetSelectionPlaneZ(std::numeric_limits<float>::quiet_NaN());
		EXPECT_TRUE(TakeHeard().empty());

		CanvasA()->SetSelectionPlaneZ(304.8f);
		// The order counts: the specific plane notice comes before the general change notice.
		EXPECT_EQ(TakeHeard(), (Strings{"plane", "canvas changed"}));
		EXPECT_FLOAT_EQ(CanvasA()->CanvasSelectionPlaneZ, 304.8f);
		EXPECT_EQ(CanvasA()->OnChanged.GetName(), "UBFDesignCanvas::SetSelectionPlaneZ::OnChanged");
	}

	TEST_F(DesignCanvasTest, TheOptionAnswersForItsCanvas)
	{
		EXPECT_TRUE(OptionA->CanBeFocusRoot());
		EXPECT_FALSE(PlacementA->CanBeFocusRoot());
		EXPECT_TRUE(OptionA->IsDirectFocusChild(PlacementA));
		EXPECT_FALSE(OptionB->IsDirectFocusChild(PlacementA));
		// A level is reached through a placement's building, so it is a descendant of the option
		// but not a direct child.
		EXPECT_FALSE(OptionA->IsDirectFocusChild(LevelsA[0]));
		// LevelsB are the levels of BuildingB, which PlacementB shows on OptionA's canvas. The B
		// names the building and not the option, which is why OptionB denies them below.
		EXPECT_TRUE(OptionA->IsFocusDescendant(LevelsB[2]));
		EXPECT_FALSE(OptionB->IsFocusDescendant(LevelsB[2]));
		EXPECT_FALSE(OptionA->IsFocusDescendant(OptionB));
	}

	TEST_F(DesignCanvasTest, ATargetChangeOfTheCanvasIsAChangeOfTheOption)
	{
		int32 OptionChanges = 0;
		// Adds 1 when the option names itself as the changed object and 0 otherwise.
		OptionA->OnChanged.AddLambda([&](UBFBaseDataObject* Changed) { OptionChanges += Changed == OptionA; });
		// Binds an option that is bound already; a second subscription would make the count 2.
		OptionA->BindDataEvents(Project());
		CanvasA()->OnTargetRelevantDataChanged.Broadcast("Test::OnTargetRelevantDataChanged");
		EXPECT_EQ(OptionChanges, 1) << "bound once however often the option binds";
	}

	TEST_F(DesignCanvasTest, OptionsAreReorderedOnlyByAPermutationOfThemselves)
	{
		UBFTopLevelDesignOptionData* OptionC = Project()->AddDesignOption(nullptr);
		// Drops reports from the setup so that the first row counts its own.
		TakeReports();
		using Options = std::vector<UBFTopLevelDesignOptionData*>;
		const struct
		{
			const char* Case;
			Options Given;
			// How many reports the refused order must raise.
			size_t Reports;
		} Cases[] = {
			{"too short", {OptionB, OptionA}, 2},
			{"an option twice", {OptionB, OptionB, OptionA}, 2},
			{"a foreign option", {OptionC, OptionB, NewObject<UBFTopLevelDesignOptionData>(Project())}, 1},
			{"nothing", {}, 2},
		};
		// The rows for a repeated and a foreign option have the right length of three, so a check
		// of the length alone would accept them. After each row the order must still be A, B, C.
		for (const auto& Row : Cases)
		{
			Project()->SetDesignOptionsOrder(Row.Given);
			EXPECT_EQ(TakeReports().size(), Row.Reports) << Row.Case;
			EXPECT_EQ(Options(Project()->DesignOptions.begin(), Project()->DesignOptions.end()), (Options{OptionA, OptionB, OptionC}))
				<< Row.Case;
		}
		Project()->SetDesignOptionsOrder({OptionC, OptionA, OptionB});
		EXPECT_TRUE(TakeReports().empty());
		EXPECT_EQ(Options(Project()->DesignOptions.begin(), Project()->DesignOptions.end()), (Options{OptionC, OptionA, OptionB}));
	}

	class ProjectEventsTest : public FocusTestFixture
	{
	protected:
		ProjectEventsTest()
		{
			// Hands the project over directly with no previous one. The listeners are added
			// afterwards, so notices sent during the handover are not recorded.
			Group()->HandleProjectDataChanged(Project(), nullptr);
			Group()->OnBuildingsChanged.AddLambda([this]() { Heard.push_back("buildings"); });
			Group()->OnDesignOptionsChanged.AddLambda([this]() { Heard.push_back("options"); });
			Group()->OnRootFocusChanged.AddLambda([this]() { Heard.push_back("group root"); });
		}

		UBFProjectEventGroup* Group() const { return Owner()->ProjectEvents; }
		// Sends the change notice a placement would send, without altering the placement.
		static void Moved(UBFBuildingPlacementData* Placement)
		{
			Placement->OnPlaceableChanged.Broadcast("Test::OnPlaceableChanged", TScriptInterface<IBFPlaceableData>(Placement));
		}
	};

	TEST_F(ProjectEventsTest, PlacementChangesOfOneFrameGiveOnePairOnTheNextTick)
	{
		// Ten notices, alternating between two placements, must end in one pair of notices.
		for (int32 Step = 0; Step < 10; ++Step)
		{
			Moved(Step % 2 == 0 ? PlacementA : PlacementB);
		}
		EXPECT_TRUE(TakeHeard().empty());
		Tick();
		EXPECT_EQ(TakeHeard(), (Strings{"buildings", "options"}));
		// A second tick without changes shows that the schedule does not repeat itself.
		Tick();
		EXPECT_TRUE(TakeHeard().empty());
	}

	TEST_F(ProjectEventsTest, AddingASitePlacementSchedulesNothingAndRemovingAnythingDoes)
	{
		UBFSitePlacementData* SitePlacement = NewObject<UBFSitePlacementData>(OptionA->Canvas);
		OptionA->Canvas->AddPlaceableData(SitePlacement);
		OptionA->Canvas->AddInferencePoint(FBFPlanePoint(), {}, /*bTransient=*/false);
		Tick();
		EXPECT_TRUE(TakeHeard().empty());

		// The same placement whose adding was ignored causes a pair when it is removed: the kind
		// of object matters on adding but not on removal.
		OptionA->Canvas->RemovePlaceableData(SitePlacement);
		Tick();
		EXPECT_EQ(TakeHeard(), (Strings{"buildings", "options"}));
	}

	TEST_F(ProjectEventsTest, APlacementAddedToTheRootCanvasIsWatchedFromThen)
	{
		UBFBuildingPlacementData* Added = Place(OptionA, BuildingA);
		// Delivers the pair caused by adding the placement, so that the next pair can come from
		// nothing but the notice sent by Moved.
		Tick();
		EXPECT_EQ(TakeHeard(), (Strings{"buildings", "options"}));
		Moved(Added);
		Tick();
		EXPECT_EQ(TakeHeard(), (Strings{"buildings", "options"}));
	}

	TEST_F(ProjectEventsTest, ANewRootIsWatchedBeforeTheGroupTellsOfIt)
	{
		// Placed while OptionA is still the root, so the group has to pick it up when the root
		// changes rather than from an added notice.
		UBFBuildingPlacementData* OnB = Place(OptionB, BuildingA);
		bool bWatchedWhenTold = false;
		// Records what the group watches at the very moment it tells of the new root; a listener
		// reading the group then must already see OptionB.
		Group()->OnRootFocusChanged.AddLambda([&]() { bWatchedWhenTold = Group()->WatchedDesignOption.Get() == OptionB; });
		Manager()->SetFocus(Project(), OptionB);
		EXPECT_TRUE(bWatchedWhenTold);
		// Discards what the focus change itself sent.
		TakeHeard();

		Moved(OnB);
		Tick();
		EXPECT_EQ(TakeHeard(), (Strings{"buildings", "options"}));
		Moved(PlacementA);
		Tick();
		EXPECT_EQ(TakeHeard(), (Strings{"buildings", "options"})) << "the earlier root's placements stay watched";
	}
}
