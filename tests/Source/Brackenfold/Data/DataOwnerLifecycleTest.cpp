/*
 * Checks what happens around the data owner's current project: setting one, converting from the
 * previous one, starting a new one, restoring one from history and resetting the camera. The
 * fixture starts with no project and logs each OnProjectDataChanged broadcast in Announced; a test
 * builds projects with MakeProject, passes them to SetProjectData and then reads the owner's
 * actors, selection and focus chain. Work deferred to the next tick is driven with Tick and
 * observed through the static event graph log, whose size is compared before and after. The last
 * test needs no owner and works on a camera pawn alone.
 */
#include "Platform/Framework/Engine/EngineClock.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFTopLevelDesignOptionDataActor.h"
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// Keeps the event graphs of finished contexts while it lives.
struct FScopedEventGraphLog
{
	// The destructor sets 0 rather than the value found at the start, so two of these must not
	// overlap: the end of the inner one would switch the log off for the outer one.
	FScopedEventGraphLog() { IConsoleManager::Get().FindConsoleVariable("bf.EventGraphs.Log")->Set("1", ECVF_SetByConsole); }
	~FScopedEventGraphLog() { IConsoleManager::Get().FindConsoleVariable("bf.EventGraphs.Log")->Set("0", ECVF_SetByConsole); }
};

class DataOwnerLifecycle : public FBFModelTestFixture
{
protected:
	DataOwnerLifecycle()
	{
		// The fixture's project was put in place by hand; these tests set their own.
		Owner()->ProjectData = nullptr;
		// Pairs are kept in broadcast order as (new, previous), so a test can check how often the
		// owner announced as well as what it announced.
		Owner()->OnProjectDataChanged.AddLambda([this](UBFProjectData* New, UBFProjectData* Previous) { Announced.emplace_back(New, Previous); });
	}

	// An empty project with one unnamed design option on one site.
	UBFProjectData* MakeProject()
	{
		// Making a project does not make it current or announce it; that takes a SetProjectData
		// call. The first test relies on this when it expects two announcements after making two
		// projects and setting both.
		UBFProjectData* Made = Owner()->CreateEmptyProjectData();
		UBFSiteData* Site = NewObject<UBFSiteData>(Made);
		Made->RegisterCreatedObject(Site);
		Made->SitesData.emplace_back(Site);
		Made->AddDesignOption(nullptr);
		return Made;
	}

	UBFSelectionData* Selection() const { return Owner()->GetSelectionData(); }
	UBFFocusManager* Focus() const { return Owner()->GetFocusManager(); }

	std::vector<std::pair<UBFProjectData*, UBFProjectData*>> Announced;
};

TEST_F(DataOwnerLifecycle, TheFirstProjectIsAnnouncedWithoutAPreviousOneAndGetsItsActors)
{
	UBFProjectData* First = MakeProject();
	Owner()->SetProjectData(First, /*bConvertFromPrevious=*/false, /*bClearHistory=*/true);
	UBFProjectData* Second = MakeProject();
	Owner()->SetProjectData(Second, /*bConvertFromPrevious=*/false, /*bClearHistory=*/true);
	ASSERT_EQ(Announced.size(), 2u);
	// The previous project is null here because the fixture's constructor took the hand-placed one
	// away.
	EXPECT_EQ(Announced[0], std::make_pair(First, static_cast<UBFProjectData*>(nullptr)));
	EXPECT_EQ(Announced[1], std::make_pair(Second, First));
	// The event keeps the name of its latest broadcast, which tells the function that sent it.
	EXPECT_EQ(Owner()->OnProjectDataChanged.GetName(), "UBFDataOwner::SetProjectData::OnProjectDataChanged");

	// Both projects had an option and actors were due for each, so the checks compare with the
	// option of Second: actors left over from First would fail them.
	UBFTopLevelDesignOptionData* Option = Second->DesignOptions.front();
	ASSERT_NE(Owner()->CurrentCanvasActor, nullptr);
	EXPECT_EQ(Owner()->CurrentCanvasActor->DesignOptionData, Option);
	EXPECT_EQ(Owner()->CurrentCanvasActor->CanvasData, Option->Canvas);
	ASSERT_NE(Owner()->CurrentDesignOptionActor, nullptr);
	EXPECT_EQ(Owner()->CurrentDesignOptionActor->FocusableData, Option);
	EXPECT_NE(Owner()->RepresentationManagerActor, nullptr);
	// Chain entries identify their objects by id, hence the comparison through GetId. A project
	// that was just set has its one design option as the whole chain.
	const FBFFocusChain& Chain = Focus()->GetFocusChain(Second);
	ASSERT_EQ(Chain.Entries.size(), 1u);
	EXPECT_EQ(Chain.Entries[0].GetId(), Option->GetObjectId());
}

TEST_F(DataOwnerLifecycle, TheSelectionIsCarriedOverByGuidAndThenAnnouncedAgain)
{
	// Otherwise the focus conversion's notice clears the driver selection.
	UseFeatureFlags("-disablefeatures=ClearSelectionDriversOnFocusChange");
	UBFProjectData* First = MakeProject();
	Owner()->SetProjectData(First, false, true);
	UBFBaseDataObject* Kept = MakeRegistered<UBFBaseDataObject>(First);
	UBFBaseDataObject* Lost = MakeRegistered<UBFBaseDataObject>(First);
	FBFSelectionKey KeptKey;
	KeptKey.MainObject = Kept;
	FBFSelectionKey LostKey;
	LostKey.MainObject = Lost;
	// Two keys go in under First. Second will hold an object with the id of Kept but none with the
	// id of Lost, so one key can be carried over.
	Selection()->SetObjectsSelected({KeptKey, LostKey});

	UBFProjectData* Second = MakeProject();
	UBFBaseDataObject* Twin = NewObject<UBFBaseDataObject>(Second);
	// The id is set before the registration so that Twin is registered under Kept's id and a
	// lookup by that id in Second leads to it.
	Twin->SetObjectId(Kept->GetObjectId());
	Second->RegisterCreatedObject(Twin);
	std::vector<FBFSelectionKeyStateChange> Rebroadcast;
	// Added after the selection was made, so that broadcast is not recorded. Each later one
	// overwrites Rebroadcast, which leaves the last to be checked.
	Selection()->OnSelectionStateChanged.AddLambda([&](const std::vector<FBFSelectionKeyStateChange>& Changes) { Rebroadcast = Changes; });
	Owner()->SetProjectData(Second, /*bConvertFromPrevious=*/true, /*bClearHistory=*/false);

	ASSERT_EQ(Rebroadcast.size(), 1u) << "the key whose object the new project lacks is dropped";
	// The carried key must point at the new project's object; still pointing at Kept would tie the
	// selection to the project that was replaced.
	EXPECT_EQ(Rebroadcast[0].Key.MainObject, Twin);
	EXPECT_EQ(Rebroadcast[0].NewState, EBFSelectionState::Selected);
	EXPECT_EQ(Selection()->OnSelectionStateChanged.GetName(), "UBFSelectionData::RebroadcastSelectionState::OnSelectionStateChanged");
}

TEST_F(DataOwnerLifecycle, CameraViewsComeThroughTheHistoryClearUnchanged)
{
	UBFProjectData* Project = MakeProject();
	const FVector Plan(100.0, 200.0, 3000.0);
	Project->AppState->CameraViews.PlanCameraTransform.SetTranslation(Plan);
	// This listener spoils the plan camera whenever the history reports a change. The translation
	// starts as (100, 200, 3000) and becomes (0, 0, 0) in the notice, so the final check holds if
	// the views are put back after the listeners have run.
	Owner()->ProjectHistory->OnProjectHistoryChanged.AddLambda(
		[Project] { Project->AppState->CameraViews.PlanCameraTransform.SetTranslation(FVector(0.0, 0.0, 0.0)); });
	Owner()->SetProjectData(Project, false, /*bClearHistory=*/true);
	EXPECT_EQ(Project->AppState->CameraViews.PlanCameraTransform.GetTranslation(), Plan);
}

TEST_F(DataOwnerLifecycle, ADisplayModeSwitchRebuildsOnlyTheCanvasActor)
{
	Owner()->SetProjectData(MakeProject(), false, true);
	// Both actors are noted before the switch, since the owner's canvas pointer is replaced by it
	// and the old actor could not be found afterwards.
	ABFDesignCanvasActor* Canvas = Owner()->CurrentCanvasActor;
	ABFTopLevelDesignOptionDataActor* Option = Owner()->CurrentDesignOptionActor;
	Owner()->StyleManager->ToggleModelDisplayMode();
	EXPECT_TRUE(Canvas->IsActorBeingDestroyed());
	ASSERT_NE(Owner()->CurrentCanvasActor, nullptr);
	EXPECT_NE(Owner()->CurrentCanvasActor, Canvas);
	// The new canvas actor must show the same design option as the option actor that stayed.
	EXPECT_EQ(Owner()->CurrentCanvasActor->DesignOptionData, Option->DesignOptionData);
	EXPECT_EQ(Owner()->CurrentDesignOptionActor, Option);
	EXPECT_FALSE(Option->IsActorBeingDestroyed());
}

TEST_F(DataOwnerLifecycle, ANewRootGetsNewActorsAndAnEmptyDriverSelection)
{
	UBFProjectData* Project = MakeProject();
	UBFTopLevelDesignOptionData* Second = Project->AddDesignOption(nullptr);
	Owner()->SetProjectData(Project, false, true);
	FBFSelectionKey Key;
	Key.MainObject = MakeRegistered<UBFBaseDataObject>(Project);
	// Gives the selection one key, so that a count of 0 after the root change means it was
	// cleared. ClearSelectionDriversOnFocusChange is left alone here, unlike in the carry-over
	// tests that disable it.
	Selection()->AddSelectedDriverObject(Key, false);
	ASSERT_TRUE(Focus()->SetNewFocusRoot(Project, Second));
	EXPECT_EQ(Selection()->GetSelectedKeyCount(), 0);
	ASSERT_NE(Owner()->CurrentDesignOptionActor, nullptr);
	EXPECT_EQ(Owner()->CurrentDesignOptionActor->DesignOptionData, Second);
	EXPECT_EQ(Owner()->CurrentCanvasActor->CanvasData, Second->Canvas);
}

TEST_F(DataOwnerLifecycle, StashingWithOneDesignOptionOpensNoContext)
{
	Owner()->SetProjectData(MakeProject(), false, true);
	const FScopedEventGraphLog Log;
	// The log is static and may already hold graphs from earlier work, so the tests compare its
	// size with this count instead of expecting fixed numbers.
	const std::size_t Before = FBFEventContext::GetEventGraphLog().size();
	Owner()->ScheduleStashInactiveBuildings();
	Tick();
	// The sole option is the one in focus, so nothing is inactive. Even after the tick no context
	// may have been opened for the stash.
	EXPECT_EQ(FBFEventContext::GetEventGraphLog().size(), Before);
}

TEST_F(DataOwnerLifecycle, TheStashRunsOnTheNextTickAndOnlyWhileTheDataOwnerLives)
{
	UBFProjectData* Project = MakeProject();
	// A second option gives the stash an inactive one to work on; with one option no context would
	// be opened.
	Project->AddDesignOption(nullptr);
	Owner()->SetProjectData(Project, false, true);
	const FScopedEventGraphLog Log;
	const std::size_t Before = FBFEventContext::GetEventGraphLog().size();
	Owner()->ScheduleStashInactiveBuildings();
	EXPECT_EQ(FBFEventContext::GetEventGraphLog().size(), Before) << "not before the next tick";
	Tick();
	// One schedule gives exactly one finished context, and ASSERT stops the test before back()
	// could be called on an empty log.
	ASSERT_EQ(FBFEventContext::GetEventGraphLog().size(), Before + 1);
	EXPECT_EQ(FBFEventContext::GetEventGraphLog().back()->Name, "Stashing Inactive");
}

TEST_F(DataOwnerLifecycle, CopyingADesignOptionWithTheBuildingStashStashesOnTheNextTick)
{
	UseFeatureFlags("-enablefeatures=BuildingStash");
	UBFProjectData* Project = MakeProject();
	Owner()->SetProjectData(Project, false, true);
	const FScopedEventGraphLog Log;
	Project->DuplicateDesignOption(Project->DesignOptions.front());
	// Counted after the duplication, so that contexts opened and closed by the copying itself are
	// left out and the one extra graph must come from the tick.
	const std::size_t Before = FBFEventContext::GetEventGraphLog().size();
	Tick();
	const std::vector<std::shared_ptr<FBFEvent>>& Graphs = FBFEventContext::GetEventGraphLog();
	ASSERT_EQ(Graphs.size(), Before + 1);
	EXPECT_EQ(Graphs.back()->Name, "Stashing Inactive");
}

TEST_F(DataOwnerLifecycle, ANewLocalProjectIsTheOneAcreSquareWithOneDesignOptionInFocus)
{
	// A path is set first, so that finding it empty later shows that starting a new project
	// cleared it.
	Owner()->CurrentProjectFilePath = "C:/Projects/Old.korvexal";
	Owner()->StartNewLocalProject();
	UBFProjectData* Project = Owner()->ProjectData;
	ASSERT_NE(Project, nullptr);
	EXPECT_TRUE(Owner()->CurrentProjectFilePath.empty());
	ASSERT_EQ(Project->SitesData.size(), 1u);
	const UBFPolyLineData* Perimeter = Project->SitesData[0]->PerimeterData;
	ASSERT_NE(Perimeter, nullptr);
	EXPECT_TRUE(Perimeter->IsClosed());
	// The side of the square: 6361.49 squared is about 40,468,570, one acre in square centimetres.
	// The fraction is 1006/2048, so the value fits a single-precision float exactly and the
	// coordinates can be compared without a tolerance.
	const double S = 6361.4912109375;
	// The order matters, as nodes are compared by index: along Y first, then X, then back. The
	// closed flag joins the last corner to the first, so there are four nodes and no repeated
	// fifth.
	const std::vector<FVector2D> Corners = {{0.0, 0.0}, {0.0, S}, {S, S}, {S, 0.0}};
	ASSERT_EQ(Perimeter->NumNodes(), 4);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Perimeter->GetNodes()[static_cast<std::size_t>(Index)]->GetNodeCoords(), Corners[static_cast<std::size_t>(Index)]) << Index;
	}
	ASSERT_EQ(Project->DesignOptions.size(), 1u);
	const FBFFocusChain& Chain = Focus()->GetFocusChain(Project);
	ASSERT_EQ(Chain.Entries.size(), 1u);
	EXPECT_EQ(Chain.Entries[0].GetId(), Project->DesignOptions[0]->GetObjectId());
	EXPECT_NE(Project->AppState->VisibilityStateOwner, nullptr);
	// Starting a project must also raise no reports along the way.
	EXPECT_TRUE(TakeReports().empty());
}

TEST_F(DataOwnerLifecycle, RestoringAProjectEntrySetsACopyAndCarriesTheSelectionOver)
{
	UseFeatureFlags("-disablefeatures=ClearSelectionDriversOnFocusChange");
	UBFProjectData* Current = MakeProject();
	Owner()->SetProjectData(Current, false, true);
	UBFBaseDataObject* Selected = MakeRegistered<UBFBaseDataObject>(Current);
	FBFSelectionKey Key;
	Key.MainObject = Selected;
	Selection()->AddSelectedDriverObject(Key, false);
	Owner()->ProjectHistory->SaveStateBeforeModification("Edit", nullptr, Current, nullptr, /*bClearRedo=*/true);
	// Copied out of the stack on purpose: the second restore empties HistoryStack while this entry
	// is in use, and a reference into the stack would dangle.
	const FBFProjectHistoryEntry Entry = Owner()->ProjectHistory->HistoryStack.back();
	// Forgets the announcement of Current, so the count of 1 below belongs to the restore.
	Announced.clear();

	Owner()->RestoreFromHistoryEntry(Entry, /*bClearHistory=*/false);
	UBFProjectData* Restored = Owner()->ProjectData;
	ASSERT_NE(Restored, nullptr);
	EXPECT_NE(Restored, Entry.EntryProjectData.Get()) << "the history keeps its snapshot";
	EXPECT_EQ(Restored->GetOuter(), Owner());
	EXPECT_TRUE(Restored->bDirty);
	ASSERT_EQ(Announced.size(), 1u);
	EXPECT_EQ(Announced[0], std::make_pair(Restored, Current));
	const std::vector<FBFSelectionKey> Keys = Selection()->GetSelectedKeys();
	ASSERT_EQ(Keys.size(), 1u);
	ASSERT_NE(Keys[0].MainObject, nullptr);
	// Same id, different object: the key was moved to the copy's counterpart of Selected, which
	// the lookup in Restored must find as well.
	EXPECT_NE(Keys[0].MainObject, Selected);
	EXPECT_EQ(Keys[0].MainObject->GetObjectId(), Selected->GetObjectId());
	EXPECT_EQ(Restored->FindObjectByGuid(Selected->GetObjectId()), Keys[0].MainObject);
	const FBFFocusChain& Chain = Focus()->GetFocusChain(Restored);
	ASSERT_EQ(Chain.Entries.size(), 1u);
	EXPECT_EQ(Chain.Entries[0].GetId(), Restored->DesignOptions.front()->GetObjectId());
	// Without bClearHistory the restored entry stays on the stack, so the size is still 1.
	EXPECT_EQ(Owner()->ProjectHistory->HistoryStack.size(), 1u);

	// The same entry can be restored again because the first restore set a copy and left the
	// snapshot in the entry.
	Owner()->RestoreFromHistoryEntry(Entry, /*bClearHistory=*/true);
	EXPECT_TRUE(Owner()->ProjectHistory->HistoryStack.empty());
}

TEST_F(DataOwnerLifecycle, ResetCameraAppliesTheDefaultViewsAndRecordsThemOnce)
{
	// Comes before Pawn exists, so a reset has to get through without it.
	Owner()->ResetCamera();
	ABFCameraPawn* Pawn = NewObject<ABFCameraPawn>();
	Controller()->Possess(Pawn);
	// Moves the pawn away from the default views, so that the resets have something to undo.
	FBFProjectCameraViews Moved;
	Moved.PlanCameraTransform.SetTranslation(FVector(1.0, 2.0, 3.0));
	Pawn->SetCameraViews(Moved);

	Owner()->ResetCamera();
	Owner()->ResetCamera();
	FBFProjectCameraViews Views;
	Pawn->GetCameraViews(Views);
	EXPECT_TRUE(Views.Equals(GetDefault<UBFTuneables>()->DefaultCameraSettings));
	ASSERT_EQ(Pawn->GetCameraHistory().size(), 1u) << "the same camera twice is one entry";
	// A change of mode alone makes a new entry, although the views are the same: the history goes
	// from 1 to 2.
	Pawn->ControlComponent->SetCameraMode(EBFCameraMode::Plan);
	Pawn->AddToCameraHistory();
	ASSERT_EQ(Pawn->GetCameraHistory().size(), 2u);
	EXPECT_EQ(Pawn->GetCameraHistory().back().CameraMode, EBFCameraMode::Plan);
	// The views equal those of the first entry, but the latest one is in Plan mode, so this reset
	// is recorded as a third.
	Owner()->ResetCamera();
	ASSERT_EQ(Pawn->GetCameraHistory().size(), 3u) << "applied views leave the camera in Perspective";
	EXPECT_EQ(Pawn->GetCameraHistory().back().CameraMode, EBFCameraMode::Perspective);
}

TEST(CameraHistory, KeepsTheNewestEntriesAndViewsEqualWithinTheTolerance)
{
	ABFCameraPawn* Pawn = NewObject<ABFCameraPawn>();
	for (int32 Step = 0; Step < 40; ++Step)
	{
		FBFProjectCameraViews Views;
		Views.PerspectiveCameraTransform.SetTranslation(FVector(Step, 0.0, 0.0));
		Pawn->SetCameraViews(Views);
		Pawn->AddToCameraHistory();
	}
	// Trimmed to 32 before each append, so 33 stay.
	ASSERT_EQ(Pawn->GetCameraHistory().size(), 33u);
	// The 40 steps record X from 0 to 39. With 33 entries left, the oldest 7 (X 0 to 6) are gone
	// and the front is X = 7.
	EXPECT_EQ(Pawn->GetCameraHistory().front().Views.PerspectiveCameraTransform.GetTranslation().X, 7.0);

	FBFProjectCameraViews Base;
	Base.PlanCameraTransform.SetRotation(FQuat(0.0, 0.0, 0.6, 0.8));
	FBFProjectCameraViews Near = Base;
	Near.PlanCameraTransform.SetTranslation(FVector(0.00005, 0.0, 0.0));
	// A quaternion and its negation describe the same rotation, so Equals must accept the flipped
	// signs as well as the offset of 0.00005. The offset of 0.001 below is already too far.
	Near.PlanCameraTransform.SetRotation(FQuat(0.0, 0.0, -0.6, -0.8));
	EXPECT_TRUE(Base.Equals(Near));
	FBFProjectCameraViews Far = Base;
	Far.PlanCameraTransform.SetTranslation(FVector(0.001, 0.0, 0.0));
	EXPECT_FALSE(Base.Equals(Far));
	FBFProjectCameraViews Wider = Base;
	// The transforms still match, so the difference must be found in the camera settings.
	Wider.CameraSettings.FOV = 60.0f;
	EXPECT_FALSE(Base.Equals(Wider));
}
}
