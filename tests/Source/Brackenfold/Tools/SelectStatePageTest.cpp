// The select state's tool entry and page events: every tool shortcut behind its focus guard, the
// demo camera behind Caps Lock, the wall and frame shortcuts asking the page for a default
// assembly, the page's start of an assembly tool from the select state or over a running one, the
// status texts of a child's tool in the status bar, and the page bindings made once however often
// the state becomes current.
#include "tests/Source/Brackenfold/Tools/SelectStatePageAnswers.h"
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include "Platform/Framework/Slate/SlateApplication.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMBuildingSpineDrawingState.h"
#include "Source/Brackenfold/FSMStates/BFFSMCrossSectionState.h"
#include "Source/Brackenfold/FSMStates/BFFSMDemoCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMGuideToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMJoinToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMeasureToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMirrorState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMoveState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPerimeterMassDrawingState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPointEditState.h"
#include "Source/Brackenfold/FSMStates/BFFSMRadialMenuState.h"
#include "Source/Brackenfold/FSMStates/BFFSMRotateState.h"
#include "Source/Brackenfold/FSMStates/BFFSMScaleState.h"
#include "Source/Brackenfold/FSMStates/BFFSMSplitToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMWallCorridorDrawingState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMFrameStampToolState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/BFFSMDeckPartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMFramePartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMWallPartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMDeckPolylineDrawingState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMFramePolylineDrawingState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMWallPolylineDrawingState.h"
#include "Source/Brackenfold/FSMStates/FSM.h"
#include "Source/Brackenfold/UI/Controllers/BFContextMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFFocusedContainerController.h"
#include "Source/Brackenfold/UI/Controllers/BFStatusBarController.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace
{
// Plays both the user and the page against one select state. Tests start a tool with Action or
// Answer, compare what the machine holds through Stack, and unwind with ReturnToSelect before the
// next case.
class SelectStatePage : public FSelectStateScene
{
protected:
	// What the scene's set-up reported is not this test's.
	explicit SelectStatePage(std::string_view Flags = {}) : FSelectStateScene(Flags) { Reports.Take(); }

	FBFLocalhubController& Localhub() const { return *Select()->FindController<FBFLocalhubController>("FBFLocalhubController"); }

	// The page's answer, then the frame in which the machine applies the start.
	bool Answer(std::string_view Tool, std::string_view Assembly)
	{
		// This flag is the local hub's answer to the message, not a sign that a state was entered,
		// so the tests judge a start by the stack.
		const bool bAnswered = BFTestPage::AnswerAssemblyStart(Localhub(), Tool, Assembly);
		Frame();
		return bAnswered;
	}

	// Each current child hands back to its parent until the select state is current.
	void ReturnToSelect()
	{
		// Eight rounds are the limit, so a state that does not hand back fails the assertion below
		// instead of looping for good.
		for (int32 Step = 0; Step < 8 && Current() != Select(); ++Step)
		{
			// A transition already waiting gets its frame first; calling the return again would
			// ask the same state to leave twice.
			if (!Machine()->HasPendingTransition())
			{
				Current()->ReturnFromChildState(nullptr);
			}
			Frame();
		}
		// A failed ASSERT leaves only this helper, not the test that called it, so later checks
		// there still run.
		ASSERT_EQ(Current(), Select());
	}

	// The classes of the suspended parents, outermost first, then the current state's.
	std::vector<const UClass*> Stack() const
	{
		// Comparing the whole stack also catches a state left suspended underneath, which
		// Current() alone would hide: select, move and wall partition give three entries even
		// though only the last is current.
		std::vector<const UClass*> Classes;
		for (const UFSMState* State : Machine()->GetSuspendedStates())
		{
			Classes.push_back(State->GetClass());
		}
		Classes.push_back(Current()->GetClass());
		return Classes;
	}

	// The shortcut is guarded by a level at the tip of the focus, so the caller must have one
	// focused.
	void EnterDeckPolyline()
	{
		Action(BFInputActions::DeckPolylineToolShortcut);
		ASSERT_TRUE(Current()->IsA<UBFFSMDeckPolylineDrawingState>());
	}
};

class SelectStatePageWithDemoHelpers : public SelectStatePage
{
protected:
	SelectStatePageWithDemoHelpers() : SelectStatePage("-enablefeatures=DemoHelpers") {}
};

// Takes the queued commands out as it reads them, so a call whose result is dropped clears the
// queue. A command may carry several texts; each field becomes one entry such as toolTipText=Hint.
std::vector<std::string> StatusTexts(FBFStatusBarController& StatusBar)
{
	const nlohmann::json Queue = nlohmann::json::parse(StatusBar.FlushCommandQueue().Object);
	std::vector<std::string> Texts;
	for (const nlohmann::json& Command : Queue["Commands"])
	{
		// EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
		// value.
		EXPECT_EQ(Command["Signature"], "set_tooltip");
		for (const auto& [Key, Value] : Command["Data"].items())
		{
			Texts.push_back(Key + "=" + Value.get<std::string>());
		}
	}
	return Texts;
}
}

TEST_F(SelectStatePage, EachToolShortcutEntersItsStateOnlyBehindItsFocusGuard)
{
	enum ETip
	{
		Level,
		Option,
		Building,
	};
	const UClass* const LevelOnly = UBFLevelData::StaticClass();
	const UClass* const OptionOnly = UBFTopLevelDesignOptionData::StaticClass();
	// Guard is the class the focus tip must have for the shortcut to work; null lets it work under
	// each of the three tips.
	const struct
	{
		FName Action;
		const UClass* State;
		const UClass* Guard;
	} Rows[] = {
		{BFInputActions::MoveToolShortcut, UBFFSMMoveState::StaticClass(), nullptr},
		{BFInputActions::RotateToolShortcut, UBFFSMRotateState::StaticClass(), nullptr},
		{BFInputActions::ScaleToolShortcut, UBFFSMScaleState::StaticClass(), nullptr},
		{BFInputActions::MirrorToolShortcut, UBFFSMMirrorState::StaticClass(), nullptr},
		{BFInputActions::BuildingSpineDrawingToolShortcut, UBFFSMBuildingSpineDrawingState::StaticClass(), OptionOnly},
		{BFInputActions::BuildingPerimeterMassDrawingToolShortcut, UBFFSMPerimeterMassDrawingState::StaticClass(), OptionOnly},
		{BFInputActions::PointEditToolShortcut, UBFFSMPointEditState::StaticClass(), nullptr},
		{BFInputActions::SplitToolShortcut, UBFFSMSplitToolState::StaticClass(), nullptr},
		{BFInputActions::JoinToolShortcut, UBFFSMJoinToolState::StaticClass(), nullptr},
		{BFInputActions::DeckPartitionToolShortcut, UBFFSMDeckPartitionState::StaticClass(), LevelOnly},
		{BFInputActions::DeckPolylineToolShortcut, UBFFSMDeckPolylineDrawingState::StaticClass(), LevelOnly},
		{BFInputActions::CrossSectionToolShortcut, UBFFSMCrossSectionState::StaticClass(), nullptr},
		{BFInputActions::MeasureToolShortcut, UBFFSMMeasureToolState::StaticClass(), nullptr},
		{BFInputActions::GuideToolShortcut, UBFFSMGuideToolState::StaticClass(), nullptr},
		{BFInputActions::ShowRadialMenu, UBFFSMRadialMenuState::StaticClass(), nullptr},
	};
	for (const ETip Tip : {Level, Option, Building})
	{
		// The Building tip is a placement in the focus chain. No row names that class as its
		// guard, so the four guarded shortcuts are all refused there.
		const UClass* TipClass = Tip == Level ? LevelOnly : Tip == Option ? OptionOnly : UBFBuildingPlacementData::StaticClass();
		for (const auto& Row : Rows)
		{
			// Focused anew for each row, so no row depends on what the tool before it did to the
			// focus.
			Tip == Level ? FocusLevel() : Tip == Option ? FocusOption() : FocusPlacement();
			// A state that returns at once from its entry has left its trace on the stack's
			// request; what matters is the state the shortcut asked for.
			const bool bGuardHolds = Row.Guard == nullptr || Row.Guard == TipClass;
			Action(Row.Action);
			const UClass* Entered = Current()->GetClass();
			// For example, the deck polyline row has the level class as its guard: with an option
			// focused bGuardHolds is false, and the select state must still be current.
			EXPECT_EQ(Entered, bGuardHolds ? Row.State : UBFFSMWorkspaceSelectState::StaticClass())
				<< Row.Action.ToString() << " with a " << TipClass->GetName() << " focused";
			ReturnToSelect();
		}
	}
	// One check covers 15 rows under 3 tips, 45 tries: neither a refused shortcut nor an entered
	// tool may report anything.
	EXPECT_EQ(Reports.Take(), std::vector<std::string>{});
}

TEST_F(SelectStatePageWithDemoHelpers, TheDemoCameraStartsOnReleaseOnlyWithCapsLockOn)
{
	FSlateApplication::Get().SetModifierKeys({/*bCapsLocked=*/false});
	Action(BFInputActions::ToggleDemoCameraMode, IE_Released);
	EXPECT_EQ(Current(), Select());

	FSlateApplication::Get().SetModifierKeys({/*bCapsLocked=*/true});
	Action(BFInputActions::ToggleDemoCameraMode, IE_Pressed);
	EXPECT_EQ(Current(), Select()) << "the press does nothing";
	Action(BFInputActions::ToggleDemoCameraMode, IE_Released);
	EXPECT_TRUE(Current()->IsA<UBFFSMDemoCameraState>());
	// The modifier keys belong to the application object, which outlives this test. The checks
	// above are EXPECTs, so this reset is reached even when one of them fails.
	FSlateApplication::Get().SetModifierKeys({});
}

TEST_F(SelectStatePage, TheWallAndFrameShortcutsAskThePageForItsDefaultAssemblyWhileALevelIsFocused)
{
	std::vector<std::pair<EBFAssemblyTool, EBFAssemblyType>> Heard;
	// A request shows up in two places, this event and the message queued for the page, and both
	// are compared below.
	Tools()->OnRequestStartDefaultAssemblyTool.AddLambda([&](EBFAssemblyTool Tool, EBFAssemblyType Type) { Heard.emplace_back(Tool, Type); });
	BFTestPage::TakeAssemblyRequests(Localhub());
	const struct
	{
		FName Action;
		EBFAssemblyTool Tool;
		EBFAssemblyType Type;
		BFTestPage::FAssemblyRequest Sent;
	} Cases[] = {
		{BFInputActions::WallCorridorDrawingToolShortcut, EBFAssemblyTool::Corridor, EBFAssemblyType::WallAssembly, {"corridor", "wallAssembly"}},
		{BFInputActions::WallPartitionToolShortcut, EBFAssemblyTool::Rayline, EBFAssemblyType::WallAssembly, {"rayline", "wallAssembly"}},
		{BFInputActions::WallPolyLineDrawToolShortcut, EBFAssemblyTool::Polyline, EBFAssemblyType::WallAssembly, {"polyline", "wallAssembly"}},
		{BFInputActions::FramePartitionDrawToolShortcut, EBFAssemblyTool::Rayline, EBFAssemblyType::FrameAssembly, {"rayline", "frameAssembly"}},
		{BFInputActions::FramePolyLineDrawToolShortcut, EBFAssemblyTool::Polyline, EBFAssemblyType::FrameAssembly, {"polyline", "frameAssembly"}},
	};
	for (const auto& Case : Cases)
	{
		Heard.clear();
		FocusLevel();
		Action(Case.Action);
		EXPECT_EQ(Heard, (std::vector<std::pair<EBFAssemblyTool, EBFAssemblyType>>{{Case.Tool, Case.Type}})) << Case.Action.ToString();
		EXPECT_EQ(BFTestPage::TakeAssemblyRequests(Localhub()), std::vector<BFTestPage::FAssemblyRequest>{Case.Sent}) << Case.Action.ToString();
		EXPECT_EQ(Current(), Select()) << "only the page's answer starts a tool";

		// Heard is not cleared here: it still holds the level's request, so a size of 1 means the
		// option and the placement added none. The page's queue is not read, but a stray request
		// left in it would fail the next case's comparison.
		FocusOption();
		Action(Case.Action);
		FocusPlacement();
		Action(Case.Action);
		EXPECT_TRUE(Heard.size() == 1u) << Case.Action.ToString() << " asks nothing without a level focused";
	}
}

TEST_F(SelectStatePage, ThePagesStartEntersTheStateItsToolAndAssemblySelectWithACopyOfTheAssembly)
{
	const struct
	{
		const char* Tool;
		std::string_view Assembly;
		const UClass* State; // null: none
	} Cases[] = {
		{"stamp", BFTestPage::FrameAssembly, UBFFSMFrameStampToolState::StaticClass()},
		{"polyline", BFTestPage::FrameAssembly, UBFFSMFramePolylineDrawingState::StaticClass()},
		{"polyline", BFTestPage::DeckAssembly, UBFFSMFramePolylineDrawingState::StaticClass()},
		{"polyline", BFTestPage::WallAssembly, UBFFSMWallPolylineDrawingState::StaticClass()},
		{"rayline", BFTestPage::FrameAssembly, UUBFFSMFramePartitionState::StaticClass()},
		{"rayline", BFTestPage::WallAssembly, UUBFFSMWallPartitionState::StaticClass()},
		{"corridor", BFTestPage::WallAssembly, UBFFSMWallCorridorDrawingState::StaticClass()},
		{"corridor", BFTestPage::FrameAssembly, nullptr},
		{"stamp", BFTestPage::WallAssembly, nullptr},
		{"stamp", BFTestPage::DeckAssembly, nullptr},
		{"rayline", BFTestPage::DeckAssembly, nullptr},
		{"corridor", BFTestPage::DeckAssembly, nullptr},
	};
	for (const auto& Case : Cases)
	{
		const std::string Name = std::string(Case.Tool) + " " + std::string(Case.Assembly);
		// Each start finds a creation state running: it is aborted and left either way. Leaving it
		// makes the select state current inside the page's call, which rebinds the very local hub
		// event that is running; that call still finishes on the binding it started with.
		EnterDeckPolyline();
		Answer(Case.Tool, Case.Assembly);
		if (Case.State == nullptr)
		{
			// Even when no state matches, the deck polyline state has to be gone, leaving the
			// select state alone.
			EXPECT_EQ(Stack(), std::vector<const UClass*>{UBFFSMWorkspaceSelectState::StaticClass()}) << Name;
			continue;
		}
		// Two entries, not three: the new state takes the place of the deck polyline state instead
		// of nesting on it.
		EXPECT_EQ(Stack(), (std::vector<const UClass*>{UBFFSMWorkspaceSelectState::StaticClass(), Case.State})) << Name;
		const auto* Data = Cast<UBFFSMAssemblyToolStateUserData>(Current()->UserData.Get());
		ASSERT_NE(Data, nullptr) << Name;
		FGuid Expected;
		// The assembly text has 7 characters up to and including the opening quote of the id's
		// value, then 32 hex digits; another field placed before the id would break this slice.
		ASSERT_TRUE(FGuid::Parse(Case.Assembly.substr(7, 32), Expected));
		EXPECT_EQ(Data->Assembly.AssemblyId, Expected) << Name;
		ReturnToSelect();
	}
	// Some assemblies are reported as neither wall nor frame; nothing else is.
	for (const std::string& Report : Reports.Take())
	{
		EXPECT_NE(Report.find("No Bueno"), std::string::npos) << Report;
	}
}

TEST_F(SelectStatePage, AStartOverATransformNestsUnderItAndWithoutALevelEntersNothing)
{
	UBFPolyLineData* Line = AddLine({{0.0, 0.0}, {500.0, 0.0}});
	Select({ObjectKey(Line)});
	Action(BFInputActions::MoveToolShortcut);
	ASSERT_TRUE(Current()->IsA<UBFFSMMoveState>());
	Answer("rayline", BFTestPage::WallAssembly);
	// A transform is suspended, not aborted as a creation state would be, so the wall partition
	// becomes a third entry above it.
	EXPECT_EQ(Stack(), (std::vector<const UClass*>{UBFFSMWorkspaceSelectState::StaticClass(), UBFFSMMoveState::StaticClass(),
		UUBFFSMWallPartitionState::StaticClass()}));
	Current()->ReturnFromChildState(nullptr);
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMMoveState>()) << "the new state returns to the transform";
	ReturnToSelect();

	// Without a level the running creation state is still aborted and left.
	EnterDeckPolyline();
	// The focus leaves the level only now, because the deck polyline shortcut needs one to enter.
	// The start goes by the focus it finds when it arrives.
	FocusPlacement();
	Answer("rayline", BFTestPage::WallAssembly);
	EXPECT_EQ(Stack(), std::vector<const UClass*>{UBFFSMWorkspaceSelectState::StaticClass()});
}

TEST_F(SelectStatePage, AStartWhileTheRadialMenuIsOpenReportsClosesItAndStartsFromTheSelectState)
{
	Action(BFInputActions::ShowRadialMenu);
	ASSERT_TRUE(Current()->IsA<UBFFSMRadialMenuState>());
	Answer("polyline", BFTestPage::WallAssembly);
	// The menu closes before the start, so the wall polyline state sits directly on the select
	// state with no menu between them.
	EXPECT_EQ(Stack(), (std::vector<const UClass*>{UBFFSMWorkspaceSelectState::StaticClass(), UBFFSMWallPolylineDrawingState::StaticClass()}));
	const std::vector<std::string> Taken = Reports.Take();
	// An ASSERT, because Taken[0] is read next. The count can be exact since the fixture's
	// constructor already took the reports of the set-up.
	ASSERT_EQ(Taken.size(), 1u) << ::testing::PrintToString(Taken);
	// The report is matched as text, the number inside it included, so a change to either the
	// wording or that number fails here.
	EXPECT_NE(Taken[0].find("(BFFSMWorkspaceSelectState @Line 472) :Unexpected Code Entry"), std::string::npos) << Taken[0];
}

TEST_F(SelectStatePage, AChildsToolShowsItsStatusTextsAndThePageEventsStayWithTheSelectState)
{
	FBFStatusBarController& StatusBar = *Select()->FindController<FBFStatusBarController>("FBFStatusBarController");
	StatusTexts(StatusBar);
	Action(BFInputActions::MeasureToolShortcut);
	ASSERT_TRUE(Current()->IsA<UBFFSMMeasureToolState>());
	const std::vector<std::string> Texts = StatusTexts(StatusBar);
	EXPECT_NE(std::find_if(Texts.begin(), Texts.end(), [](const std::string& Text) { return Text.starts_with("leftStatusText=TOOL: "); }), Texts.end())
		<< ::testing::PrintToString(Texts);

	// While the child runs the context menu keeps only its delete and the local hub its starts.
	auto Menu = Select()->FindController<FBFContextMenuController>("FBFContextMenuController");
	EXPECT_FALSE(Menu->OnFocusLevel.IsBound());
	EXPECT_TRUE(Menu->OnDeleteObject.IsBound());
	EXPECT_FALSE(Select()->FindController<FBFFocusedContainerController>("FBFFocusedContainerController")->OnGetFocusManager.IsBound());
	// Starts stay bound under a child, which is what lets the page start an assembly tool over a
	// running one.
	EXPECT_TRUE(Localhub().OnAssemblyToolStartRequested.IsBound());
	EXPECT_TRUE(Localhub().OnStartRaylineWallAssemblyTool.IsBound());
	ReturnToSelect();
	EXPECT_TRUE(Menu->OnFocusLevel.IsBound());
}

TEST_F(SelectStatePage, AfterThreeActivationsEachPageEventRunsItsHandlerOnce)
{
	// Each round leaves the select state and makes it current again. A binding added on activation
	// without removing the earlier one would pile up and run its handler several times below.
	for (int32 Visit = 0; Visit < 3; ++Visit)
	{
		Action(BFInputActions::MeasureToolShortcut);
		ASSERT_TRUE(Current()->IsA<UBFFSMMeasureToolState>());
		ReturnToSelect();
	}
	auto Focus = Select()->FindController<FBFFocusedContainerController>("FBFFocusedContainerController");
	// Compared as a difference, since the visits may have left updates pending. A second
	// subscription would raise it by 2.
	const int32 Before = Focus->GetPendingDebouncedUpdates();
	FocusOption();
	EXPECT_EQ(Focus->GetPendingDebouncedUpdates(), Before + 1) << "one focus subscription";

	FBFStatusBarController& StatusBar = *Select()->FindController<FBFStatusBarController>("FBFStatusBarController");
	// Clears what the three visits wrote, so the hint must be the only text left.
	StatusTexts(StatusBar);
	// ExecuteIfBound does nothing when no handler is bound, so a lost binding shows up as an empty
	// list in the check below.
	Tools()->ToolTipTextDelegate.Delegate.ExecuteIfBound(FText::FromString("Hint"));
	EXPECT_EQ(StatusTexts(StatusBar), std::vector<std::string>{"toolTipText=Hint"});

	// FocusOption above moved the tip away from the level, and an assembly start enters nothing
	// without one.
	FocusLevel();
	Answer("rayline", BFTestPage::FrameAssembly);
	EXPECT_EQ(Stack(), (std::vector<const UClass*>{UBFFSMWorkspaceSelectState::StaticClass(), UUBFFSMFramePartitionState::StaticClass()}));
}
