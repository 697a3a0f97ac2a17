// The view selector, tool state, render settings, user and visibility settings controllers
// through the page: what reaches their delegates, what they answer, and what they refuse.
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFRenderSettingsActor.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Tools/BFPolyLineDrawTool.h"
#include "Source/Brackenfold/UI/Controllers/BFCameraSettingsController.h"
#include "Source/Brackenfold/UI/Controllers/BFToolStateController.h"
#include "Source/Brackenfold/UI/Controllers/BFUserController.h"
#include "Source/Brackenfold/UI/Controllers/BFVisibilitySettingsController.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "tests/Source/Brackenfold/Page/ControllerPageFixture.h"

#include <algorithm>
#include <optional>

// A render settings actor that keeps the times it is given.
class APageTimeRecordingActor : public ABFRenderSettingsActor
{
	DECLARE_CLASS(APageTimeRecordingActor, ABFRenderSettingsActor)

public:
	// Does not call the base class, so a spawned actor just records the pair and applies nothing
	// to the scene.
	void SetTime(const FDateTime& NewTime, float PreciseDayTime) override { Times.emplace_back(NewTime, PreciseDayTime); }

	// One entry for each call, in call order; a test clears it between cases so that a second,
	// unwanted call would show.
	std::vector<std::pair<FDateTime, float>> Times;
};

IMPLEMENT_CLASS(APageTimeRecordingActor, "/Script/BrackenfoldTests")
{
}

namespace
{
using PageSettings = FBFControllerPageFixture;
}

// Both numbers are cut to an integer and then to their low eight bits: 258 becomes 2 and 257
// becomes 1. A camera mode that is then neither 1 nor 2 falls back to 0, as 3 and -1 do. A display
// mode above 1 is dropped instead of replaced.
TEST_F(PageSettings, TheViewSelectorPassesPlanParallelOrPerspectiveAndOnlyKnownDisplayModes)
{
	auto* View = PageController<FBFCameraSettingsController>("bfviewselectorcontroller");
	std::vector<int32> CameraModes;
	std::vector<int32> DisplayModes;
	View->OnSetCameraMode.BindLambda([&](EBFCameraMode Mode) { CameraModes.push_back(static_cast<int32>(Mode)); });
	View->OnSetModelDisplayMode.BindLambda([&](EBFModelDisplayMode Mode) { DisplayModes.push_back(static_cast<int32>(Mode)); });
	const struct
	{
		const char* Data;
		int32 CameraMode;
		// Empty means the display delegate must not be called at all. The event still succeeds and
		// the camera mode still goes through.
		std::optional<int32> DisplayMode;
	} Cases[] = {
		{R"({"CameraMode":3,"ModelDisplayMode":1})", 0, 1},
		{R"({"CameraMode":257,"ModelDisplayMode":0})", 1, 0},
		{R"({"CameraMode":258,"ModelDisplayMode":257})", 2, 1},
		{R"({"CameraMode":2.9,"ModelDisplayMode":0.5})", 2, 0},
		{R"({"CameraMode":-1,"ModelDisplayMode":2})", 0, std::nullopt},
		{R"({"CameraMode":1,"ModelDisplayMode":255})", 1, std::nullopt},
		{"{}", 0, 0},
	};
	for (const auto& Case : Cases)
	{
		CameraModes.clear();
		DisplayModes.clear();
		EXPECT_EQ(Event("bfviewselectorcontroller", "Change_Camera_Settings", Case.Data), FBFBindingCallbackResponse::SucceededEmpty()) << Case.Data;
		// The braces build a vector of one element holding the mode; parentheses would build that
		// many zeros. One element also proves that the delegate ran once.
		EXPECT_EQ(CameraModes, std::vector<int32>{Case.CameraMode}) << Case.Data;
		EXPECT_EQ(DisplayModes, Case.DisplayMode ? std::vector<int32>{*Case.DisplayMode} : std::vector<int32>()) << Case.Data;
	}
	EXPECT_EQ(Event("bfviewselectorcontroller", "change_view", "{}"), FBFBindingCallbackResponse::Failed());

	// Has to run before the two getters are bound below, since it shows that the controller gives
	// no partial or default answer without them.
	EXPECT_EQ(GetAll("bfviewselectorcontroller"), FBFBindingCallbackResponse::Failed()) << "getters unbound";
	View->OnGetCameraMode.BindLambda([] { return EBFCameraMode::Parallel; });
	View->OnGetModelDisplayMode.BindLambda([] { return EBFModelDisplayMode::Realistic; });
	EXPECT_EQ(GetAll("bfviewselectorcontroller").Object, R"({"ModelDisplayMode":1,"CameraMode":2})");

	// The events above may have left updates pending, so the test measures the increase. One comes
	// from the camera broadcast and one from the style manager, each debounced and not sent at
	// once.
	const int32 Pending = View->GetPendingDebouncedUpdates();
	Owner()->OnCameraModeChanged.Broadcast("test", EBFCameraMode::Plan);
	Owner()->StyleManager->SetModelDisplayMode(EBFModelDisplayMode::Realistic);
	EXPECT_EQ(View->GetPendingDebouncedUpdates(), Pending + 2);
}

TEST_F(PageSettings, TheToolStateNamesTheActiveToolAndTakesCursorsZeroToFourteen)
{
	// Checked before ActiveTool is set below: with no tool the request fails and does not answer
	// an empty object.
	EXPECT_EQ(Event("bftoolstatecontroller", "get_current_tool"), FBFBindingCallbackResponse::Failed()) << "no active tool";
	auto* Tool = NewObject<UBFPolyLineDrawTool>(Controller()->ToolsManager);
	Controller()->ToolsManager->ActiveTool = Tool;
	const struct
	{
		// An empty type leaves the AssemblyType key out of the answer. A set one is written as the
		// enumerator's name with its first letter lowered, and that includes Count.
		std::optional<EBFAssemblyType> Type;
		const char* Answer;
	} Tools[] = {
		{std::nullopt, R"({"Type":"BFPolyLineDrawTool"})"},
		{EBFAssemblyType::WallAssembly, R"({"Type":"BFPolyLineDrawTool","AssemblyType":"wallAssembly"})"},
		{EBFAssemblyType::DeckAssembly, R"({"Type":"BFPolyLineDrawTool","AssemblyType":"deckAssembly"})"},
		{EBFAssemblyType::Count, R"({"Type":"BFPolyLineDrawTool","AssemblyType":"count"})"},
		{static_cast<EBFAssemblyType>(9), R"({"Type":"BFPolyLineDrawTool","AssemblyType":"frameAssembly"})"},
	};
	for (const auto& Case : Tools)
	{
		Tool->AssemblyType = Case.Type;
		EXPECT_EQ(Event("bftoolstatecontroller", "get_current_tool").Object, Case.Answer);
	}

	auto* State = PageController<FBFToolStateController>("bftoolstatecontroller");
	// The cursor number is valid, so the missing delegate alone makes this fail. It must stay
	// ahead of the BindLambda call.
	EXPECT_EQ(Event("bftoolstatecontroller", "set_current_cursor", R"({"CursorId":1})"), FBFBindingCallbackResponse::Failed()) << "unbound";
	std::vector<int32> Cursors;
	State->OnSetCurrentCursor.BindLambda([&Cursors](EMouseCursor::Type Cursor) { Cursors.push_back(Cursor); });
	// 15 and -1 lie just outside the range. A missing key is refused and not read as cursor 0, and
	// the text "3" is not taken for a number.
	for (const char* Refused : {R"({"CursorId":15})", R"({"CursorId":-1})", "{}", R"({"CursorId":"3"})", "not an object"})
	{
		EXPECT_EQ(Event("bftoolstatecontroller", "set_current_cursor", Refused), FBFBindingCallbackResponse::Failed()) << Refused;
	}
	for (const char* Taken : {R"({"CursorId":0})", R"({"CursorId":14})"})
	{
		EXPECT_EQ(Event("bftoolstatecontroller", "set_current_cursor", Taken), FBFBindingCallbackResponse::SucceededEmpty()) << Taken;
	}
	// Holds the two bounds and nothing else, so none of the refused events reached the delegate.
	EXPECT_EQ(Cursors, (std::vector<int32>{0, 14}));
}

TEST_F(PageSettings, TheTimeOfDayReachesEveryRenderSettingsActorWhileItFitsTheCalendar)
{
	// Two actors, so that an implementation which stops at the first one it finds would fail.
	auto* First = World()->SpawnActor<APageTimeRecordingActor>();
	auto* Second = World()->SpawnActor<APageTimeRecordingActor>();
	const struct
	{
		// UnixTime counts seconds from 1 January 1970, so 86400 is one day later. The next bounds
		// are the first second of year 1 and the last second of year 9999; one second beyond
		// either is refused. 1e300 fits no 64-bit integer, and converting it without a range check
		// is undefined in C++.
		const char* Data;
		// Empty means that the event must fail and that neither actor may be called.
		std::optional<FDateTime> Time;
		float DayTime;
	} Cases[] = {
		{R"({"UnixTime":86400,"PreciseDayTime":0.25})", FDateTime(1970, 1, 2), 0.25f},
		{"{}", FDateTime(1970, 1, 1), 0.0f},
		{R"({"UnixTime":-62135596800})", FDateTime(1, 1, 1), 0.0f},
		{R"({"UnixTime":253402300799})", FDateTime(9999, 12, 31, 23, 59, 59), 0.0f},
		{R"({"UnixTime":253402300800})", std::nullopt, 0.0f},
		{R"({"UnixTime":-62135596801})", std::nullopt, 0.0f},
		{R"({"UnixTime":1e300})", std::nullopt, 0.0f},
	};
	for (const auto& Case : Cases)
	{
		First->Times.clear();
		Second->Times.clear();
		EXPECT_EQ(Event("bfrendersettingscontroller", "set_render_settings", Case.Data),
			Case.Time ? FBFBindingCallbackResponse::SucceededEmpty() : FBFBindingCallbackResponse::Failed())
			<< Case.Data;
		// For an accepted time each actor must hold exactly one entry, which also rules out a
		// double call.
		const std::vector<std::pair<FDateTime, float>> Expected =
			Case.Time ? std::vector<std::pair<FDateTime, float>>{{*Case.Time, Case.DayTime}} : std::vector<std::pair<FDateTime, float>>();
		EXPECT_EQ(First->Times, Expected) << Case.Data;
		EXPECT_EQ(Second->Times, Expected) << Case.Data;
	}
}

TEST_F(PageSettings, DarkModeNeedsItsKey)
{
	// Dark mode is switched on first, so that a refused event which read the missing key as false
	// would show by switching it off.
	EXPECT_EQ(Event("bfrendersettingscontroller", "set_dark_mode", R"({"is_dark_mode":true})"), FBFBindingCallbackResponse::SucceededEmpty());
	EXPECT_TRUE(Owner()->StyleManager->IsDarkMode());
	for (const char* Refused : {"{}", "not an object"})
	{
		EXPECT_EQ(Event("bfrendersettingscontroller", "set_dark_mode", Refused), FBFBindingCallbackResponse::Failed()) << Refused;
		EXPECT_TRUE(Owner()->StyleManager->IsDarkMode()) << Refused;
	}
	EXPECT_EQ(Event("bfrendersettingscontroller", "set_time", "{}"), FBFBindingCallbackResponse::Failed());
}

TEST_F(PageSettings, TheUserIsBroadcastWithMissingFieldsEmpty)
{
	// The three fields are joined with bars, so a user with no fields is heard as "||" and a field
	// in the wrong place would show too.
	std::vector<std::string> Heard;
	PageController<FBFUserController>("bfusercontroller")->OnUserSet.AddLambda([&Heard](const std::string& Id, const std::string& Name, const std::string& Email) {
		Heard.push_back(Id + "|" + Name + "|" + Email);
	});
	EXPECT_EQ(Event("bfusercontroller", "set_user", "{}"), FBFBindingCallbackResponse::SucceededEmpty());
	// The upper-case event name is accepted like the lower-case one: event names are matched
	// without regard to letter case.
	EXPECT_EQ(Event("bfusercontroller", "SET_USER", R"({"UserId":"u1","Name":"Ada","Email":"ada@example.com"})"), FBFBindingCallbackResponse::SucceededEmpty());
	EXPECT_EQ(Heard, (std::vector<std::string>{"||", "u1|Ada|ada@example.com"}));
	EXPECT_EQ(Event("bfusercontroller", "sign_out", "{}"), FBFBindingCallbackResponse::Failed());
}

TEST_F(PageSettings, GridAndOverlaySettingsStartFromTheirDefaults)
{
	auto* Visibility = PageController<FBFVisibilitySettingsController>("bfvisibilitysettingscontroller");
	std::vector<FBFGridSnapSettings> Grids;
	std::vector<FBFOverlaySettings> Overlays;
	// With nothing bound this event still succeeds, unlike the cursor event. It leaves no entry in
	// Grids, which is why two and not three are expected below.
	EXPECT_EQ(Event("bfvisibilitysettingscontroller", "update_grid_settings", "{}"), FBFBindingCallbackResponse::SucceededEmpty()) << "unbound";
	Visibility->OnUpdateGridSettings.BindLambda([&Grids](const FBFGridSnapSettings& Settings) { Grids.push_back(Settings); });
	Visibility->OnUpdateOverlaySettings.BindLambda([&Overlays](const FBFOverlaySettings& Settings) { Overlays.push_back(Settings); });
	EXPECT_EQ(Event("bfvisibilitysettingscontroller", "update_grid_settings", "{}"), FBFBindingCallbackResponse::SucceededEmpty());
	// Names one field only; the major interval of this second entry must still be the default 10.
	EXPECT_EQ(Event("bfvisibilitysettingscontroller", "update_grid_settings", R"({"GridExtent":20})"), FBFBindingCallbackResponse::SucceededEmpty());
	ASSERT_EQ(Grids.size(), 2u);
	EXPECT_FLOAT_EQ(Grids[0].GridLineSpacing, 304.8f);
	EXPECT_EQ(Grids[0].GridExtent, 50);
	EXPECT_EQ(Grids[0].GridMajorInterval, 10);
	EXPECT_EQ(Grids[1].GridExtent, 20);
	EXPECT_EQ(Grids[1].GridMajorInterval, 10);

	// Turns off one flag of three. The other two have to stay true, which shows that a missing
	// flag means its default and not false.
	EXPECT_EQ(Event("bfvisibilitysettingscontroller", "update_overlay_settings", R"({"bGuidesVisible":false})"), FBFBindingCallbackResponse::SucceededEmpty());
	ASSERT_EQ(Overlays.size(), 1u);
	EXPECT_TRUE(Overlays[0].bOverlaysVisible);
	EXPECT_FALSE(Overlays[0].bGuidesVisible);
	EXPECT_TRUE(Overlays[0].bDimensionsVisible);

	EXPECT_EQ(GetAll("bfvisibilitysettingscontroller"), FBFBindingCallbackResponse::Failed()) << "getter unbound";
	FBFVisibilitySettings Settings;
	// 7 differs from the default extent of 50, so an answer made from a fresh default record would
	// not match.
	Settings.GridSettings.GridExtent = 7;
	// Settings is captured by value, so the getter keeps the record as it is at this point.
	Visibility->OnGetVisibilitySettings.BindLambda([Settings] { return Settings; });
	EXPECT_EQ(GetAll("bfvisibilitysettingscontroller").Object, BFJsonUtils::ToJsonString(Settings));
	EXPECT_EQ(Event("bfvisibilitysettingscontroller", "update_layers", "{}"), FBFBindingCallbackResponse::Failed());
}

TEST_F(PageSettings, DataSourcesAreTheChoicesEveryNamedObjectOffers)
{
	std::string KeyPlanRecord;
	// Takes the "Key Plan" property of a level in its written form, because the request has to
	// carry a whole property record and not just a name.
	for (const FBFPropertyRecord& Record : Small.Levels[0]->GetPropertyRecords())
	{
		if (Record.DisplayName == "Key Plan")
		{
			KeyPlanRecord = BFJsonUtils::ObjectToString(Record.ToJson());
		}
	}
	ASSERT_FALSE(KeyPlanRecord.empty());
	// The first level of a second building in the same project, whose choices differ from those of
	// the first building.
	UBFLevelData* Elsewhere = Project()->CreateBuildingData(Project())->GetLevels()[0];
	// Sends one request for the given objects and returns the friendly names offered. Two GUIDs A
	// and B become {"Guid":"A"},{"Guid":"B"}, and the property record is spliced in as raw JSON,
	// so it must not be quoted.
	const auto Choices = [&](const std::vector<std::string>& Guids) {
		std::string Sources;
		for (const std::string& Guid : Guids)
		{
			Sources += std::string(Sources.empty() ? "" : ",") + "{\"Guid\":\"" + Guid + "\"}";
		}
		const FBFBindingCallbackResponse Answer =
			Event("bfdatasourcecontroller", "get_data_sources", "{\"DataSourceSources\":[" + Sources + "],\"Property\":" + KeyPlanRecord + "}");
		std::shared_ptr<FJsonObject> Json;
		EXPECT_TRUE(Answer.bSuccess && FJsonSerializer::Deserialize(Answer.Object, Json)) << Answer.Object;
		std::vector<std::string> Names;
		// If the answer did not parse, the loop runs over an empty array, so the failure is
		// reported above and nothing is read through a null pointer.
		for (const std::shared_ptr<FJsonValue>& Choice : Json != nullptr ? Json->GetArrayField("DataSourceSet") : FJsonValueArrayType())
		{
			Names.push_back(Choice->AsObject()->GetStringField("FriendlyName"));
		}
		return Names;
	};
	const std::string SmallPlan = Small.KeyPlan->GetFriendlyName();
	const auto Has = [](const std::vector<std::string>& Names, const std::string& Name) { return std::find(Names.begin(), Names.end(), Name) != Names.end(); };

	const std::vector<std::string> One = Choices({GuidOf(Small.Levels[0])});
	EXPECT_TRUE(Has(One, SmallPlan));
	EXPECT_EQ(Choices({GuidOf(Small.Levels[0]), GuidOf(Small.Levels[2]), "00000000000000000000000000000000"}), One) << "same building, same choices";
	// Levels from two buildings: a choice has to be open to both to be offered, so the first
	// building's key plan drops out and the list gets shorter.
	const std::vector<std::string> Shared = Choices({GuidOf(Small.Levels[0]), GuidOf(Elsewhere)});
	EXPECT_FALSE(Has(Shared, SmallPlan)) << "the other building has not this key plan";
	EXPECT_LT(Shared.size(), One.size());
	// An object that cannot be found gives a successful answer with no choices; Choices itself
	// checks the success.
	EXPECT_TRUE(Choices({"not a guid"}).empty());
	EXPECT_EQ(Event("bfdatasourcecontroller", "get_sources", "{}"), FBFBindingCallbackResponse::Failed());
}
