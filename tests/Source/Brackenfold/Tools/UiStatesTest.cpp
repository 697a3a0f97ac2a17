// The UI states and their bindings: what a state's UI mode does to the page, how states find
// the page's controllers by type name, and a state without a page.
#include "tests/Source/Brackenfold/Tools/StateMachineScene.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/BFMainScreenUI.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownGraphUpdate.h"
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"
#include "Source/Brackenfold/UI/Controllers/BFUserController.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "tests/Support/ControllerTestSupport.h"

// A workspace state that clears the page, and one that asks for a page of no class.
class UToolsTestClearingState : public UToolsTestWorkspaceState
{
	DECLARE_CLASS(UToolsTestClearingState, UToolsTestWorkspaceState)

public:
	// The mode asks for the page to be cleared and no class is named either, so this state reaches
	// a missing page by another path than the pageless one, which keeps the inherited mode.
	UToolsTestClearingState()
	{
		UIMode = EFSMUIMode::Clear;
		UIWidgetClass = nullptr;
	}
};

class UToolsTestPagelessState : public UToolsTestWorkspaceState
{
	DECLARE_CLASS(UToolsTestPagelessState, UToolsTestWorkspaceState)

public:
	UToolsTestPagelessState() { UIWidgetClass = nullptr; }
};

IMPLEMENT_CLASS(UToolsTestClearingState, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(UToolsTestPagelessState, "/Script/BrackenfoldTests")
{
}

namespace
{
// The user controller under another type name.
class FRenamedUserController : public FBFUserController
{
public:
	// The bind name goes to the base while the type name is kept here, so two controllers can
	// share a bind name and still differ in the lookup by type.
	FRenamedUserController(UBFBindingsControllerWrapper* InWrapper, std::string_view BindName, std::string InTypeName)
		: FBFUserController(InWrapper, BindName)
		, TypeName(std::move(InTypeName))
	{
	}

	// The lookup compares against this string, which lets a test try a spelling that no real
	// controller has.
	std::string GetTypeName() const override { return TypeName; }

private:
	std::string TypeName;
};

class UiStates : public StateMachineScene
{
protected:
	// The two frames let the starting state bring up its page, which the tests read from their
	// first line.
	UiStates() { Frame(2); }

	void Enter(UClass* StateClass)
	{
		Machine()->ChangeState(StateClass, nullptr);
		Frame();
		// The class has to match exactly; a derived state would not pass. A failure ends this
		// helper, not the test that called it.
		ASSERT_EQ(Current()->GetClass(), StateClass);
	}

	// Puts a controller at a chosen place in the page's list, as the place decides which of two
	// matching controllers is found. It needs a current main screen page, and At may be at most
	// the length of the list.
	UBFBindingsControllerWrapper* AddController(std::size_t At, const std::string& TypeName) const
	{
		UBFMainScreenUI* Page = Cast<UBFMainScreenUI>(Machine()->GetCurrentUI());
		auto* Wrapper = NewObject<UBFBindingsControllerWrapper>(Page);
		Wrapper->Controller = std::make_shared<FRenamedUserController>(Wrapper, "bfrenamed", TypeName);
		Page->Controllers.insert(Page->Controllers.begin() + static_cast<std::ptrdiff_t>(At), Wrapper);
		return Wrapper;
	}
};
}

TEST_F(UiStates, StatesOfOnePageClassKeepThePageObject)
{
	UBFTopLevelHTMLUI* Page = Machine()->GetCurrentUI();
	ASSERT_NE(Page, nullptr);
	EXPECT_TRUE(Page->IsA<UBFMainScreenUI>());
	EXPECT_EQ(Machine()->FullScreenUI->GetActiveUI(), Page);
	EXPECT_EQ(Browser->Loads, 1);
	Enter(UToolsTestOtherWorkspaceState::StaticClass());
	Enter(UToolsTestWorkspaceState::StaticClass());
	// The pointer is compared, not the class: a new page of the same class would lose whatever the
	// old one held.
	EXPECT_EQ(Machine()->GetCurrentUI(), Page);
	EXPECT_EQ(Browser->Loads, 1) << "no reload";
}

// The local hub stands for the page's controllers: its data events are its senders and the
// update queue's flush.
TEST_F(UiStates, TheStateShowingThePageBindsItsControllersDataEventsOnceEachTimeItIsReady)
{
	auto Localhub = PageController<FBFLocalhubController>("FBFLocalhubController");
	ASSERT_NE(Localhub, nullptr);
	// The type names of the typed messages the page pulls, in order.
	const auto Pull = [&Localhub] {
		// Flushing empties the hub's queue, so each pull holds just the messages sent since the
		// last one. Comparing the whole list therefore catches a message sent twice as well as one
		// that is missing.
		std::vector<std::string> TypeNames;
		const std::shared_ptr<FJsonObject> Pulled = BFJsonUtils::StringToObject(Localhub->FlushCommandQueue().Object);
		for (const std::shared_ptr<FJsonValue>& Command : Pulled->GetArrayField("Commands"))
		{
			TypeNames.push_back(Command->AsObject()->GetObjectField("Data")->GetStringField("__typename"));
		}
		return TypeNames;
	};
	// This pull also clears the message of the first binding, so that it does not turn up in the
	// checks below.
	EXPECT_EQ(Pull(), std::vector<std::string>{"visibilitySettingsUpdate"}) << "sent once the hub is bound";

	auto Update = std::make_shared<FBFLocalhubGravityTakeDownGraphUpdate>();
	Update->BuildingId = FGuid(1, 2, 3, 4);
	// The update goes to the shared queue, not to the hub; it reaches the hub when the frame
	// flushes that queue.
	FBFLocalhubUpdateQueue::Get().EnqueueGravityTakeDownGraphUpdate(Update);
	Frame();
	EXPECT_EQ(Pull(), std::vector<std::string>{"gravityTakeDownGraphUpdate"}) << "the update queue is flushed every frame";

	// Two round trips make leftover bindings add up. If leaving released nothing, the start and
	// the two returns would have bound each sender three times, and the broadcast below would send
	// three messages instead of one.
	for (int32 Visit = 0; Visit < 2; ++Visit)
	{
		Enter(UToolsTestOtherWorkspaceState::StaticClass());
		Enter(UToolsTestWorkspaceState::StaticClass());
		EXPECT_EQ(Pull(), std::vector<std::string>{"visibilitySettingsUpdate"}) << "bound again on entry";
	}
	Owner()->GetSelectionData()->OnSelectionSettingsChanged.Broadcast("test");
	EXPECT_EQ(Pull(), std::vector<std::string>{"selectionSettingsUpdate"}) << "each sender bound once";
}

TEST_F(UiStates, APageOfNoClassOrClearingLeavesNoPage)
{
	for (UClass* StateClass : {UToolsTestPagelessState::StaticClass(), UToolsTestClearingState::StaticClass()})
	{
		// Each pass starts from a state with a page, so both classes are seen taking one away and
		// not merely finding none.
		Enter(UToolsTestWorkspaceState::StaticClass());
		ASSERT_NE(Machine()->GetCurrentUI(), nullptr);
		Enter(StateClass);
		EXPECT_EQ(Machine()->GetCurrentUI(), nullptr) << StateClass->GetName();
		EXPECT_EQ(Machine()->FullScreenUI->GetActiveUI(), nullptr);
	}
	// Clearing again finds nothing to unbind.
	const int32 Unbinds = Browser->Unbinds;
	Enter(UToolsTestPagelessState::StaticClass());
	Enter(UToolsTestClearingState::StaticClass());
	EXPECT_EQ(Browser->Unbinds, Unbinds);
}

TEST_F(UiStates, ATypeNameMatchesIgnoringCaseAndTheEarlierControllerWins)
{
	UToolsTestWorkspaceState* Workspace = State<UToolsTestWorkspaceState>();
	const std::shared_ptr<UBFBindingsController> Real = Workspace->FindControllerByTypeName("FBFUserController");
	ASSERT_NE(Real, nullptr);
	EXPECT_EQ(Workspace->FindControllerByTypeName("fbfusercontroller"), Real);
	// The whole name has to match; a prefix is not enough.
	EXPECT_EQ(Workspace->FindControllerByTypeName("FBFUserControlle"), nullptr) << "a shorter name";

	// This one stands at the front of the list, so a lookup that accepted names merely beginning
	// with the wanted one would return it.
	UBFBindingsControllerWrapper* Longer = AddController(0, "FBFUserControllerX");
	EXPECT_EQ(Workspace->FindControllerByTypeName("FBFUserController"), Real);
	// Index 1 is behind the longer name and ahead of the real controller. The search runs from the
	// front and stops here, so the real one is now hidden although its spelling is the exact one.
	UBFBindingsControllerWrapper* Earlier = AddController(1, "fbfUSERcontroller");
	EXPECT_EQ(Workspace->FindControllerByTypeName("FBFUserController"), Earlier->Controller);
	// The longer name is found when asked for in full, which shows that it was passed over above
	// for its name and not for being absent.
	EXPECT_NE(Workspace->FindControllerByTypeName("FBFUserControllerX"), nullptr);
	(void)Longer;
}

TEST_F(UiStates, WithoutAPageTheActionsAreBoundAndTheControllersSkipped)
{
	Enter(UToolsTestPagelessState::StaticClass());
	UToolsTestPagelessState* Pageless = State<UToolsTestPagelessState>();
	EXPECT_EQ(Pageless->GetMainScreenUI(), nullptr);
	// The name is one that is found when a page is there, so the null comes from the missing page.
	EXPECT_EQ(Pageless->FindControllerByTypeName("FBFUserController"), nullptr);
	Action(BFInputActions::ZoomCameraOut, IE_Released);
	// One release gives exactly one zoom step, so the action is bound, and bound once, without a
	// page.
	EXPECT_EQ(Pageless->Zooms, std::vector<float>{1.0f});
}

TEST_F(UiStates, TheStateFindsWhatItWorksWithThroughItsController)
{
	UToolsTestWorkspaceState* Workspace = State<UToolsTestWorkspaceState>();
	EXPECT_EQ(Workspace->GetBFPlayerController(), Controller);
	EXPECT_EQ(Workspace->CachedPlayerController, Controller);
	EXPECT_EQ(Workspace->GetBFCameraPawn(), Pawn());
	EXPECT_EQ(Workspace->GetDataOwner(), Owner());
	EXPECT_EQ(Workspace->GetFocusManager(), Tools()->FocusManager);
	EXPECT_EQ(Workspace->GetProjectData(), Owner()->ProjectData);
	EXPECT_EQ(Workspace->GetChangeBroker(), Owner()->Broker);
	EXPECT_EQ(Workspace->GetTuneables(), Tuneables());

	// Input mode and mouse cursor have to change together: UI input shows the cursor and gameplay
	// input hides it. Both directions are run, so neither result can be left over from the start.
	Workspace->SetInputModeUI();
	EXPECT_EQ(Controller->GetInputMode(), EInputMode::UIOnly);
	EXPECT_TRUE(Controller->ShouldShowMouseCursor());
	Workspace->SetInputModeGameplay();
	EXPECT_EQ(Controller->GetInputMode(), EInputMode::GameOnly);
	EXPECT_FALSE(Controller->ShouldShowMouseCursor());
}
