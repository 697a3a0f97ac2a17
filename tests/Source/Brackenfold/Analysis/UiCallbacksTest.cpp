// The callbacks the HTML controllers bind weakly to selection events, the deferred properties
// refresh and the controllers' unbinding.
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFPropertiesController.h"
#include "Source/Brackenfold/UI/Controllers/BFRadialMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFSelectionController.h"
#include "Source/Brackenfold/UI/Controllers/BFTitlebarController.h"
#include "Source/Brackenfold/UI/Controllers/BFToolStateController.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/UI/Controllers/BFVisibilitySettingsController.h"
#include "tests/Support/ControllerTestSupport.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Wires controllers to the world's real selection and tools data, with one recorded page in
// common, so a test can see which keys were asked to be watched.
class UiCallbacksTest : public FBFModelTestFixture
{
protected:
	// A controller behind its own wrapper in the world, subscribed to its data events.
	template <typename ControllerType>
	ControllerType* MakeController(bool bBindDataEvents = true)
	{
		ControllerType* Controller = MakeWrappedController<ControllerType>(World(), Page);
		if (bBindDataEvents)
		{
			Controller->BindDataEvents();
		}
		return Controller;
	}

	UBFSelectionData* Selection() const { return Owner()->GetToolsManager()->SelectionData; }

	// Only the main object is set, so two keys made for the same object match, which the removal
	// and the rebind check rely on.
	FBFSelectionKey KeyOf(UBFBaseDataObject* Object) const
	{
		FBFSelectionKey Key;
		Key.MainObject = Object;
		return Key;
	}

	std::shared_ptr<FBFRecordedWatch> Page = std::make_shared<FBFRecordedWatch>();
};
}

TEST_F(UiCallbacksTest, SelectionChangesWithinAFrameCauseOneRefresh)
{
	FBFPropertiesController* Properties = MakeController<FBFPropertiesController>();
	UBFNodeData* First = MakeRegistered<UBFNodeData>(Project());
	UBFNodeData* Second = MakeRegistered<UBFNodeData>(Project());
	Selection()->AddSelectedDriverObject(KeyOf(First), /*bWithExtendedKeys=*/false);
	Selection()->AddSelectedDriverObject(KeyOf(Second), /*bWithExtendedKeys=*/false);
	Selection()->RemoveSelectedObject(KeyOf(First));
	// Three changes leave just one pending mark. No debounced update is counted until the frame
	// ends.
	EXPECT_TRUE(Properties->IsRefreshPending());
	EXPECT_EQ(Properties->GetPendingDebouncedUpdates(), 0);

	// The first tick turns the mark into one debounced update and one rebind to what is selected
	// by then, which is the second node alone. The second tick turns that update into a queued
	// command.
	Tick();
	EXPECT_FALSE(Properties->IsRefreshPending());
	EXPECT_EQ(Properties->GetPendingDebouncedUpdates(), 1);
	ASSERT_EQ(Page->Rebinds.size(), 1u);
	EXPECT_EQ(Page->Rebinds[0], std::vector<FBFSelectionKey>{KeyOf(Second)});
	Tick();
	EXPECT_EQ(Properties->NumQueuedCommands(), 1u) << "the idle user gets the debounced update";

	// An empty change list asks for nothing.
	Properties->HandleSelectionStateChanged({});
	EXPECT_FALSE(Properties->IsRefreshPending());
}

// Unlike the properties controller, this one queues its command within the selection call itself,
// with no tick and no debounce.
TEST_F(UiCallbacksTest, TheSelectionControllerSendsAnUpdatePerChange)
{
	FBFSelectionController* Selector = MakeController<FBFSelectionController>();
	Selection()->AddSelectedDriverObject(KeyOf(MakeRegistered<UBFNodeData>(Project())), /*bWithExtendedKeys=*/false);
	EXPECT_EQ(Selector->NumQueuedCommands(), 1u);
	EXPECT_EQ(Selector->GetPendingDebouncedUpdates(), 0);
}

TEST_F(UiCallbacksTest, ADestroyedControllersCallbacksDoNothing)
{
	FBFSelectionController* Selector = MakeController<FBFSelectionController>();
	FBFPropertiesController* Properties = MakeController<FBFPropertiesController>();
	Selection()->AddSelectedDriverObject(KeyOf(MakeRegistered<UBFNodeData>(Project())), /*bWithExtendedKeys=*/false);
	ASSERT_TRUE(Properties->IsRefreshPending());
	// The selection above has already queued a command at once, so the check below compares with
	// this count and not with zero.
	const std::size_t UpdatesBefore = Selector->NumQueuedCommands();

	// The controllers live on with their wrappers until a collection; the wrappers are gone now.
	Selector->GetWrapper()->MarkAsGarbage();
	Properties->GetWrapper()->MarkAsGarbage();
	Selection()->AddSelectedDriverObject(KeyOf(MakeRegistered<UBFNodeData>(Project())), /*bWithExtendedKeys=*/false);
	// Two ticks are what a live properties controller needs to get from a pending refresh to a
	// queued command. Here the refresh that was pending before its wrapper went is dropped as
	// well, so there is no debounced update and no rebind.
	Tick();
	Tick();
	EXPECT_EQ(Selector->NumQueuedCommands(), UpdatesBefore);
	EXPECT_EQ(Properties->GetPendingDebouncedUpdates(), 0);
	EXPECT_TRUE(Page->Rebinds.empty());
}

TEST_F(UiCallbacksTest, UnbindingLeavesNoHandler)
{
	FBFPropertiesController* Properties = MakeController<FBFPropertiesController>();
	FBFSelectionController* Selector = MakeController<FBFSelectionController>();
	Properties->UnbindDataEvents();
	Selector->UnbindDataEvents();
	// Unbinding itself makes this one rebind, with an empty list of keys.
	ASSERT_EQ(Page->Rebinds.size(), 1u) << "the properties controller watches nothing any more";
	EXPECT_TRUE(Page->Rebinds[0].empty());
	Selection()->AddSelectedDriverObject(KeyOf(MakeRegistered<UBFNodeData>(Project())), /*bWithExtendedKeys=*/false);
	EXPECT_FALSE(Properties->IsRefreshPending());
	EXPECT_EQ(Selector->NumQueuedCommands(), 0u);

	int32 Calls = 0;
	// These three controllers never bind their data events, so the unbinding below is tested on
	// the callbacks alone.
	FBFTitlebarController* Titlebar = MakeController<FBFTitlebarController>(/*bBindDataEvents=*/false);
	FBFVisibilitySettingsController* Visibility = MakeController<FBFVisibilitySettingsController>(/*bBindDataEvents=*/false);
	FBFRadialMenuController* Radial = MakeController<FBFRadialMenuController>(/*bBindDataEvents=*/false);
	const std::vector<TDelegate<void()>*> StateCallbacks{&Titlebar->OnNewProject, &Titlebar->OnUndo, &Titlebar->OnResetAutoScalability};
	// Every handler that has to be dropped raises the same counter, so a single check of zero at
	// the end covers them all.
	for (TDelegate<void()>* Callback : StateCallbacks)
	{
		Callback->BindLambda([&Calls] { ++Calls; });
	}
	// This slot and the radial menu's shown slot get empty handlers, because only whether they are
	// still bound is checked.
	Titlebar->OnWindowCloseRequested.BindLambda([] {});
	Visibility->OnUpdateGridSettings.BindLambda([&Calls](const FBFGridSnapSettings&) { ++Calls; });
	Radial->OnRotate.BindLambda([&Calls] { ++Calls; });
	Radial->OnRadialMenuShown.BindLambda([] {});
	Titlebar->UnbindDataEvents();
	Visibility->UnbindDataEvents();
	Radial->UnbindDataEvents();
	for (const TDelegate<void()>* Callback : StateCallbacks)
	{
		// ExecuteIfBound returns false when nothing is bound, so the call is both the check and an
		// attempt to run the handler.
		EXPECT_FALSE(Callback->ExecuteIfBound());
	}
	EXPECT_TRUE(Titlebar->OnWindowCloseRequested.IsBound()) << "the main screen's window delegates stay";
	EXPECT_FALSE(Visibility->OnUpdateGridSettings.ExecuteIfBound(FBFGridSnapSettings()));
	EXPECT_FALSE(Radial->OnRotate.ExecuteIfBound());
	EXPECT_TRUE(Radial->OnRadialMenuShown.IsBound()) << "the main screen's shown and hidden slots stay";
	EXPECT_EQ(Calls, 0);

	// Unbinding removes subscriptions but doesn't disable the controller: a direct call still
	// queues its command.
	Titlebar->HandleDataEvent();
	EXPECT_EQ(Titlebar->NumQueuedCommands(), 1u);
}

TEST_F(UiCallbacksTest, TheToolStateControllerSendsAnUpdateWhenTheActiveToolChanges)
{
	FBFToolStateController* ToolState = MakeController<FBFToolStateController>();
	UBFToolsManagerComponent* Tools = Owner()->GetToolsManager();
	UBFTool* Tool = NewObject<UBFTool>(Tools);
	Tools->SetActiveTool(Tool);
	EXPECT_EQ(ToolState->NumQueuedCommands(), 1u);
	Tools->SetActiveTool(Tool);
	EXPECT_EQ(ToolState->NumQueuedCommands(), 1u) << "the same tool again changes nothing";
	EXPECT_EQ(ToolState->GetPendingDebouncedUpdates(), 0) << "the update is immediate";

	ToolState->UnbindDataEvents();
	// This is a real change of tool, so an unchanged count shows that the handler is gone. It also
	// leaves no tool active, so setting the tool again further down is a change too and not a
	// repeat that would be ignored anyway.
	Tools->SetActiveTool(nullptr);
	EXPECT_EQ(ToolState->NumQueuedCommands(), 1u);

	FBFToolStateController* Gone = MakeController<FBFToolStateController>();
	Gone->GetWrapper()->MarkAsGarbage();
	Tools->SetActiveTool(Tool);
	EXPECT_EQ(Gone->NumQueuedCommands(), 0u) << "a controller whose wrapper is gone does nothing";
}
