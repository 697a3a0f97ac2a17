// The radial menu, status bar and overlay controllers: the menu's choices execute their tool
// slots and always succeed, the menu's commands reach the page in order, the status texts go one
// key a command, and the overlay manager's bursts become one "overlay_update" (at once for a
// focus request, which also gives the page the keyboard).
#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFOverlayController.h"
#include "Source/Brackenfold/UI/Controllers/BFRadialMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFStatusBarController.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Platform/Core/String/Text.h"
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"

namespace
{
// The controller pointers are not owned here: they stay good while the screen's wrappers keep
// their controllers. The casts are unchecked, so each wrapper must hold exactly the controller
// type its line names.
class PageDecorations : public FBFPageTestFixture
{
protected:
	PageDecorations()
	{
		Screen = ShowMainScreen();
		Radial = static_cast<FBFRadialMenuController*>(Screen->RadialMenuController->Controller.get());
		StatusBar = static_cast<FBFStatusBarController*>(Screen->StatusBarController->Controller.get());
		Overlay = static_cast<FBFOverlayController*>(Screen->OverlayController->Controller.get());
	}

	// The second argument is text that does not parse as a JSON object, so the successes expected
	// below also show that these events do not depend on their data. The name goes in unescaped
	// and must hold no quote or backslash.
	FBFBindingCallbackResponse RadialEvent(const std::string& Name) const
	{
		return Page->Request("bfradialmenucontroller", "RequestReceiveEvent", "[\"" + Name + "\",\"not an object\"]");
	}

	std::string Pull(const char* BindName) const { return Page->Request(BindName, "RequestFlushCommandQueue", "[]").Object; }

	UBFMainScreenUI* Screen = nullptr;
	FBFRadialMenuController* Radial = nullptr;
	FBFStatusBarController* StatusBar = nullptr;
	FBFOverlayController* Overlay = nullptr;
};

using FSlot = TDelegate<void()> FBFRadialMenuController::*;

// Every slot the menu's choices execute, by the event that executes it.
const struct
{
	const char* Event;
	// A pointer to the member, not to one controller's slot, so the table can be constant and each
	// test applies it to its own controller with ->*.
	FSlot Slot;
} MenuSlots[] = {
	{"hide_radial", &FBFRadialMenuController::OnHideRadial},
	{"draw_spine", &FBFRadialMenuController::OnDrawSpine},
	{"draw_perimeter", &FBFRadialMenuController::OnDrawPerimeter},
	{"point_edit", &FBFRadialMenuController::OnPointEdit},
	{"draw_corridor", &FBFRadialMenuController::OnDrawCorridor},
	{"translate", &FBFRadialMenuController::OnTranslate},
	{"duplicate", &FBFRadialMenuController::OnDuplicate},
	{"rotate", &FBFRadialMenuController::OnRotate},
	{"scale", &FBFRadialMenuController::OnScale},
	{"mirror", &FBFRadialMenuController::OnMirror},
	{"measure", &FBFRadialMenuController::OnMeasure},
	{"guide", &FBFRadialMenuController::OnGuide},
	{"isolate", &FBFRadialMenuController::OnIsolate},
	{"weld_cut", &FBFRadialMenuController::OnWeldCut},
	{"join", &FBFRadialMenuController::OnJoin},
	{"split", &FBFRadialMenuController::OnSplit},
	{"draw_deck_partition", &FBFRadialMenuController::OnDrawDeckPartition},
	{"draw_deck_polyline", &FBFRadialMenuController::OnDrawDeckPolyline},
};
}

// The whole table is bound before anything is sent, so an event that also executed a neighbour's
// slot would add a second name and fail the comparison.
TEST_F(PageDecorations, EachMenuChoiceExecutesItsOwnSlotAndEveryEventSucceeds)
{
	std::vector<std::string> Heard;
	for (const auto& Entry : MenuSlots)
	{
		(Radial->*Entry.Slot).BindLambda([&Heard, Name = Entry.Event] { Heard.emplace_back(Name); });
	}
	for (const auto& Entry : MenuSlots)
	{
		Heard.clear();
		EXPECT_EQ(RadialEvent(Entry.Event), FBFBindingCallbackResponse::SucceededEmpty()) << Entry.Event;
		EXPECT_EQ(Heard, std::vector<std::string>{Entry.Event});
	}
	Heard.clear();
	// Event names match whatever their case. The list is not cleared between these two, so it
	// fixes their order as well.
	EXPECT_EQ(RadialEvent("HIDE_Radial"), FBFBindingCallbackResponse::SucceededEmpty());
	EXPECT_EQ(RadialEvent("Draw_Deck_Polyline"), FBFBindingCallbackResponse::SucceededEmpty());
	EXPECT_EQ(Heard, (std::vector<std::string>{"hide_radial", "draw_deck_polyline"}));

	Heard.clear();
	// An unknown name is answered as a success and leaves neither a call nor a report, so the
	// answer alone does not tell the page whether a slot ran.
	EXPECT_EQ(RadialEvent("no_such_tool"), FBFBindingCallbackResponse::SucceededEmpty());
	EXPECT_TRUE(Heard.empty());
	EXPECT_TRUE(TakeReports().empty());
	EXPECT_EQ(Page->Request("bfradialmenucontroller", "RequestGetAll", R"([""])"), FBFBindingCallbackResponse::Failed());
}

TEST_F(PageDecorations, DrawPartitionIsReportedAndExecutesNothing)
{
	int32 Calls = 0;
	for (const auto& Entry : MenuSlots)
	{
		(Radial->*Entry.Slot).BindLambda([&Calls] { ++Calls; });
	}
	EXPECT_EQ(RadialEvent("draw_partition"), FBFBindingCallbackResponse::SucceededEmpty());
	EXPECT_EQ(Calls, 0);
	EXPECT_EQ(TakeReports(), std::vector<std::string>{"Failed Assertion (BFRadialMenuController @Line 63) :Unexpected Code Entry"});
}

TEST_F(PageDecorations, ShowAndHideReachThePageInOrderEachAsItsOwnCommand)
{
	Radial->SendShowRadial(FVector2D(640.5, 360.0));
	Radial->SendHideRadial();
	Radial->SendShowRadial(FVector2D(10.0, -2.0));
	EXPECT_EQ(Pull("bfradialmenucontroller"),
		R"({"Commands":[{"Signature":"show_radial","Data":{"X":640.5,"Y":360}},{"Signature":"hide_radial","Data":{}},)"
		R"({"Signature":"show_radial","Data":{"X":10,"Y":-2}}]})");
	// The queue was already pulled above, yet the tick still notifies the page, once for the three
	// commands together.
	Tick();
	EXPECT_EQ(Page->Scripts.size(), 1u) << "one notification for the tick";
}

TEST_F(PageDecorations, UnbindingKeepsTheMainScreensShownAndHiddenSlots)
{
	Radial->OnRotate.BindLambda([] {});
	Radial->UnbindDataEvents();
	EXPECT_FALSE(Radial->OnRotate.IsBound());
	Radial->OnRadialMenuShown.ExecuteIfBound();
	Radial->OnRadialMenuHidden.ExecuteIfBound();
	// Showing the screen may have logged other entries, so just the last two are compared. The
	// range needs at least two entries in the log.
	EXPECT_EQ(std::vector<std::string>(Page->Log.end() - 2, Page->Log.end()), (std::vector<std::string>{"radial shown", "radial hidden"}));
}

// The three setters share one signature and are told apart by the key alone. An empty text is
// still sent, as an empty string under its key.
TEST_F(PageDecorations, EachStatusTextIsOneCommandWithOneKey)
{
	StatusBar->SendLeftStatusText(FText::FromString("Pick a point"));
	StatusBar->SendTooltip(FText::FromString("Length: 3 m"));
	StatusBar->SendRightStatusText(FText::FromString(""));
	EXPECT_EQ(Pull("bfstatusbarcontroller"),
		R"({"Commands":[{"Signature":"set_tooltip","Data":{"leftStatusText":"Pick a point"}},)"
		R"({"Signature":"set_tooltip","Data":{"toolTipText":"Length: 3 m"}},{"Signature":"set_tooltip","Data":{"rightStatusText":""}}]})");
	for (const char* Request : {"RequestGetAll", "RequestAdd", "RequestRemove"})
	{
		EXPECT_EQ(Page->Request("bfstatusbarcontroller", Request, R"(["x"])"), FBFBindingCallbackResponse::Failed()) << Request;
		EXPECT_EQ(Page->Request("bfoverlaycontroller", Request, R"(["x"])"), FBFBindingCallbackResponse::Failed()) << Request;
	}
}

namespace
{
class PageOverlays : public PageDecorations
{
protected:
	PageOverlays()
	{
		Owner()->CreateDefaultProject();
		// Null when the project has no design option, so the tests assert it before they add a
		// measure.
		Option = Project()->DesignOptions.empty() ? nullptr : Project()->DesignOptions.front().Get();
		// A fixed projection takes the place of a camera: a world point's X and Y are its screen
		// coordinates in a 1000 by 1000 viewport, and each point counts as projected.
		Overlays().SetScreenProjection([](const FVector& World, FVector2D& OutScreen, FVector2D& OutViewport) {
			OutScreen = FVector2D(World.X, World.Y);
			OutViewport = FVector2D(1000.0, 1000.0);
			return true;
		});
		Screen->BindControllerDataEvents();
		// Updates, commands and scripts left by the set-up are cleared in the order they travel:
		// from the manager, through a tick, out of the queue. Each test then begins with nothing
		// waiting.
		Overlays().TakePendingUpdates();
		Tick();
		Pull("bfoverlaycontroller");
		Page->Scripts.clear();
	}

	// The console variable outlives the test, so it is put back for the tests that follow, even
	// when an assertion ends this one early.
	~PageOverlays() override { CVarPerformanceFloatiesActive->Set("1"); }

	static FBFOverlayManager& Overlays() { return BFInitializedSingleton<FBFOverlayManager>::Get(); }

	UBFPolyLineData* AddMeasure(const FVector2D& A, const FVector2D& B)
	{
		UBFPolyLineData* Measure = MakePolyline(Option, UBFLengthMeasurePolylineRole::StaticClass(), 2);
		Measure->GetNodes()[0]->SetNodeCoords(A);
		Measure->GetNodes()[1]->SetNodeCoords(B);
		return Measure;
	}

	// The "updateType" texts of the pulled commands, one list a command.
	std::vector<std::vector<std::string>> PulledUpdateTypes()
	{
		std::vector<std::vector<std::string>> Types;
		const std::shared_ptr<FJsonObject> Answer = BFJsonUtils::StringToObject(Pull("bfoverlaycontroller"));
		const FJsonValueArrayType* Commands = nullptr;
		if (Answer == nullptr || !Answer->TryGetArrayField("Commands", Commands))
		{
			ADD_FAILURE() << "no command list";
			return Types;
		}
		for (const std::shared_ptr<FJsonValue>& Command : *Commands)
		{
			EXPECT_EQ(Command->AsObject()->GetStringField("Signature"), "overlay_update");
			// The reference is good until the next emplace_back, which may move the lists, so it
			// must not be kept beyond this pass.
			std::vector<std::string>& Of = Types.emplace_back();
			const FJsonValueArrayType* Updates = nullptr;
			EXPECT_TRUE(Command->AsObject()->GetObjectField("Data")->TryGetArrayField("updates", Updates));
			// A command without an "updates" array has already failed the check above and goes
			// through an empty list here, so the remaining commands are still read.
			for (const std::shared_ptr<FJsonValue>& Update : Updates != nullptr ? *Updates : FJsonValueArrayType())
			{
				Of.push_back(Update->AsObject()->GetStringField("updateType"));
				EXPECT_NE(Update->AsObject()->GetObjectField("update"), nullptr);
			}
		}
		return Types;
	}

	UBFTopLevelDesignOptionData* Option = nullptr;
};
}

TEST_F(PageOverlays, ABurstOfUpdatesBecomesOneCommandAtTheNextPump)
{
	ASSERT_NE(Option, nullptr);
	UBFPolyLineData* First = AddMeasure({100, 100}, {400, 500});
	UBFPolyLineData* Second = AddMeasure({0, 0}, {0, 300});
	ASSERT_TRUE(Overlays().UpdateOnscreenOverlay(First));
	ASSERT_TRUE(Overlays().UpdateOnscreenOverlay(Second));
	EXPECT_TRUE(Overlay->IsOverlayUpdatePending());
	EXPECT_EQ(Overlay->NumQueuedCommands(), 0u) << "assembled later, not inside the notification";
	Tick();
	EXPECT_FALSE(Overlay->IsOverlayUpdatePending());
	// The nesting matters: {{"add", "add"}} is one command with two updates, while {{"add"},
	// {"add"}} would be two commands.
	EXPECT_EQ(PulledUpdateTypes(), (std::vector<std::vector<std::string>>{{"add", "add"}}));

	// The measure has been sent before, so the same call now yields "update" where the first gave
	// "add".
	ASSERT_TRUE(Overlays().UpdateOnscreenOverlay(First));
	Tick();
	EXPECT_EQ(PulledUpdateTypes(), (std::vector<std::vector<std::string>>{{"update"}}));
	EXPECT_TRUE(std::find(Page->Log.begin(), Page->Log.end(), "focus") == Page->Log.end());
}

TEST_F(PageOverlays, AFocusRequestIsSentAndPulledAtOnceAndFocusesThePage)
{
	ASSERT_NE(Option, nullptr);
	UBFPolyLineData* Measure = AddMeasure({100, 100}, {400, 500});
	ASSERT_TRUE(Overlays().UpdateOnscreenOverlay(Measure));
	Tick();
	// Gets the measure's "add" out of the way, so that what is caught below comes from the focus
	// request alone.
	PulledUpdateTypes();
	Page->Scripts.clear();
	Page->Log.clear();

	ASSERT_TRUE(Overlays().RequestUiFocus(Measure));
	EXPECT_EQ(Page->Scripts,
		std::vector<std::string>{"if(window.ue && window.ue.bfoverlaycontroller.flushcommandqueue) {window.ue.bfoverlaycontroller.flushcommandqueue()}"});
	EXPECT_EQ(Page->Log, std::vector<std::string>{"focus"});
	EXPECT_EQ(PulledUpdateTypes(), (std::vector<std::vector<std::string>>{{"focus"}}));
	Tick();
	Tick();
	EXPECT_EQ(Page->Scripts.size(), 1u) << "no second notification";
}

TEST_F(PageOverlays, WithFloatiesOffNothingIsSentAndNothingPilesUp)
{
	ASSERT_NE(Option, nullptr);
	CVarPerformanceFloatiesActive->Set("0");
	UBFPolyLineData* Measure = AddMeasure({100, 100}, {400, 500});
	ASSERT_TRUE(Overlays().UpdateOnscreenOverlay(Measure));
	ASSERT_TRUE(Overlays().RequestUiFocus(Measure));
	Tick();
	Tick();
	EXPECT_EQ(Overlay->NumQueuedCommands(), 0u);
	EXPECT_TRUE(Page->Scripts.empty());
	// Taking from the manager also empties it, so this asks whether updates were still held there:
	// zero means they were dropped, not kept for the time the floaties are switched on again.
	EXPECT_EQ(Overlays().TakePendingUpdates().Num(), 0);
	EXPECT_FALSE(Overlay->IsOverlayUpdatePending());
}
