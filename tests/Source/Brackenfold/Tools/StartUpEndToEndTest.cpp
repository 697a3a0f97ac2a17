// The application's start-up and a few sessions of use, end to end: keys through the viewport
// client and actions by name reach the states the shipped machine runs.
#include "tests/Source/Brackenfold/Tools/StateMachineScene.h"

#include "Platform/Core/Math/Rotator.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/FSMStates/BFFSMInitState.h"
#include "Source/Brackenfold/FSMStates/BFFSMOrbitCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"
#include "Platform/Core/Guid.h"
#include "Platform/Tasks/Async.h"
#include "Source/Brackenfold/UI/Controllers/BFTitlebarController.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Runs the whole application frame by frame from before its first frame: the first frame enters
// the init state and the second the main state, which is why Start runs two. Input goes in as key
// presses, mouse moves and named actions, and the results are read from the current state, the
// project data, the undo history and the recorded dialogs. Unless a test changes the state
// aliases, the main state is the scene's UToolsTestWorkspaceState in the place of the shipped one.
class StartUpEndToEnd : public StateMachineScene
{
protected:
	UBFProjectHistoryData* History() const { return Owner()->ProjectHistory; }
	UBFTopLevelDesignOptionData* Option() const { return Owner()->ProjectData->DesignOptions.front(); }

	// An edit as a handler makes it: the undo step first, then the change.
	void Rename(const std::string& Name) const
	{
		// The saved state must still hold the old name, as that is what an undo brings back; saved
		// after the change, it would restore the new name. Redo entries are dropped because they
		// belong to a course of edits that this one replaces.
		History()->SaveStateBeforeModification("Rename option", nullptr, Owner()->ProjectData, nullptr, /*bClearRedo=*/true);
		Option()->OptionName = Name;
	}

	// Into the main state and the mouse over the middle of the view.
	void Start()
	{
		Frame(2);
		// Gives the pointer a known position in the view, from which the later moves of an orbit
		// start.
		MoveMouse(640, 360);
	}
};
}

TEST_F(StartUpEndToEnd, StartUpPassesTheInitStateIntoTheMainState)
{
	EXPECT_EQ(ShippedMainState, UBFFSMWorkspaceSelectState::StaticClass()) << "the shipped main state";
	EXPECT_EQ(Current(), nullptr) << "nothing runs before the first frame";
	EXPECT_NE(Machine()->FullScreenUI, nullptr);
	EXPECT_EQ(Machine()->FullScreenUI->GetName(), "WebEmbedWidget");
	// Must be set before the first frame, because the init state puts the pawn at this transform.
	Tuneables()->DefaultCameraSettings.PerspectiveCameraTransform = FTransform(FRotator(-30.0, 45.0, 0.0), FVector(-2000.0, -2000.0, 1500.0));

	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMInitState>());
	ASSERT_NE(Owner()->ProjectData, nullptr) << "a new local project";
	ASSERT_EQ(Owner()->ProjectData->SitesData.size(), 1u);
	EXPECT_TRUE(Pawn()->GetActorTransform().Equals(Tuneables()->DefaultCameraSettings.PerspectiveCameraTransform, 1e-6)) << "the default views";
	EXPECT_FALSE(Controller->bPerformMouseTraces) << "no traces while the init state runs";

	Frame();
	// The scene's own workspace state, although ShippedMainState names the select state: the alias
	// decides which class is entered.
	EXPECT_TRUE(Current()->IsA<UToolsTestWorkspaceState>());
	EXPECT_TRUE(Controller->bPerformMouseTraces);
}

TEST_F(StartUpEndToEnd, TheApplicationStartsIntoTheSelectState)
{
	// The aliases are replaced before the first frame, so the init state already leads into the
	// shipped class.
	Machine()->StateAliases.Empty();
	Machine()->StateAliases.Add("WorkspaceSelect", ShippedMainState);
	Frame(2);
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
}

TEST_F(StartUpEndToEnd, AnOrbitReturnsOnReleaseAndTheWorkspaceActsOncePerPress)
{
	Start();
	Rename("Second");
	// Two edits make a doubled undo visible: one undo gives "Second", while two would give the
	// name the option started with and leave two redo entries.
	Rename("Third");
	const FRotator Before = Pawn()->GetActorRotation();
	Press(EKeys::MiddleMouseButton);
	Frame();
	ASSERT_TRUE(Current()->IsA<UBFFSMOrbitCameraState>());
	MoveMouse(700, 360);
	MoveMouse(760, 380);
	EXPECT_FALSE(Pawn()->GetActorRotation().Equals(Before, 1e-3)) << "the camera orbits";
	Release(EKeys::MiddleMouseButton);
	Frame();
	ASSERT_TRUE(Current()->IsA<UToolsTestWorkspaceState>());

	// Comes after the orbit has ended, so it also shows that the workspace takes actions again
	// once it is back.
	Action(BFInputActions::UndoAction);
	Frame();
	EXPECT_EQ(Option()->OptionName, "Second");
	EXPECT_EQ(History()->RedoStack.size(), 1u) << "one undo for one press";
}

TEST_F(StartUpEndToEnd, ThreeEditsAreUndoneAndRedoneInTurn)
{
	Start();
	const std::string First = Option()->OptionName;
	const std::vector<std::string> Names{"Second", "Third", "Fourth"};
	for (const std::string& Name : Names)
	{
		Rename(Name);
	}
	// Each undo goes back by one name, so from "Fourth" the order is "Third", "Second" and then
	// the starting name.
	for (const std::string& Expected : {Names[1], Names[0], First})
	{
		Action(BFInputActions::UndoAction);
		EXPECT_EQ(Option()->OptionName, Expected) << "undo";
	}
	// With the history used up, another undo must change nothing, and it must not disturb the redo
	// entries that the loop below relies on.
	Action(BFInputActions::UndoAction);
	EXPECT_EQ(Option()->OptionName, First) << "nothing left to undo";
	for (const std::string& Expected : Names)
	{
		Action(BFInputActions::RedoAction);
		EXPECT_EQ(Option()->OptionName, Expected) << "redo";
	}
	Action(BFInputActions::RedoAction);
	EXPECT_EQ(Option()->OptionName, Names[2]) << "nothing left to redo";
}

TEST_F(StartUpEndToEnd, ADownloadIsDecodedBeforeItReplacesTheFile)
{
	Start();
	auto Titlebar = PageController<FBFTitlebarController>("FBFTitlebarController");
	ASSERT_NE(Titlebar, nullptr);
	ASSERT_TRUE(Titlebar->OnSaveDownloadAs.IsBound());
	// The new id in the name gives each run a directory of its own, so a file from another run
	// cannot be read by mistake.
	const std::filesystem::path Directory = std::filesystem::temp_directory_path() / ("bf-download-" + FGuid::NewGuid().ToString());
	std::filesystem::create_directories(Directory);
	const std::filesystem::path File = Directory / "download.txt";
	// The chosen path is queued first, since the request opens the file dialog. Waiting for the
	// background tasks and then running a frame lets both the write and a possible error dialog
	// come through before the test looks.
	auto SaveAs = [&](const std::string& Contents) {
		FFileDialogResult Chosen;
		Chosen.Paths = {File.string()};
		FileDialogs.QueueResult(Chosen);
		Titlebar->OnSaveDownloadAs.Execute(FBFSaveDownloadAsRequest{"download.txt", "Text|*.txt", Contents});
		WaitForBackgroundTasks();
		Frame();
	};
	auto Read = [&] {
		// Binary mode, so that the bytes are compared as they were written, without line ending
		// conversion.
		std::ifstream Stream(File, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	};

	SaveAs("SGVsbG8=");
	EXPECT_EQ(Read(), "Hello");
	EXPECT_TRUE(Dialogs.GetDialogs().empty());
	ASSERT_EQ(FileDialogs.GetRequests().size(), 1u);
	EXPECT_EQ(FileDialogs.GetRequests()[0].Title, "Save As...");

	// These characters are not Base64. The file from the first save is still there, so opening it
	// for writing before decoding would show as lost contents.
	SaveAs("%%%");
	EXPECT_EQ(Read(), "Hello") << "bad contents leave the file as it was";
	ASSERT_EQ(Dialogs.GetDialogs().size(), 1u);
	EXPECT_EQ(Dialogs.GetDialogs()[0].Message, "Error: Cannot Save File");

	SaveAs("");
	EXPECT_EQ(Read(), "") << "empty contents are an empty file";
	std::filesystem::remove_all(Directory);
}

namespace
{
// One answer to the save question with what must follow from it; bDuringOrbit says whether the
// window is closed from the orbit state or from the main state.
struct FCloseCase
{
	const char* Name;
	EAppReturnType::Type Answer;
	bool bDuringOrbit;
	bool bCloses;
	bool bSaves;
};

class WindowClose : public StartUpEndToEnd, public ::testing::WithParamInterface<FCloseCase>
{
};

// Yes asks for a save but leaves the window open right after the request; No closes it without a
// save, and Cancel does neither. The last three rows expect the same results during an orbit.
const FCloseCase CloseCases[] = {
	{"Yes", EAppReturnType::Yes, false, false, true},
	{"No", EAppReturnType::No, false, true, false},
	{"Cancel", EAppReturnType::Cancel, false, false, false},
	{"YesDuringOrbit", EAppReturnType::Yes, true, false, true},
	{"NoDuringOrbit", EAppReturnType::No, true, true, false},
	{"CancelDuringOrbit", EAppReturnType::Cancel, true, false, false},
};
}

TEST_P(WindowClose, ClosingAsksAboutUnsavedChanges)
{
	const FCloseCase& Case = GetParam();
	Start();
	// Supplies the unsaved change, without which there would be nothing to ask about.
	Rename("Unsaved");
	Owner()->CurrentProjectFilePath = (std::filesystem::temp_directory_path() / "bf-close.korvexal").string();
	int32 SaveRequests = 0;
	Owner()->OnProjectSaveRequestedCrdt.AddLambda([&SaveRequests](int32) { ++SaveRequests; });
	if (Case.bDuringOrbit)
	{
		Press(EKeys::MiddleMouseButton);
		Frame();
		ASSERT_TRUE(Current()->IsA<UBFFSMOrbitCameraState>());
	}
	// The question is put and answered inside RequestDestroyWindow, so the answer has to be
	// waiting before the call.
	Dialogs.QueueAnswer(Case.Answer);
	Window->RequestDestroyWindow();
	ASSERT_EQ(Dialogs.GetDialogs().size(), 1u) << "asked";
	EXPECT_EQ(Dialogs.GetDialogs()[0].Message, "Save changes?");
	EXPECT_EQ(Window->IsDestroyed(), Case.bCloses);
	// Counts the requests for a save, so the test needs no file to be written.
	EXPECT_EQ(SaveRequests, Case.bSaves ? 1 : 0);
}

// The row's name becomes part of the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Answers, WindowClose, ::testing::ValuesIn(CloseCases), [](const auto& Info) { return std::string(Info.param.Name); });
