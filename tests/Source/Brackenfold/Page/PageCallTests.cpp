// The page's calls: a reflected function called by name with JSON arguments, the wrapper's
// forwarding with the number and text variants, the adapter's resolution of identifiers, the
// controllers' answers and the user activity every page event counts as.
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"

namespace
{
// A controller whose handlers answer with what reached them.
class FRecordingController : public TBFGenericBindingsController<TBFObjectId<UBFBuildingData>, TBFObjectId<UBFLevelData, true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	// Raised only in Answer, so it counts the requests that got through to a handler.
	int32 Calls = 0;
	// Written only by the property handler, with the variant exactly as it arrived.
	FVariant LastValue;

protected:
	// The handlers use the object without a null check: the adapter must have resolved the
	// identifier, and refused a bad one, before calling them.
	FBFBindingCallbackResponse HandleRequestAdd(UBFBuildingData* Parent) override { return Answer("add", Parent); }
	FBFBindingCallbackResponse HandleGetAll(UBFBuildingData* Parent) override { return Answer("getall", Parent); }
	FBFBindingCallbackResponse HandleRequestRemove(UBFLevelData* Object) override { return Answer("remove", Object); }
	FBFBindingCallbackResponse HandleRequestChangeProperty(UBFLevelData* Object, const std::string& PropertyName, const FVariant& NewValue) override
	{
		LastValue = NewValue;
		// The property name takes the place of the verb, so a change of "Name" answers "Name"
		// followed by the level's GUID.
		return Answer(PropertyName, Object);
	}

private:
	FBFBindingCallbackResponse Answer(const std::string& What, const UBFBaseDataObject* Object)
	{
		++Calls;
		// The added quotes make the answer a JSON string, so the tests must expect them too.
		return FBFBindingCallbackResponse::Succeeded("\"" + What + " " + Object->GetObjectId().ToString() + "\"");
	}
};

// Gives each test a registered building and a level made under it, so that their GUIDs can be
// looked up. Tests of the adapter also bind a recording controller as "bftest"; the others call
// the main screen's own controllers.
class PageCalls : public FBFPageTestFixture
{
protected:
	PageCalls()
	{
		// The building comes first because the level is made from it.
		Building = MakeRegistered<UBFBuildingData>(Project());
		Level = MakeRegistered<UBFLevelData>(Building);
	}

	// A wrapper bound as "bftest" into the page, with the recording controller.
	FRecordingController& BindRecordingController()
	{
		UBFBindingsControllerWrapper* Wrapper = NewObject<UBFBindingsControllerWrapper>(World());
		// Rooting keeps the garbage collector from taking the wrapper, which the raw pointers here
		// would not do. The destructor undoes it through Rooted, which holds one wrapper, so call
		// this once per test.
		Wrapper->AddToRoot();
		Wrapper->BindName = "bftest";
		Wrapper->BrowserWidget = Page;
		auto Controller = std::make_shared<FRecordingController>(Wrapper, Wrapper->BindName);
		// The wrapper shares ownership, which keeps the returned reference valid after the local
		// pointer is gone.
		Wrapper->Controller = Controller;
		Page->BindUObject("bftest", Wrapper, /*bIsPermanent=*/true);
		Rooted = Wrapper;
		return *Controller;
	}

	~PageCalls() override
	{
		// Null in tests that never bound the recording controller.
		if (Rooted != nullptr)
		{
			Rooted->RemoveFromRoot();
		}
	}

	// The arguments with "{building}", "{level}" and "{levelx}" (the level's GUID with separators)
	// put in.
	std::string Fill(std::string Arguments) const
	{
		// The closing brace is part of each placeholder, so "{level}" does not match inside
		// "{levelx}" and the order of replacement does not matter. Text without placeholders comes
		// back unchanged.
		Arguments = FStringUtils::Replace(Arguments, "{building}", Building->GetObjectId().ToString(), ESearchCase::CaseSensitive);
		Arguments = FStringUtils::Replace(Arguments, "{levelx}", Level->GetObjectId().ToString(EGuidFormats::DigitsWithHyphens), ESearchCase::CaseSensitive);
		return FStringUtils::Replace(Arguments, "{level}", Level->GetObjectId().ToString(), ESearchCase::CaseSensitive);
	}

	UBFBuildingData* Building = nullptr;
	UBFLevelData* Level = nullptr;
	UObject* Rooted = nullptr;
};
}

TEST_F(PageCalls, TheAdapterResolvesIdentifiersBeforeItsHandlers)
{
	FRecordingController& Controller = BindRecordingController();
	const struct
	{
		const char* Function;
		const char* Arguments;
		bool bSuccess;
		// Written without the outer quotes; an answer starting with a brace is taken as raw JSON.
		const char* Answer;
	} Cases[] = {
		{"RequestAdd", R"(["{building}"])", true, "add {building}"},
		{"RequestGetAll", R"(["{building}"])", true, "getall {building}"},
		{"RequestGetAll", R"(["{level}"])", false, "{}"},		 // a level where a building is expected
		{"RequestGetAll", R"(["not a guid"])", false, "{}"},	 // the all-zero GUID names nothing
		{"RequestGetAll", R"([""])", false, "{}"},
		{"RequestRemove", R"(["{level}"])", true, "remove {level}"},
		{"RequestRemove", R"(["{levelx}"])", true, "remove {level}"}, // GUID text with separators parses
		{"RequestRemove", R"(["{building}"])", false, "{}"},
		{"RequestRemove", R"([""])", false, "{}"}, // empty text fails before the lookup
		{"RequestRemove", R"(["00000000000000000000000000000000"])", false, "{}"},
		{"RequestChangePropertyString", R"(["{level}", "Name", "Roof"])", true, "Name {level}"},
		{"RequestReceiveEvent", R"(["anything", "{}"])", false, "{}"}, // a handler it does not write
		{"RequestFlushCommandQueue", "[]", true, "{\"Commands\":[]}"},
	};
	for (const auto& Case : Cases)
	{
		const FBFBindingCallbackResponse Response = Page->Request("bftest", Case.Function, Fill(Case.Arguments));
		EXPECT_EQ(Response.bSuccess, Case.bSuccess) << Case.Function << " " << Case.Arguments;
		// "add {building}" is filled in and quoted to match what the recording controller returns.
		// The refusals' "{}" and the empty command list start with a brace and are compared as
		// they stand.
		EXPECT_EQ(Response.Object, Case.bSuccess && Case.Answer[0] != '{' ? "\"" + Fill(Case.Answer) + "\"" : std::string(Case.Answer))
			<< Case.Function << " " << Case.Arguments;
	}
	// One add, one get-all, two removes and one property change. The queue flush succeeds too but
	// does not pass through the recording handlers.
	EXPECT_EQ(Controller.Calls, 5);

	// A level offered as a building is refused with a report naming both classes.
	const std::vector<std::string> Reports = TakeReports();
	// One for the level given to RequestGetAll and one for the building given to RequestRemove, in
	// that order. Identifiers that name nothing leave no report.
	ASSERT_EQ(Reports.size(), 2u);
	EXPECT_NE(Reports[0].find("a BFLevelData, where a BFBuildingData was expected"), std::string::npos) << Reports[0];

	// Without a project nothing resolves.
	Owner()->ProjectData = nullptr;
	EXPECT_FALSE(Page->Request("bftest", "RequestAdd", Fill(R"(["{building}"])")).bSuccess);
	// Still 5, so the request was refused before it reached the handler.
	EXPECT_EQ(Controller.Calls, 5);
}

TEST_F(PageCalls, ANumberReachesTheControllerAsAFloatVariantAndTextAsAString)
{
	FRecordingController& Controller = BindRecordingController();
	ASSERT_TRUE(Page->Request("bftest", "RequestChangePropertyNumber", Fill(R"(["{level}", "Height", 2.5])")).bSuccess);
	ASSERT_EQ(Controller.LastValue.GetType(), EVariantTypes::Float);
	EXPECT_EQ(Controller.LastValue.GetValue<float>(), 2.5f);
	// 2.5 as a 32-bit float is 0x40200000, stored lowest byte first.
	EXPECT_EQ(Controller.LastValue.GetBytes(), (std::vector<uint8>{0x00, 0x00, 0x20, 0x40}));

	ASSERT_TRUE(Page->Request("bftest", "RequestChangePropertyString", Fill(R"(["{level}", "Height", "2.5"])")).bSuccess);
	ASSERT_EQ(Controller.LastValue.GetType(), EVariantTypes::String);
	EXPECT_EQ(Controller.LastValue.GetValue<std::string>(), "2.5");
	// A four-byte length, lowest byte first, then the text and its terminator. The length counts
	// the terminator: three characters and a zero make 4.
	EXPECT_EQ(Controller.LastValue.GetBytes(), (std::vector<uint8>{4, 0, 0, 0, '2', '.', '5', 0}));
}

TEST_F(PageCalls, ACallThatCannotBeMadeNamesItsErrorAndCallsNothing)
{
	FRecordingController& Controller = BindRecordingController();
	// Arguments are not converted between text and number: "2.5" is refused where a number is due,
	// 2.5 where text is due, and null is no number either. A missing and a surplus argument give
	// the same error.
	const struct
	{
		const char* Function;
		const char* Arguments;
		EJsonCallError Error;
	} Cases[] = {
		{"RequestNothing", "[]", EJsonCallError::UnknownFunction},
		{"RequestAdd", "[]", EJsonCallError::WrongArgumentCount},
		{"RequestAdd", R"(["{building}", "more"])", EJsonCallError::WrongArgumentCount},
		{"RequestAdd", "[12]", EJsonCallError::UnconvertibleArgument},
		{"RequestChangePropertyNumber", R"(["{level}", "Height", "2.5"])", EJsonCallError::UnconvertibleArgument},
		{"RequestChangePropertyNumber", R"(["{level}", "Height", null])", EJsonCallError::UnconvertibleArgument},
		{"RequestChangePropertyString", R"(["{level}", "Height", 2.5])", EJsonCallError::UnconvertibleArgument},
	};
	for (const auto& Case : Cases)
	{
		// Call, unlike Request, exposes the error kind and message, which tell a call that was
		// never made from one a controller refused.
		const FJsonCallResult Result = Page->Call("bftest", Case.Function, Fill(Case.Arguments));
		EXPECT_EQ(Result.Error, Case.Error) << Case.Function << " " << Case.Arguments << ": " << Result.Message;
		EXPECT_FALSE(Result.Message.empty());
		EXPECT_EQ(Result.Value, nullptr);
	}
	EXPECT_EQ(Controller.Calls, 0);
	// The name is looked up before the function, so an unbound name gives its own error.
	EXPECT_EQ(Page->Call("bfnothing", "RequestAdd", "[\"\"]").Error, EJsonCallError::NoObject);
	// Function names are matched ignoring letter case, as the page writes them.
	EXPECT_TRUE(Page->Call("bftest", "requestflushcommandqueue", "[]").Succeeded());
	// Compares the characters; comparing the pointers would not test the text.
	EXPECT_STREQ(FJsonFunctionCall::GetErrorName(EJsonCallError::WrongArgumentCount), "WrongArgumentCount");
}

TEST_F(PageCalls, TheControllersRefuseWhatTheyDoNotServe)
{
	// The controllers named below come with the main screen, so it has to be shown before they are
	// called.
	ShowMainScreen();
	const struct
	{
		const char* Name;
		const char* Function;
		const char* Arguments;
		bool bSuccess;
	} Cases[] = {
		{"bfselectioncontroller", "RequestRemove", R"([""])", false},
		{"bflevelcontroller", "RequestRemove", R"([""])", false},
		{"bflevelcontroller", "RequestRemove", R"(["{level}"])", false},
		{"bflevelcontroller", "RequestGetAll", R"(["{level}"])", false},
		{"bfradialmenucontroller", "RequestGetAll", R"(["{building}"])", false},
		{"bfbuildingcontroller", "RequestChangePropertyNumber", R"(["{building}", "Name", 1.0])", false},
		{"bfstatusbarcontroller", "RequestReceiveEvent", R"(["anything", "{}"])", false},
		{"bflocalhubcontroller", "RequestReceiveEvent", R"(["no.such.event", "{}"])", false},
		{"bflocalhubcontroller", "RequestReceiveEvent", R"(["bindings.initialize", ""])", true},
		{"bfusercontroller", "RequestFlushCommandQueue", "[]", true},
		{"bfcoreapp", "GetAppConfig", "[]", true},
		{"bfoutliner", "GetProjectRootData", "[]", true},
	};
	for (const auto& Case : Cases)
	{
		const FBFBindingCallbackResponse Response = Page->Request(Case.Name, Case.Function, Fill(Case.Arguments));
		EXPECT_EQ(Response.bSuccess, Case.bSuccess) << Case.Name << "." << Case.Function << Case.Arguments;
		// A refusal must match the shared failure response in full, with "{}" as its object, so no
		// partial answer reaches the page.
		if (!Case.bSuccess)
		{
			EXPECT_EQ(Response, FBFBindingCallbackResponse::Failed()) << Case.Name << "." << Case.Function;
		}
	}
	TakeReports();

	Owner()->ProjectData = nullptr;
	EXPECT_FALSE(Page->Request("bfbuildingcontroller", "RequestGetAll", "[\"\"]").bSuccess);
	// The same call succeeded in the table above, so the missing project alone makes the
	// difference.
	EXPECT_FALSE(Page->Request("bfoutliner", "GetProjectRootData", "[]").bSuccess);
}

TEST_F(PageCalls, AFailedPageEventStillCountsAsUserActivity)
{
	ShowMainScreen();
	const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin();
	ASSERT_NE(Tracker, nullptr);
	// Moves the last activity a minute back, so that a newly counted one is clearly later, however
	// fast the test runs.
	Tracker->SetTimeSinceLastActivity(FTimespan::FromSeconds(60.0));
	const FTimespan LongAgo = Tracker->GetLastActivityTime();
	EXPECT_FALSE(Page->Request("bflevelcontroller", "RequestReceiveEvent", R"(["anything", "{}"])").bSuccess);
	EXPECT_GT(Tracker->GetLastActivityTime(), LongAgo);

	// Other requests are not events.
	Tracker->SetTimeSinceLastActivity(FTimespan::FromSeconds(60.0));
	// Read again because the reset above counts from a new moment; the first reading would not
	// match it.
	const FTimespan StillLongAgo = Tracker->GetLastActivityTime();
	EXPECT_FALSE(Page->Request("bflevelcontroller", "RequestGetAll", R"([""])").bSuccess);
	// Exact equality holds only if the request left the tracker untouched.
	EXPECT_EQ(Tracker->GetLastActivityTime(), StillLongAgo);
}

TEST_F(PageCalls, TheSharedRefusalIsCopied)
{
	// Taken by value: a reference here would let the edits below change the response that every
	// refusal returns.
	FBFBindingCallbackResponse Copy = FBFBindingCallbackResponse::Failed();
	Copy.bSuccess = true;
	Copy.Object = "changed";
	EXPECT_EQ(FBFBindingCallbackResponse::Failed(), (FBFBindingCallbackResponse{false, "{}"}));
	// Equal addresses show that Failed hands out one shared object instead of building a new one
	// per call.
	EXPECT_EQ(&FBFBindingCallbackResponse::Failed(), &FBFBindingCallbackResponse::Failed());
	FBFBindingCallbackResponse Empty = FBFBindingCallbackResponse::SucceededEmpty();
	Empty.bSuccess = false;
	// An empty success therefore carries "{}" as well, so a caller has to read bSuccess to tell
	// the two apart.
	EXPECT_EQ(Empty, FBFBindingCallbackResponse::Failed()) << "they differ only in bSuccess";
}
