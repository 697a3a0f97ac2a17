// The title bar controller: its buttons execute their slots under their trace names, the two
// events with data check it, the drag area's rectangle is truncated and reaches the browser
// widget, the title bar state names the project's file and unsaved changes, and the history and
// the project's state send an immediate "update".
#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFTitlebarController.h"
#include "Source/Brackenfold/Utils/BFBuildInfo.h"
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"

#include <filesystem>

namespace
{
// The constructor shows the main screen and keeps plain pointers to it and to its title bar
// controller. Tests bind slots directly on that controller but send their events through the page,
// so the whole path from request text to slot is covered.
class PageTitlebar : public FBFPageTestFixture
{
protected:
	PageTitlebar()
	{
		Screen = ShowMainScreen();
		// An unchecked cast: it relies on the main screen having put an FBFTitlebarController into
		// this wrapper.
		Titlebar = static_cast<FBFTitlebarController*>(Screen->TitleBarController->Controller.get());
	}

	FBFBindingCallbackResponse Event(const std::string& Name, const std::string& Data = "{}") const
	{
		// Both arguments are JSON strings, so Data travels as text inside text and the serializer
		// escapes its quotes. That lets a test send data that is not JSON at all.
		const FJsonValueArrayType Arguments{std::make_shared<FJsonValueString>(Name), std::make_shared<FJsonValueString>(Data)};
		std::string Text;
		EXPECT_TRUE(FJsonSerializer::Serialize(Arguments, Text));
		return Page->Request("bftitlebarcontroller", "RequestReceiveEvent", Text);
	}

	std::string GetAll() const { return Page->Request("bftitlebarcontroller", "RequestGetAll", R"([""])").Object; }

	// The name of the event the slot runs under.
	static std::string CurrentEventName()
	{
		const FBFEventContext* Context = FBFEventContext::GetThreadContext();
		// Outside any running event the name is empty, so a slot called without its trace event
		// would be heard with nothing after "in".
		return Context != nullptr && Context->GetCurrentEvent() != nullptr ? Context->GetCurrentEvent()->Name : std::string();
	}

	std::string ExpectedState(const std::string& Title, bool bUnsaved) const
	{
		// The title is inserted without JSON escaping, so callers must pass titles that hold no
		// quotes or backslashes.
		return FStringUtils::Printf(R"({"GitHash":"%s","GitTag":"%s","Tabs":[{"Guid":"%s","Title":"%s","UnsavedChanges":%s}]})",
			BFBuildInfo::GetGitHash().c_str(), BFBuildInfo::GetGitTag().c_str(), Project()->GetObjectId().ToString().c_str(), Title.c_str(),
			bUnsaved ? "true" : "false");
	}

	UBFMainScreenUI* Screen = nullptr;
	FBFTitlebarController* Titlebar = nullptr;
};
}

TEST_F(PageTitlebar, EachButtonExecutesItsSlotUnderItsTraceNameAndAnswersSuccess)
{
	const struct
	{
		const char* Event;
		// A pointer to member lets one table both bind a slot and say which one is expected. The
		// mixed letter case in some event names checks that case is ignored.
		TDelegate<void()> FBFTitlebarController::*Slot;
		const char* Trace;
	} Cases[] = {
		{"new_project", &FBFTitlebarController::OnNewProject, "OnNewProject"},
		{"load_file", &FBFTitlebarController::OnLoadProject, "OnLoadProject"},
		{"save_file", &FBFTitlebarController::OnSaveProject, "OnSaveProject"},
		{"Save_File_As", &FBFTitlebarController::OnSaveProjectAs, "OnSaveProjectAs"},
		{"apply_auto_scalability", &FBFTitlebarController::OnApplyAutoScalability, "OnApplyAutoScalability"},
		{"reset_auto_scalability", &FBFTitlebarController::OnResetAutoScalability, "OnResetAutoScalability"},
		{"WINDOW_CLOSE", &FBFTitlebarController::OnWindowCloseRequested, "OnWindowCloseRequested"},
		{"window_minimize", &FBFTitlebarController::OnWindowMinimizeRequested, "OnWindowMinimizeRequested"},
		{"window_maximize", &FBFTitlebarController::OnWindowMaximizeRequested, "OnWindowMaximizeRequested"},
		{"undo", &FBFTitlebarController::OnUndo, "OnUndo"},
		{"REDO", &FBFTitlebarController::OnRedo, "OnRedo"},
		{"asset_reload", &FBFTitlebarController::OnAssetReloadRequested, "OnAssetReloadRequested"},
	};
	for (const auto& Case : Cases)
	{
		std::vector<std::string> Heard;
		// All slots are bound for each case, so Heard would also show a wrong or additional slot.
		// They are bound again in each pass because the lambdas refer to that pass's Heard.
		for (const auto& Other : Cases)
		{
			(Titlebar->*Other.Slot).BindLambda([&Heard, Name = Other.Trace] { Heard.push_back(std::string(Name) + " in " + CurrentEventName()); });
		}
		// An outer event is open on the thread, so the slot has to see the nested event's name and
		// not "Page event".
		FBFEventContext Context("Page event");
		// The data is deliberately no object: these buttons take no data and must not refuse it.
		EXPECT_EQ(Event(Case.Event, "not an object"), FBFBindingCallbackResponse::SucceededEmpty()) << Case.Event;
		EXPECT_EQ(Heard, std::vector<std::string>{std::string(Case.Trace) + " in FBFTitlebarController::HandleReceiveEvent::" + Case.Trace})
			<< Case.Event;
	}
}

TEST_F(PageTitlebar, UnboundSlotsStillSucceedAndUnknownEventsFail)
{
	Titlebar->OnUndo.Unbind();
	EXPECT_EQ(Event("undo"), FBFBindingCallbackResponse::SucceededEmpty());

	int32 Calls = 0;
	Titlebar->OnRedo.BindLambda([&Calls] { ++Calls; });
	// "redo2" starts with a valid name and "window" is only the start of several, so names must
	// match as a whole. OnRedo is bound to catch a loose match.
	for (const char* Unknown : {"", "redo2", "window", "set_user"})
	{
		EXPECT_EQ(Event(Unknown), FBFBindingCallbackResponse::Failed()) << Unknown;
	}
	EXPECT_EQ(Calls, 0);
	EXPECT_EQ(Page->Request("bftitlebarcontroller", "RequestAdd", R"([""])"), FBFBindingCallbackResponse::Failed());
}

TEST_F(PageTitlebar, SaveDownloadAsNeedsTheFileContents)
{
	std::vector<FBFSaveDownloadAsRequest> Requests;
	Titlebar->OnSaveDownloadAs.BindLambda([&Requests](const FBFSaveDownloadAsRequest& Request) { Requests.push_back(Request); });

	EXPECT_EQ(Event("save_download_as", R"({"defaultFilename":"plan.csv","fileContents":"QUJD","fileTypes":"CSV|*.csv"})"),
		FBFBindingCallbackResponse::SucceededEmpty());
	ASSERT_EQ(Requests.size(), 1u);
	EXPECT_EQ(Requests[0].DefaultFilename, "plan.csv");
	EXPECT_EQ(Requests[0].FileTypes, "CSV|*.csv");
	EXPECT_EQ(Requests[0].FileContents, "QUJD");

	// The presence of the key decides, not its length. The other two fields may be missing.
	EXPECT_EQ(Event("save_download_as", R"({"fileContents":""})"), FBFBindingCallbackResponse::SucceededEmpty()) << "empty contents are contents";
	for (const char* Data : {R"({"defaultFilename":"plan.csv","fileTypes":"CSV|*.csv"})", "not an object", "[]"})
	{
		EXPECT_EQ(Event("save_download_as", Data), FBFBindingCallbackResponse::Failed()) << Data;
	}
	// The complete request and the one with empty contents; the three refused ones never reached
	// the slot.
	EXPECT_EQ(Requests.size(), 2u);
}

TEST_F(PageTitlebar, TheDragAreaIsTruncatedAndReachesTheBrowserWidget)
{
	const struct
	{
		const char* Data;
		// The rectangle is logged as left, top, right, bottom. Each number is truncated before the
		// sum: 10.7 and 199.9 give 10 + 199 = 209, where summing first would give 210. Truncation
		// goes toward zero, so -3.7 becomes -3. A right edge past the 32-bit range stops at
		// 2147483647, and a missing zone is 0.
		const char* Logged;
	} Cases[] = {
		{R"({"Rect":{"x":10,"y":0,"width":200,"height":32},"WindowZoneType":1})", "zone 1 10 0 210 32 1"},
		{R"({"Rect":{"x":10.7,"y":0.9,"width":199.9,"height":32.5},"WindowZoneType":10})", "zone 10 10 0 209 32 1"},
		{R"({"Rect":{"x":-3.7,"y":-0.5,"width":0,"height":32},"WindowZoneType":13.9})", "zone 13 -3 0 -3 32 1"},
		{R"({"Rect":{},"WindowZoneType":10})", "zone 10 0 0 0 0 1"},
		{R"({"Rect":{"x":2147483000,"y":0,"width":10000,"height":1}})", "zone 0 2147483000 0 2147483647 1 1"},
	};
	for (const auto& Case : Cases)
	{
		Page->Log.clear();
		EXPECT_EQ(Event("Set_Drag_Area", Case.Data), FBFBindingCallbackResponse::SucceededEmpty()) << Case.Data;
		EXPECT_EQ(Page->Log, std::vector<std::string>{Case.Logged}) << Case.Data;
	}
	Page->Log.clear();
	// A missing Rect is refused although an empty Rect object is taken as zeros above; an array in
	// its place is refused too.
	for (const char* Data : {R"({"WindowZoneType":10})", R"({"Rect":[0,0,10,10]})", "not an object"})
	{
		EXPECT_EQ(Event("set_drag_area", Data), FBFBindingCallbackResponse::Failed()) << Data;
	}
	EXPECT_TRUE(Page->Log.empty());
}

TEST_F(PageTitlebar, TheStateNamesTheFileWithoutFolderAndLastExtension)
{
	EXPECT_EQ(GetAll(), ExpectedState("", false)) << "a new project, never saved and not changed";
	const struct
	{
		// Just the last extension goes, so "Tower.v2.korvexal" keeps ".v2". Both slash directions
		// count as separators, and a name without an extension stays whole.
		const char* Path;
		const char* Title;
	} Cases[] = {
		{"C:/Projects/Tower.v2.korvexal", "Tower.v2"},
		{"C:\\Projects\\Tower.korvexal", "Tower"},
		{"/home/someone/plain", "plain"},
		{"", ""},
	};
	for (const auto& Case : Cases)
	{
		Owner()->SetCurrentProjectFilePath(Case.Path);
		EXPECT_EQ(GetAll(), ExpectedState(Case.Title, false)) << Case.Path;
	}
}

TEST_F(PageTitlebar, UnsavedChangesFollowTheProjectAndClearWhenTheFileIsWritten)
{
	// Recording a state before a modification is enough to mark the project as unsaved.
	Owner()->ProjectHistory->SaveStateBeforeModification("Edit", nullptr, Project(), nullptr, /*bClearRedo=*/true);
	EXPECT_EQ(GetAll(), ExpectedState("", true));

	// A fresh GUID in the name keeps runs that share the temporary folder from meeting each
	// other's file.
	const std::filesystem::path File =
		std::filesystem::temp_directory_path() / ("bf-titlebar-" + FGuid::NewGuid().ToString(EGuidFormats::Digits) + ".korvexal");
	Owner()->SetCurrentProjectFilePath(File.string());
	// Writes to the current project path, so the path has to be set first. The flag clears because
	// this write succeeds.
	Owner()->OnSavedDocumentBytes({1, 2, 3});
	EXPECT_EQ(GetAll(), ExpectedState(File.stem().string(), false));
	std::filesystem::remove(File);

	// The successful write above cleared the flag, so it is set again by hand for the failing
	// case.
	Project()->bDirty = true;
	// The folder does not exist, so the write cannot succeed. The title still follows the new
	// path.
	Owner()->SetCurrentProjectFilePath((std::filesystem::temp_directory_path() / "no-such-folder-bf" / "Kept.korvexal").string());
	Owner()->OnSavedDocumentBytes({1, 2, 3});
	TakeReports();
	EXPECT_EQ(GetAll(), ExpectedState("Kept", true)) << "a failed write keeps the changes unsaved";
}

TEST_F(PageTitlebar, HistoryAndProjectStateChangesSendAnImmediateUpdate)
{
	Screen->BindControllerDataEvents();
	// Bound a second time on purpose: were the handlers added twice, the single queued command
	// expected below would be two.
	Screen->BindControllerDataEvents();
	const auto Pull = [this] { return Page->Request("bftitlebarcontroller", "RequestFlushCommandQueue", "[]").Object; };
	// Empties the queue of whatever showing the screen and binding put there, so that the counts
	// below start from zero.
	Pull();

	Owner()->ProjectHistory->SaveStateBeforeModification("Edit", nullptr, Project(), nullptr, /*bClearRedo=*/true);
	// Read before the pull, because the pull takes the commands out of the queue.
	EXPECT_EQ(Titlebar->NumQueuedCommands(), 1u) << "queued at once, not debounced";
	EXPECT_EQ(Pull(), R"({"Commands":[{"Signature":"update","Data":{}}]})");

	Owner()->SetCurrentProjectFilePath("C:/Projects/Saved As.korvexal");
	EXPECT_EQ(Pull(), R"({"Commands":[{"Signature":"update","Data":{}}]})");
	Owner()->SetCurrentProjectFilePath("C:/Projects/Saved As.korvexal");
	EXPECT_EQ(Pull(), R"({"Commands":[]})") << "the same path is no change";
}
