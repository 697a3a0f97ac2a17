/*
 * Runs the desktop helpers against a recording file dialog shell and a recording message handler,
 * so no real dialog opens. A test queues answers first, calls the helper, then checks what came
 * back and which requests were recorded. The fixture registers the platform module once for the
 * suite, while the shell is new for each of its tests. The tests outside the fixture cover
 * folders, window scale and crash switches, and need no shell. The crash test depends on its order
 * of calls, because the switches are looked at on the first call in a process only.
 */
#include "Source/Brackenfold/Utils/BFDesktopUtils.h"

#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Framework/Desktop/DesktopPaths.h"
#include "Platform/Framework/Desktop/FileDialogShell.h"
#include "Platform/Framework/Desktop/MessageDialog.h"
#include "Platform/Framework/Modules/ModuleManager.h"
#include "Platform/Framework/Desktop/RecordingFileDialogShell.h"
#include "Platform/Framework/Desktop/RecordingMessageDialogHandler.h"

#include <gtest/gtest.h>

#include <filesystem>

DECLARE_MODULE_FACTORY(RuntimeDesktopPlatform);

namespace
{
// The file dialogs reach the desktop platform module through the program's module manager.
class DesktopUtils : public testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		// The module manager belongs to the whole process, so the module may already be there, for
		// instance when the suite is repeated in one run; the check avoids registering it twice.
		if (!FModuleManager::Get().IsModuleRegistered("RuntimeDesktopPlatform"))
		{
			const FStaticModule Table[] = {BF_STATIC_MODULE(RuntimeDesktopPlatform, EModuleStartup::OnDemand)};
			FModuleManager::Get().RegisterStaticModules(Table);
		}
	}

	// Must stay above ShellScope: members are built in this order and destroyed in reverse, so the
	// scope that refers to the shell ends first. Each test gets a new fixture object, hence an
	// empty queue and no recorded requests.
	FRecordingFileDialogShell Shell;
	TScopedDesktopService<IFileDialogShell> ShellScope{Shell};

	const FText Title = FText::FromString("Save Brackenfold Project File");
	// A folder that exists, because a folder the shell cannot use is left out of the request.
	const std::string Folder = std::filesystem::temp_directory_path().generic_string();
	const std::string ProjectTypes{BFDesktopUtils::ProjectFileTypes};
};
}

TEST_F(DesktopUtils, SaveDialogAddsTheSelectedFiltersExtension)
{
	struct FCase
	{
		const char* FileTypes;
		const char* ChosenPath;
		// Counts from 1: with the two-filter list, 1 adds .korvexal and 2 selects *.*, which adds
		// nothing. 0 acts like the first filter, and 5 lies past the end and adds nothing.
		int32 SelectedFilter;
		const char* Expected;
	};
	// An extension already typed wins over the filter, so House.backup stays as it is. Of
	// "*.png;*.jpg" the first pattern counts, and the case of "*.PNG" is kept. "A|*.a|B" splits
	// into three pieces, which cannot be paired, so there is no filter to take an extension from.
	const FCase Cases[] = {
		{"KORVEXAL Files|*.korvexal|All Files|*.*", "/projects/House", 1, "/projects/House.korvexal"},
		{"KORVEXAL Files|*.korvexal|All Files|*.*", "/projects/House.backup", 1, "/projects/House.backup"},
		{"KORVEXAL Files|*.korvexal|All Files|*.*", "/projects/House", 2, "/projects/House"},
		{"Images|*.png;*.jpg", "/img/Plan", 1, "/img/Plan.png"},
		{"Images|*.PNG", "/img/Plan", 1, "/img/Plan.PNG"},
		{"Everything|*.*", "/img/Plan", 1, "/img/Plan"},
		{"A|*.a|B", "/x/Name", 1, "/x/Name"},
		{"KORVEXAL Files|*.korvexal", "/projects/House", 0, "/projects/House.korvexal"},
		{"KORVEXAL Files|*.korvexal", "/projects/House", 5, "/projects/House"},
		{"KORVEXAL Files|*.korvexal", "C:\\Users\\Ada\\Plans\\House", 1, "C:/Users/Ada/Plans/House.korvexal"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.ChosenPath + std::string(" with ") + Case.FileTypes);
		// Has to come before the call: with nothing queued, the dialog counts as cancelled and
		// SaveFileDialog returns false.
		Shell.QueueResult(FFileDialogResult{{Case.ChosenPath}, Case.SelectedFilter});
		std::vector<std::string> Chosen;
		ASSERT_TRUE(BFDesktopUtils::SaveFileDialog(Title, "", "", Case.FileTypes, Chosen));
		ASSERT_EQ(Chosen.size(), 1u);
		// Paths that are not absolute here (Windows drive paths) come back under the current folder.
		EXPECT_TRUE(Chosen[0].ends_with(Case.Expected)) << Chosen[0];
		EXPECT_EQ(Chosen[0].find('\\'), std::string::npos) << Chosen[0];
	}
}

TEST_F(DesktopUtils, SaveDialogRequestCarriesFiltersNameAndFolder)
{
	std::vector<std::string> Chosen{"kept"};
	EXPECT_FALSE(BFDesktopUtils::SaveFileDialog(Title, "C:\\old\\SavedProject.korvexal", Folder, ProjectTypes, Chosen)) << "the empty script cancels";
	EXPECT_EQ(Chosen, std::vector<std::string>{"kept"}) << "a cancelled dialog leaves the output alone";

	BFDesktopUtils::SaveFileDialog(Title, std::string(BFDesktopUtils::DefaultProjectFileName), "", "A|*.a|B", Chosen);
	BFDesktopUtils::SaveFileDialog(Title, "", Folder + "/no-such-folder-here", ProjectTypes, Chosen);

	const std::vector<FFileDialogRequest> Requests = Shell.GetRequests();
	ASSERT_EQ(Requests.size(), 3u);
	EXPECT_EQ(Requests[0].Kind, EFileDialogKind::Save);
	EXPECT_EQ(Requests[0].Title, "Save Brackenfold Project File");
	EXPECT_EQ(Requests[0].FileName, "SavedProject.korvexal");
	EXPECT_EQ(Requests[0].Filters, (std::vector<FFileDialogFilter>{{"KORVEXAL Files", "*.korvexal"}, {"All Files", "*.*"}}));
	// Compared as paths, not strings, so a different spelling of the separators does not matter.
	EXPECT_EQ(std::filesystem::path(Requests[0].Folder), std::filesystem::path(Folder).lexically_normal());
	EXPECT_TRUE(Requests[1].Filters.empty()) << "an odd number of pieces gives no filters";
	EXPECT_TRUE(Requests[1].Folder.empty()) << "no default folder leaves the choice to the shell";
	EXPECT_TRUE(Requests[2].Folder.empty()) << "a folder the shell cannot use is ignored";
	EXPECT_TRUE(Requests[2].FileName.empty());
}

TEST_F(DesktopUtils, OpenDialogGivesAbsolutePathsAndNoProposedName)
{
	// Results are used in the order queued: the first call gets the relative path, and the second
	// gets a result without paths, which counts as a cancel.
	Shell.QueueResult(FFileDialogResult{{"relative/Plan.korvexal"}, 1});
	Shell.QueueResult(FFileDialogResult{{}, 1});
	std::vector<std::string> Chosen;
	ASSERT_TRUE(BFDesktopUtils::OpenFileDialog(FText::FromString("Open Brackenfold Project File"), "Ignored.korvexal", Folder, ProjectTypes, Chosen));
	ASSERT_EQ(Chosen.size(), 1u);
	EXPECT_EQ(Chosen[0], (std::filesystem::current_path() / "relative/Plan.korvexal").generic_string());
	EXPECT_FALSE(BFDesktopUtils::OpenFileDialog(FText::FromString("Open"), "", "", ProjectTypes, Chosen)) << "no path chosen";
	// The failed second call leaves the path from the first one in place.
	EXPECT_EQ(Chosen.size(), 1u);

	const std::vector<FFileDialogRequest> Requests = Shell.GetRequests();
	ASSERT_EQ(Requests.size(), 2u);
	EXPECT_EQ(Requests[0].Kind, EFileDialogKind::Open);
	EXPECT_TRUE(Requests[0].FileName.empty()) << "open dialogs propose no name";
	EXPECT_EQ(Requests[0].ParentWindowHandle, nullptr) << "headless runs have no viewport window";
}

// Yes, No and Cancel map to 0, 1 and 2, and any other answer also gives 2. Four answers serve five
// questions, so the fifth finds the queue empty and falls back to 2 as well.
TEST_F(DesktopUtils, MessageDialogs)
{
	FRecordingMessageDialogHandler Dialogs;
	TScopedDesktopService<IMessageDialogHandler> Scope(Dialogs);
	Dialogs.QueueAnswer(EAppReturnType::Yes);
	Dialogs.QueueAnswer(EAppReturnType::No);
	Dialogs.QueueAnswer(EAppReturnType::Cancel);
	Dialogs.QueueAnswer(EAppReturnType::Ok);
	const FText SaveTitle = NSLOCTEXT("Brackenfold", "UnsavedChanges", "Save?");
	const FText SaveText = NSLOCTEXT("Brackenfold", "ProjectUnsaved", "Save changes?");
	EXPECT_EQ(BFDesktopUtils::AskYesNoCancel(SaveTitle, SaveText), 0);
	EXPECT_EQ(BFDesktopUtils::AskYesNoCancel(SaveTitle, SaveText), 1);
	EXPECT_EQ(BFDesktopUtils::AskYesNoCancel(SaveTitle, SaveText), 2);
	EXPECT_EQ(BFDesktopUtils::AskYesNoCancel(SaveTitle, SaveText), 2) << "closed with another answer";
	EXPECT_EQ(BFDesktopUtils::AskYesNoCancel(SaveTitle, SaveText), 2) << "unattended";
	BFDesktopUtils::ShowMessage(FText::FromString("Error: Cannot Load File"), FText::FromString("Error: Cannot Load File"));

	const std::vector<FRecordedMessageDialog> Recorded = Dialogs.GetDialogs();
	ASSERT_EQ(Recorded.size(), 6u);
	// The record holds the text before the title, the reverse of the helper's parameter order.
	EXPECT_EQ(Recorded[0], (FRecordedMessageDialog{EAppMsgType::YesNoCancel, "Save changes?", "Save?"}));
	EXPECT_EQ(Recorded[5], (FRecordedMessageDialog{EAppMsgType::Ok, "Error: Cannot Load File", "Error: Cannot Load File"}));
}

// The folder is the text before the last separator of either kind, spelled as it was given:
// backslashes stay, unlike in paths the save dialog returns. An empty project path selects the
// documents folder, which ends in a slash where the others do not.
TEST(DesktopUtilsFolders, ProjectDialogsOpenBesideTheProjectOrInDocuments)
{
	EXPECT_EQ(BFDesktopUtils::GetProjectDialogFolder("/home/ada/Plans/House.korvexal"), "/home/ada/Plans");
	EXPECT_EQ(BFDesktopUtils::GetProjectDialogFolder("C:\\Users\\Ada\\House.korvexal"), "C:\\Users\\Ada");
	EXPECT_EQ(BFDesktopUtils::GetProjectDialogFolder(""), FDesktopPaths::GetUserDocumentsDir());
	EXPECT_TRUE(FDesktopPaths::GetUserDocumentsDir().ends_with("/"));
}

TEST(DesktopUtilsDpi, PositionsAreDividedByTheWindowsScale)
{
	const FVector2D Position(300.0, 150.0);
	struct FCase
	{
		std::shared_ptr<SWindow> Window;
		FVector2D Expected;
	};
	// No window, or a window without a native one, leaves the position alone. A scale of 1.5 turns
	// (300, 150) into (200, 100). A scale of 0 is replaced by 1e-8 in single precision; widening
	// 1e-8f matters, because it differs from the double 1e-8 by more than the comparison allows.
	const FCase Cases[] = {
		{nullptr, Position},
		{std::make_shared<SWindow>(), Position},
		{std::make_shared<SWindow>(std::make_shared<FGenericWindow>(nullptr, 1.5f)), FVector2D(200.0, 100.0)},
		{std::make_shared<SWindow>(std::make_shared<FGenericWindow>(nullptr, 0.0f)), FVector2D(300.0 / double(1e-8f), 150.0 / double(1e-8f))},
	};
	for (const FCase& Case : Cases)
	{
		const FVector2D Scaled = BFDesktopUtils::ApplyInverseDpiScale(Position, Case.Window);
		EXPECT_DOUBLE_EQ(Scaled.X, Case.Expected.X);
		EXPECT_DOUBLE_EQ(Scaled.Y, Case.Expected.Y);
	}
}

TEST(DesktopUtilsDeathTest, SuicideModeStopsTheProgramOnTheFirstCallOnly)
{
	// This style starts the test program anew for the child, so the crash happens there and this
	// process keeps its first call unused.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const std::string Previous = FCommandLine::Get();
	EXPECT_DEATH(
		{
			FCommandLine::Set("-suicidemode");
			BFDesktopUtils::HandleCrashTestSwitches();
		},
		"Brackenfold has been intentionally crashed");

	// This first call finds no switch but still uses up the one check.
	FCommandLine::Set("");
	BFDesktopUtils::HandleCrashTestSwitches();
	// Both switches are set now, so a second look at the command line would end the test program
	// here.
	FCommandLine::Set("-suicidemode -killmygpu");
	BFDesktopUtils::HandleCrashTestSwitches();
	// The command line is shared by the whole process, so later tests need the old one back.
	FCommandLine::Set(Previous);
	SUCCEED() << "the second call did nothing";
}
