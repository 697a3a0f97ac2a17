// The local hub's page events and project commands: the space types the page edits, the
// shared document's new, load and save answers, the project commands the data owner's requests
// queue, and interaction suspended while the page works.
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"

#include "Platform/Object/Json/JsonObjectConverter.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"

#include <functional>

namespace
{
// Runs page events and project requests against a real local hub controller and checks its
// answers, its queued commands and the suspension flag. The constructor shows the main screen,
// binds the data events and drains the command that binding queues, so each test starts with an
// empty queue. Events go in through Event as JSON calls by name; commands come out through Pull,
// which empties the queue, so a second Pull shows only what was queued in between. Undo steps and
// space types are read straight from the owner's data, afresh at each call.
class PageLocalhub : public FBFPageTestFixture
{
protected:
	PageLocalhub()
	{
		Screen = ShowMainScreen();
		Screen->BindControllerDataEvents();
		// The cast is unchecked and the pointer is borrowed: the wrapper owns the controller, so
		// Localhub is valid only while the wrapper keeps that same one.
		Localhub = static_cast<FBFLocalhubController*>(Screen->LocalhubController->Controller.get());
		// Binding sends the page the visibility settings; the tests read what comes after.
		EXPECT_NE(Pull().find("visibilitySettingsUpdate"), std::string::npos);
	}

	// Calls the reflected function directly so that two kinds of failure stay apart. A call that
	// could not be made fails the test here, while an event the hub refuses comes back as bSuccess
	// false for the test to judge.
	FBFBindingCallbackResponse Event(const std::string& Name, const std::string& Data) const
	{
		FJsonValueArrayType Arguments{std::make_shared<FJsonValueString>(Name), std::make_shared<FJsonValueString>(Data)};
		const FJsonCallResult Result = FJsonFunctionCall::Call(Page->Find("bflocalhubcontroller"), "RequestReceiveEvent", Arguments);
		EXPECT_TRUE(Result.Succeeded()) << Result.Message;
		FBFBindingCallbackResponse Response;
		// The call returns JSON, so the response struct is rebuilt from it before its fields can
		// be compared.
		EXPECT_TRUE(FJsonObjectConverter::JsonObjectToUStruct(Result.Value->AsObject(), &Response));
		return Response;
	}

	std::string Pull() const { return Page->Request("bflocalhubcontroller", "RequestFlushCommandQueue", "[]").Object; }
	bool IsSuspended() const { return Controller()->bIsInSuspense; }
	// Descriptions in stack order, with the newest step last; the tests rely on back() being the
	// latest edit.
	std::vector<std::string> UndoSteps() const
	{
		std::vector<std::string> Steps;
		for (const FBFProjectHistoryEntry& Entry : Owner()->ProjectHistory->HistoryStack)
		{
			Steps.push_back(Entry.Description);
		}
		return Steps;
	}
	// Keeps the library's order, which the tests use to find Office at index 0 and Retail at index
	// 1.
	std::vector<UBFSpaceTypeData*> SpaceTypes() const
	{
		std::vector<UBFSpaceTypeData*> Types;
		for (UBFSpaceTypeData* Type : Project()->Library->ProjectSpaceTypes)
		{
			Types.push_back(Type);
		}
		return Types;
	}

	UBFMainScreenUI* Screen = nullptr;
	FBFLocalhubController* Localhub = nullptr;
};

// Compared as exact text, so key order and the absence of spaces matter.
constexpr const char* NewDocumentPull = R"({"Commands":[{"Signature":"project.requestLoadNewCrdt","Data":{}}]})";
}

TEST_F(PageLocalhub, TheFirstInitializeAsksForANewDocumentWhateverItsLetterCase)
{
	EXPECT_TRUE(Localhub->IsAwaitingInitialize());
	EXPECT_TRUE(Event("BINDINGS.Initialize", "").bSuccess);
	EXPECT_FALSE(Localhub->IsAwaitingInitialize());
	EXPECT_TRUE(IsSuspended());
	EXPECT_EQ(Pull(), NewDocumentPull);

	EXPECT_TRUE(Event("bindings.initialize", "{}").bSuccess);
	// The earlier Pull drained the first request, so an empty list shows that the second
	// initialize queued nothing.
	EXPECT_EQ(Pull(), R"({"Commands":[]})") << "a page reload asks for nothing";

	EXPECT_TRUE(Event("project.loadNewCrdt", R"({"docId":"d","project":{}})").bSuccess);
	EXPECT_FALSE(IsSuspended());
}

TEST_F(PageLocalhub, ASaveAnswerResumesUnlessTheBlockIsKept)
{
	// Stamps are accepted up to 4294967295, the largest unsigned 32-bit value; one more is
	// refused, as are negative, fractional, quoted and absent ones. A refused answer resumes
	// interaction even where the flag would keep the block.
	const struct
	{
		const char* Flags;
		const char* Data;
		bool bSuccess;
		bool bSuspendedAfter;
	} Cases[] = {
		{"-disablefeatures=KeepInteractionBlockAfterSave", R"({"saveTimestamp":1700000000})", true, false},
		{"-enablefeatures=KeepInteractionBlockAfterSave", R"({"saveTimestamp":1700000000})", true, true},
		{"-enablefeatures=KeepInteractionBlockAfterSave", R"({"saveTimestamp":4294967295})", true, true},
		// A stamp the document cannot hold saves nothing, and the user is not left blocked.
		{"-enablefeatures=KeepInteractionBlockAfterSave", R"({"saveTimestamp":4294967296})", false, false},
		{"-enablefeatures=KeepInteractionBlockAfterSave", R"({"saveTimestamp":-1})", false, false},
		{"-enablefeatures=KeepInteractionBlockAfterSave", R"({"saveTimestamp":1.5})", false, false},
		{"-enablefeatures=KeepInteractionBlockAfterSave", R"({"saveTimestamp":"1700000000"})", false, false},
		{"-enablefeatures=KeepInteractionBlockAfterSave", R"({})", false, false},
		{"-enablefeatures=KeepInteractionBlockAfterSave", "not json", false, false},
	};
	for (const auto& Case : Cases)
	{
		UseFeatureFlags(Case.Flags);
		// Set anew for each case, since an earlier one may have resumed interaction and a false
		// afterwards would then prove nothing.
		Controller()->bIsInSuspense = true;
		EXPECT_EQ(Event("project.saveCrdt", Case.Data).bSuccess, Case.bSuccess) << Case.Flags << " " << Case.Data;
		EXPECT_EQ(IsSuspended(), Case.bSuspendedAfter) << Case.Flags << " " << Case.Data;
	}
}

TEST_F(PageLocalhub, ProjectRequestsSuspendAndQueueTheirCommandsBeforeThePageIsTold)
{
	// Shared by both file cases; its fields must reappear unchanged as the command's Data.
	auto File = std::make_shared<FJsonObject>();
	File->SetStringField("fileBase64", "AAEC");
	const struct
	{
		const char* What;
		// Run later, inside the loop; the lambdas capture by reference, so File must outlive the
		// table's use.
		std::function<void()> Request;
		const char* Pulled;
		bool bSuspends;
	} Cases[] = {
		{"save", [&] { Owner()->OnProjectSaveRequestedCrdt.Broadcast("test", 1700000000); },
			R"({"Commands":[{"Signature":"project.requestSaveCrdt","Data":{"saveTimestamp":1700000000}}]})", true},
		{"save as", [&] { Owner()->OnProjectSaveAsRequestedCrdt.Broadcast("test", 17); },
			R"({"Commands":[{"Signature":"project.requestSaveAsCrdt","Data":{"saveTimestamp":17}}]})", true},
		{"new document", [&] { Owner()->RequestNewSharedDocument(); }, NewDocumentPull, true},
		{"document file", [&] { Owner()->OnProjectLoadFromFileRequestedCrdt.Broadcast("test", File); },
			R"({"Commands":[{"Signature":"project.requestLoadFileCrdt","Data":{"fileBase64":"AAEC"}}]})", true},
		{"plain file", [&] { Owner()->OnProjectLoadFileRequested.Broadcast("test", File); },
			R"({"Commands":[{"Signature":"project.requestLoadFile","Data":{"fileBase64":"AAEC"}}]})", false},
	};
	for (const auto& Case : Cases)
	{
		// Clears what the previous case left, so that the suspension and the single script below
		// belong to this request alone.
		Controller()->bIsInSuspense = false;
		Page->Scripts.clear();
		Case.Request();
		EXPECT_EQ(IsSuspended(), Case.bSuspends) << Case.What;
		EXPECT_TRUE(Page->Scripts.empty()) << Case.What << ": the page hears of it on the next tick";
		Tick();
		EXPECT_EQ(Page->Scripts.size(), 1u) << Case.What;
		// Also empties the queue, without which the next case would pull two commands.
		EXPECT_EQ(Pull(), Case.Pulled) << Case.What;
	}

	// Binding again replaces the handlers: one command per request, and what the wrapper had bound
	// to the events the typed messages follow is gone.
	int32 Stale = 0;
	// Bound weakly to the wrapper, so it counts among the wrapper's handlers, which binding again
	// must remove.
	Controller()->ToolsManager->OnSnapToggleChanged.AddWeakLambda(Screen->LocalhubController.Get(), [&Stale] { ++Stale; });
	Screen->BindControllerDataEvents();
	Controller()->ToolsManager->OnSnapToggleChanged.Broadcast("test");
	EXPECT_EQ(Stale, 0);
	// This Pull takes the settings command out of the queue, so the exact comparison below sees
	// the save alone. A save handler left over from the first binding would show there as a second
	// command.
	EXPECT_NE(Pull().find("visibilitySettingsUpdate"), std::string::npos) << "binding sends the visibility settings again";
	Owner()->OnProjectSaveRequestedCrdt.Broadcast("test", 5);
	EXPECT_EQ(Pull(), R"({"Commands":[{"Signature":"project.requestSaveCrdt","Data":{"saveTimestamp":5}}]})");
}

TEST_F(PageLocalhub, AFileThePageCannotReadIsSaidAndANewDocumentRequested)
{
	EXPECT_TRUE(Event("project.loadFileError", "{}").bSuccess);
	const std::vector<FRecordedMessageDialog> Shown = Dialogs.GetDialogs();
	ASSERT_EQ(Shown.size(), 1u);
	EXPECT_EQ(Shown[0].Message, "Error: Invalid file contents");
	EXPECT_EQ(Shown[0].Title, "Error: Invalid file contents");
	// Asking for a new document suspends interaction here just as the first initialize does.
	EXPECT_TRUE(IsSuspended());
	EXPECT_EQ(Pull(), NewDocumentPull);
}

TEST_F(PageLocalhub, ThePageEditsTheLibrarysSpaceTypesOneUndoStepPerElement)
{
	const std::string Office = FGuid::NewGuid().ToString();
	const std::string Retail = FGuid::NewGuid().ToString();
	const std::string Created = R"({"objects":[{"Guid":")" + Office + R"(","Name":"Office"},{"Guid":")" + Retail + R"(","Name":"Retail"}]})";
	EXPECT_TRUE(Event("objects.create", Created).bSuccess);
	ASSERT_EQ(SpaceTypes().size(), 2u);
	EXPECT_EQ(SpaceTypes()[0]->GetObjectId().ToString(), Office);
	EXPECT_EQ(SpaceTypes()[0]->Name, "Office");
	EXPECT_EQ(SpaceTypes()[1]->Name, "Retail");
	// The project is the outer object, although the library lists the type.
	EXPECT_EQ(SpaceTypes()[0]->GetOuter(), static_cast<UObject*>(Project()));
	EXPECT_FALSE(Project()->IsStubbedFromJsonLegacy(SpaceTypes()[0]->GetObjectId()));
	EXPECT_EQ(UndoSteps(), (std::vector<std::string>{"Creating object", "Creating object"}));

	// A skipped element keeps its undo step; creating one that exists lists it once.
	EXPECT_TRUE(Event("objects.create", R"({"objects":[{"Name":"No id"},{"Guid":")" + Office + R"("}]})").bSuccess);
	EXPECT_EQ(SpaceTypes().size(), 2u);
	// Two steps from before plus one for each of the two elements, though neither added a space
	// type.
	EXPECT_EQ(UndoSteps().size(), 4u);
	TakeReports();

	// Retail is known and the second GUID is not. Unlike creation, an update records no step for
	// the element it skips, so the count goes from 4 to 5.
	EXPECT_TRUE(Event("objects.update", R"({"objects":[{"Guid":")" + Retail + R"(","Name":"Shops"},{"Guid":")" + FGuid::NewGuid().ToString() + R"("}]})").bSuccess);
	EXPECT_EQ(SpaceTypes()[1]->Name, "Shops");
	EXPECT_EQ(UndoSteps().back(), "Updating object");
	EXPECT_EQ(UndoSteps().size(), 5u) << "an unknown GUID is skipped";

	int32 Broadcasts = 0;
	Screen->GetClassChangeEvent(UBFSpaceTypeData::StaticClass()).AddLambda([&] { ++Broadcasts; });
	// An all-zero GUID, an unknown one and Office: only Office is deleted, giving one more undo
	// step and one broadcast.
	const std::string Deleted = R"({"objectIds":[{"Guid":"00000000000000000000000000000000"},{"Guid":")" + FGuid::NewGuid().ToString() +
		R"("},{"Guid":")" + Office + R"("}]})";
	EXPECT_TRUE(Event("objects.delete", Deleted).bSuccess);
	EXPECT_EQ(UndoSteps().size(), 6u) << "only the registered space type records a step";
	EXPECT_EQ(UndoSteps().back(), "Delete object");
	EXPECT_EQ(Broadcasts, 1);
	// The registry is searched by FGuid, so the text form is parsed back first.
	FGuid OfficeId;
	ASSERT_TRUE(FGuid::Parse(Office, OfficeId));
	EXPECT_EQ(Project()->FindObjectByGuid(OfficeId), nullptr) << "the deleted space type left the registry";

	// Without a project the object events fail; unknown events and messages are refused.
	Owner()->ProjectData = nullptr;
	for (const char* Name : {"objects.create", "objects.update", "objects.delete"})
	{
		EXPECT_FALSE(Event(Name, Created).bSuccess) << Name;
	}
	EXPECT_FALSE(Event("objects.move", "{}").bSuccess);
	EXPECT_FALSE(Event("message", R"({"__typename":"explodePurlinsPlease"})").bSuccess);
}
