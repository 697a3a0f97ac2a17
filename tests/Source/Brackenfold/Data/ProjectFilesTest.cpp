// New, open and save on the data owner's side: the file's bytes go to the page Base64-encoded,
// a save request carries the time now, and the saved bytes replace the file whole or not at all.
#include "Platform/Core/Time/DateTime.h"
#include "Platform/Framework/Desktop/RecordingFileDialogShell.h"
#include "Platform/Json/Base64.h"
#include "Source/Brackenfold/Data/BFProjectFile.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Platform/Json/JsonObject.h"
#include "tests/Support/ModelTestFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// A test gets a folder of its own and clears it at the end. Saving takes two steps here: a request
// is raised first, and OnSavedDocumentBytes brings the bytes to write later, so tests can change
// things in between.
class ProjectFilesTest : public FBFModelTestFixture
{
protected:
	// The fresh GUID in the name keeps runs that share the temp directory apart.
	ProjectFilesTest()
		: Folder(fs::temp_directory_path() / ("bf-project-files-" + FGuid::NewGuid().ToString(EGuidFormats::Digits)))
	{
		fs::create_directories(Folder);
	}

	~ProjectFilesTest() override
	{
		// Entries cannot be deleted from a folder without write permission, so the owner's rights
		// come back before remove_all. The error_code overloads report failure without throwing,
		// which a destructor must not do.
		std::error_code Error;
		fs::permissions(Folder, fs::perms::owner_all, Error);
		fs::remove_all(Folder, Error);
	}

	std::string PathOf(const std::string& Name) const { return (Folder / Name).string(); }

	static void WriteFile(const std::string& Path, const std::vector<uint8>& Bytes)
	{
		// Binary mode keeps the bytes as given, and opening this way empties an existing file. The
		// stream closes on return, so the bytes are written before the caller goes on.
		std::ofstream File(Path, std::ios::binary);
		File.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
	}

	// A file that cannot be read comes back as no bytes, so a comparison with expected content
	// fails instead of throwing.
	static std::vector<uint8> ReadFile(const std::string& Path) { return BFProjectFile::ReadAll(Path).value_or(std::vector<uint8>()); }

	bool TakeRelease() { return BFInitializedSingleton<FBFLocalhubUpdateQueue>::Pin()->TakeIoSuspensionRelease(); }

	std::vector<std::string> MessagesShown() const
	{
		std::vector<std::string> Texts;
		for (const FRecordedMessageDialog& Dialog : Dialogs.GetDialogs())
		{
			// Questions with other buttons, such as the Yes prompt, are not counted as messages.
			if (Dialog.Type == EAppMsgType::Ok)
			{
				Texts.push_back(Dialog.Message);
			}
		}
		return Texts;
	}

	// Counts since the test began, so a test with several failures has to compare against a
	// running total.
	int32 ErrorsShown() const
	{
		const std::vector<std::string> Shown = MessagesShown();
		return static_cast<int32>(std::count(Shown.begin(), Shown.end(), "Error: Cannot Save File"));
	}

	fs::path Folder;
	FRecordingFileDialogShell FileDialogs;
	// Must stay below FileDialogs: members are destroyed in reverse order, so the scope ends
	// before the shell it refers to.
	TScopedDesktopService<IFileDialogShell> FileDialogsScope{FileDialogs};
};

TEST_F(ProjectFilesTest, OpeningSendsTheFilesBytesInBase64)
{
	const std::string Path = PathOf("Open.korvexal");
	// Zero and values above 127 would expose any treatment as text. Eight bytes are not a multiple
	// of three, so the padding is covered too.
	const std::vector<uint8> Bytes = {0, 1, 2, 250, 251, 252, 253, 'k'};
	WriteFile(Path, Bytes);
	std::string Sent;
	Owner()->OnProjectLoadFromFileRequestedCrdt.AddLambda([&](std::shared_ptr<FJsonObject> Request) { Sent = Request->GetStringField("fileBase64"); });
	ASSERT_TRUE(Owner()->LoadProjectDataFromFile(Path));
	EXPECT_EQ(Sent, FBase64::Encode(Bytes));
	EXPECT_EQ(Owner()->CurrentProjectFilePath, Path);
}

TEST_F(ProjectFilesTest, AnUnreadableFileChangesNothing)
{
	bool bRequested = false;
	Owner()->OnProjectLoadFromFileRequestedCrdt.AddLambda([&](std::shared_ptr<FJsonObject>) { bRequested = true; });
	Owner()->CurrentProjectFilePath = "kept.korvexal";
	// A folder exists but cannot be read as a file.
	EXPECT_FALSE(Owner()->LoadProjectDataFromFile(Folder.string()));
	EXPECT_FALSE(Owner()->LoadProjectDataFromFile(PathOf("missing.korvexal")));
	EXPECT_FALSE(bRequested);
	EXPECT_EQ(Owner()->CurrentProjectFilePath, "kept.korvexal");
}

TEST_F(ProjectFilesTest, YesForANeverSavedProjectReleasesThePage)
{
	int32 Requests = 0;
	Owner()->OnProjectSaveRequestedCrdt.AddLambda([&](int32) { ++Requests; });
	// The answer has to be queued before the prompt that takes it.
	Dialogs.QueueAnswer(EAppReturnType::Yes);
	EXPECT_FALSE(Owner()->PromptSaveUnsavedChanges());
	EXPECT_EQ(Requests, 0);
	EXPECT_TRUE(TakeRelease());
}

TEST_F(ProjectFilesTest, SavingRaisesTheRequestWithTheTimeNow)
{
	Owner()->CurrentProjectFilePath = PathOf("Saved.korvexal");
	int32 SaveTime = 0;
	Owner()->OnProjectSaveRequestedCrdt.AddLambda([&](int32 Time) { SaveTime = Time; });
	// Timestamps are whole seconds, so the bounds on both sides are inclusive: request and
	// readings may fall in the same second.
	const int64 Before = FDateTime::UtcNow().ToUnixTimestamp();
	EXPECT_TRUE(Owner()->RequestSave());
	const int64 After = FDateTime::UtcNow().ToUnixTimestamp();
	EXPECT_GE(SaveTime, Before);
	EXPECT_LE(SaveTime, After);
}

TEST_F(ProjectFilesTest, ACancelledSaveDialogSendsNothingAndReleasesThePage)
{
	int32 Requests = 0;
	Owner()->OnProjectSaveRequestedCrdt.AddLambda([&](int32) { ++Requests; });
	// Without a desktop the dialog cannot open, which counts as cancelled.
	EXPECT_FALSE(Owner()->RequestSave());
	EXPECT_EQ(Requests, 0);
	EXPECT_TRUE(TakeRelease());
}

TEST_F(ProjectFilesTest, TheBytesReplaceTheFileWhole)
{
	const std::string Path = PathOf("Saved.korvexal");
	// The old content is longer than the new on purpose: writing over it without cutting it would
	// leave 1, 2, 3, 9, 9, 9.
	WriteFile(Path, {9, 9, 9, 9, 9, 9});
	Owner()->CurrentProjectFilePath = Path;
	ASSERT_TRUE(Owner()->SaveProjectData());
	Owner()->OnSavedDocumentBytes({1, 2, 3});
	EXPECT_EQ(ReadFile(Path), (std::vector<uint8>{1, 2, 3}));
	EXPECT_EQ(ErrorsShown(), 0);
	// Nothing but the file is left in its folder.
	EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
}

TEST_F(ProjectFilesTest, AFailedOrEmptySaveIsShownAndLeavesTheOldFile)
{
	const std::vector<uint8> Old = {4, 5, 6, 7};
	// Running total of expected errors. It reaches 2 after both cases, or 1 when the read-only
	// case is skipped, and the missing folder adds one more.
	int32 Errors = 0;
	struct FCase
	{
		const char* Name;
		std::vector<uint8> Bytes;
		bool bReadOnlyFolder;
	};
	const FCase Cases[] = {
		{"empty bytes", {}, false},
		{"read-only folder", {1, 2}, true},
	};
	for (const FCase& Case : Cases)
	{
		// The superuser writes into read-only folders anyway.
		if (Case.bReadOnlyFolder && ::geteuid() == 0)
		{
			continue;
		}
		const std::string Path = PathOf(std::string(Case.Name) + ".korvexal");
		WriteFile(Path, Old);
		Owner()->CurrentProjectFilePath = Path;
		ASSERT_TRUE(Owner()->SaveProjectData());
		if (Case.bReadOnlyFolder)
		{
			// Without write permission no entry can be added to the folder, though an existing
			// file in it could still be opened for writing. The expected failure therefore relies
			// on the save needing a new entry beside the old file.
			fs::permissions(Folder, fs::perms::owner_read | fs::perms::owner_exec);
		}
		Owner()->OnSavedDocumentBytes(Case.Bytes);
		// Restored at once, because the next WriteFile and the cleanup need a writable folder.
		fs::permissions(Folder, fs::perms::owner_all);
		EXPECT_EQ(ReadFile(Path), Old) << Case.Name;
		EXPECT_EQ(ErrorsShown(), ++Errors) << Case.Name;
	}
	// A folder that is not there fails for everyone.
	Owner()->CurrentProjectFilePath = PathOf("missing/Saved.korvexal");
	ASSERT_TRUE(Owner()->SaveProjectData());
	Owner()->OnSavedDocumentBytes({1});
	// A failed save must not create the missing parent folder either.
	EXPECT_FALSE(fs::exists(PathOf("missing")));
	EXPECT_EQ(ErrorsShown(), Errors + 1);
}

TEST_F(ProjectFilesTest, TheBytesGoToTheFileOfTheirSaveRequest)
{
	const std::string First = PathOf("First.korvexal");
	const std::string Second = PathOf("Second.korvexal");
	Owner()->CurrentProjectFilePath = First;
	ASSERT_TRUE(Owner()->SaveProjectData());
	// Another file is chosen before the page answers.
	Owner()->CurrentProjectFilePath = Second;
	// The target was fixed by SaveProjectData, so these bytes belong to First although the current
	// path is now Second.
	Owner()->OnSavedDocumentBytes({1, 1});
	EXPECT_EQ(ReadFile(First), (std::vector<uint8>{1, 1}));
	EXPECT_FALSE(fs::exists(Second));
}

TEST_F(ProjectFilesTest, ANewDocumentForgetsTheFileBeforeAsking)
{
	Owner()->CurrentProjectFilePath = "Old.korvexal";
	// A value other than empty, so that a request that was never raised fails the check below.
	std::string PathWhenAsked = "unset";
	Owner()->OnProjectLoadNewRequestedCrdt.AddLambda([&] { PathWhenAsked = Owner()->CurrentProjectFilePath; });
	Owner()->RequestNewSharedDocument();
	EXPECT_TRUE(PathWhenAsked.empty());
}
}
