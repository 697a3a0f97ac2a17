// The workspace handlers the page and the project's events reach: the design options in the
// page's order as one undo step, the scalability settings, and the project keeping the camera.
#include "tests/Source/Brackenfold/Tools/StateMachineScene.h"

#include "Platform/Framework/Desktop/ScopedSlowTask.h"
#include "Platform/Framework/Engine/Scalability.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Structures/BFProjectCameraViews.h"
#include "Source/Brackenfold/UI/BFMainScreenUI.h"
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"
#include "Source/Brackenfold/UI/Controllers/BFTitlebarController.h"

#include <vector>

namespace
{
	class WorkspaceHandlers : public StateMachineScene
	{
	protected:
		// The frames give the page time to come up and its controllers time to be bound; the tests
		// fetch those controllers right away.
		WorkspaceHandlers() { Frame(2); }

		UBFProjectData* Project() const { return Owner()->ProjectData; }
	};
}

TEST_F(WorkspaceHandlers, ThePagesDesignOptionOrderIsOneUndoStep)
{
	// The project starts with an option of its own. The two added after it make three, enough for
	// a new order that is more than a swap.
	UBFTopLevelDesignOptionData* First = Project()->DesignOptions.front();
	UBFTopLevelDesignOptionData* Second = Project()->AddDesignOption(nullptr);
	UBFTopLevelDesignOptionData* Third = Project()->AddDesignOption(nullptr);
	auto Localhub = PageController<FBFLocalhubController>("FBFLocalhubController");
	ASSERT_NE(Localhub, nullptr);
	ASSERT_TRUE(Localhub->OnDesignOptionReordered.IsBound());
	int32 Refreshes = 0;
	// The counter runs from before the refused list to the end of the test, so the single refresh
	// expected there also shows that the refusal caused none.
	Cast<UBFMainScreenUI>(Machine()->GetCurrentUI())
		->ClassChangeEvents.FindOrAdd(UBFTopLevelDesignOptionData::StaticClass())
		.AddLambda([&Refreshes] { ++Refreshes; });
	// Counted after the two options are added, so their own steps do not mix with the reorder.
	const std::size_t Entries = Owner()->ProjectHistory->HistoryStack.size();

	// A list that is not the project's options reordered (a null, a repeat, one missing) would lose
	// or duplicate options: it is reported and changes nothing.
	Localhub->OnDesignOptionReordered.Execute({Third, nullptr, First, Third});
	EXPECT_FALSE(Reports.Take().empty());
	EXPECT_EQ(Project()->DesignOptions, (std::vector<TObjectPtr<UBFTopLevelDesignOptionData>>{First, Second, Third}));

	// The same three options, each once, with the last moved to the front.
	Localhub->OnDesignOptionReordered.Execute({Third, First, Second});
	EXPECT_EQ(Project()->DesignOptions, (std::vector<TObjectPtr<UBFTopLevelDesignOptionData>>{Third, First, Second}));
	// The new order goes to the shared document.
	EXPECT_FALSE(Owner()->GetOutgoingChanges().empty());
	// One entry more than before both calls: the refused list recorded nothing, and the accepted
	// one a single step.
	ASSERT_EQ(Owner()->ProjectHistory->HistoryStack.size(), Entries + 1);
	EXPECT_EQ(Owner()->ProjectHistory->HistoryStack.back().Description, "Reordered design options");
	EXPECT_EQ(Refreshes, 1) << "the design option lists refresh";
}

TEST_F(WorkspaceHandlers, TheScalabilityLevelsAreMeasuredOrResetAndSaved)
{
	auto Titlebar = PageController<FBFTitlebarController>("FBFTitlebarController");
	ASSERT_NE(Titlebar, nullptr);
	Titlebar->OnApplyAutoScalability.Execute();
	std::optional<Scalability::FSavedState> Saved = Scalability::GetSavedState();
	ASSERT_TRUE(Saved.has_value());
	EXPECT_EQ(Saved->IniName, "GameUserSettings");
	// The measured figure depends on the machine, so it is only required to be above zero.
	EXPECT_GT(Saved->Levels.CPUBenchmarkResults, 0.0f) << "measured";
	EXPECT_EQ(Scalability::GetQualityLevels(), Saved->Levels) << "applied";
	EXPECT_TRUE(FScopedSlowTask::GetOpenDialogs().empty()) << "the progress dialog is closed again";

	Titlebar->OnResetAutoScalability.Execute();
	// Saved is a copy of the state, so it has to be read again to see what the reset stored.
	Saved = Scalability::GetSavedState();
	ASSERT_TRUE(Saved.has_value());
	EXPECT_EQ(Saved->Levels, Scalability::FQualityLevels()) << "the defaults, benchmark results unset";
}

TEST_F(WorkspaceHandlers, TheProjectKeepsTheCameraAfterEveryStep)
{
	MoveMouse(640, 360);
	// Moving the pawn directly makes the view at the press differ from the one before it.
	Pawn()->SetActorLocation(Pawn()->GetActorLocation() + FVector(100.0, 0.0, 0.0));
	// Read before the press, as the orbit's start adds the entry that is counted below.
	const std::size_t Recorded = Pawn()->GetCameraHistory().size();
	Press(EKeys::MiddleMouseButton);
	Frame();
	EXPECT_EQ(Pawn()->GetCameraHistory().size(), Recorded + 1) << "the view is recorded when the orbit begins";
	// The mouse goes 80 pixels right and 30 up with the button held, so the camera turns after the
	// view was recorded.
	MoveMouse(720, 330);
	Release(EKeys::MiddleMouseButton);
	Frame();
	// A history change takes a fresh snapshot as well.
	Owner()->ProjectHistory->OnProjectHistoryChanged.Broadcast("Test");
	FBFProjectCameraViews Current;
	Pawn()->GetCameraViews(Current);
	// Compared with the pawn's views as they are now; a snapshot left from before the orbit would
	// not be equal.
	EXPECT_TRUE(Project()->AppState->CameraViews.Equals(Current));
}
