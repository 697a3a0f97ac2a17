// The callbacks the HTML controllers bind weakly to selection events, the deferred properties
// refresh, the controllers' unbinding and the top-level UI's page binding.
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/UI/BFTopLevelHTMLUI.h"
#include "Source/Brackenfold/UI/Controllers/BFPropertiesController.h"
#include "Source/Brackenfold/UI/Controllers/BFRadialMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFSelectionController.h"
#include "Source/Brackenfold/UI/Controllers/BFTitlebarController.h"
#include "Source/Brackenfold/UI/Controllers/BFToolStateController.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/UI/Controllers/BFVisibilitySettingsController.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct FRecordedPage : IBFControllerUpdates, IBFWatchedObjectBinding, IBFPageBinding
{
	int32 Updates = 0;
	int32 DebouncedUpdates = 0;
	std::vector<std::vector<FBFSelectionKey>> Rebinds;
	std::vector<std::pair<UObject*, std::string>> Bound;

	void SendUpdate(UBFBindingsController&) override { ++Updates; }
	void QueueDebouncedUpdate(UBFBindingsController&) override { ++DebouncedUpdates; }
	void RebindWatchedObjects(UBFBindingsController&, const std::vector<FBFSelectionKey>& Keys) override { Rebinds.push_back(Keys); }
	void BindObject(UObject* Object, const std::string& Name, bool bPermanent) override
	{
		EXPECT_TRUE(bPermanent);
		Bound.emplace_back(Object, Name);
	}
};

class UiCallbacksTest : public FBFModelTestFixture
{
protected:
	template <typename ControllerType>
	ControllerType* MakeController()
	{
		ControllerType* Controller = NewObject<ControllerType>(World());
		Controller->SelectionData = Selection();
		Controller->ToolsManager = Owner()->GetToolsManager();
		Controller->Updates = Page;
		Controller->WatchedObjects = Page;
		Controller->BindDataEvents();
		return Controller;
	}

	UBFSelectionData* Selection() const { return Owner()->GetToolsManager()->SelectionData; }

	FBFSelectionKey KeyOf(UBFBaseDataObject* Object) const
	{
		FBFSelectionKey Key;
		Key.MainObject = Object;
		return Key;
	}

	std::shared_ptr<FRecordedPage> Page = std::make_shared<FRecordedPage>();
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
	EXPECT_TRUE(Properties->IsRefreshPending());
	EXPECT_EQ(Page->DebouncedUpdates, 0);

	Tick();
	Tick();
	EXPECT_FALSE(Properties->IsRefreshPending());
	EXPECT_EQ(Page->DebouncedUpdates, 1);
	ASSERT_EQ(Page->Rebinds.size(), 1u);
	EXPECT_EQ(Page->Rebinds[0], std::vector<FBFSelectionKey>{KeyOf(Second)});

	// An empty change list asks for nothing.
	Properties->HandleRefreshRequest({});
	EXPECT_FALSE(Properties->IsRefreshPending());
}

TEST_F(UiCallbacksTest, TheSelectionControllerSendsAnUpdatePerChange)
{
	MakeController<FBFSelectionController>();
	Selection()->AddSelectedDriverObject(KeyOf(MakeRegistered<UBFNodeData>(Project())), /*bWithExtendedKeys=*/false);
	EXPECT_EQ(Page->Updates, 1);
	EXPECT_EQ(Page->DebouncedUpdates, 0);
}

TEST_F(UiCallbacksTest, ADestroyedControllersCallbacksDoNothing)
{
	FBFSelectionController* Selector = MakeController<FBFSelectionController>();
	FBFPropertiesController* Properties = MakeController<FBFPropertiesController>();
	const FTimerDelegate Refresh = FTimerDelegate::CreateUObject(Properties, &FBFPropertiesController::RefreshProperties);
	Selection()->AddSelectedDriverObject(KeyOf(MakeRegistered<UBFNodeData>(Project())), /*bWithExtendedKeys=*/false);
	ASSERT_TRUE(Properties->IsRefreshPending());
	const int32 UpdatesBefore = Page->Updates;

	Selector->MarkAsGarbage();
	Properties->MarkAsGarbage();
	Selection()->AddSelectedDriverObject(KeyOf(MakeRegistered<UBFNodeData>(Project())), /*bWithExtendedKeys=*/false);
	Tick();
	Tick();
	EXPECT_EQ(Page->Updates, UpdatesBefore);
	EXPECT_EQ(Page->DebouncedUpdates, 0);
	EXPECT_TRUE(Page->Rebinds.empty());
	EXPECT_FALSE(Refresh.ExecuteIfBound()) << "reports that it did not run";
}

TEST_F(UiCallbacksTest, UnbindingLeavesNoHandler)
{
	FBFPropertiesController* Properties = MakeController<FBFPropertiesController>();
	FBFSelectionController* Selector = MakeController<FBFSelectionController>();
	Properties->UnbindDataEvents();
	Selector->UnbindDataEvents();
	ASSERT_EQ(Page->Rebinds.size(), 1u) << "the properties controller watches nothing any more";
	EXPECT_TRUE(Page->Rebinds[0].empty());
	Selection()->AddSelectedDriverObject(KeyOf(MakeRegistered<UBFNodeData>(Project())), /*bWithExtendedKeys=*/false);
	EXPECT_FALSE(Properties->IsRefreshPending());
	EXPECT_EQ(Page->Updates, 0);

	int32 Calls = 0;
	FBFTitlebarController* Titlebar = NewObject<FBFTitlebarController>(World());
	FBFVisibilitySettingsController* Visibility = NewObject<FBFVisibilitySettingsController>(World());
	FBFRadialMenuController* Radial = NewObject<FBFRadialMenuController>(World());
	for (TDelegate<void()>& Callback : Titlebar->PageCallbacks)
	{
		Callback.BindLambda([&Calls] { ++Calls; });
	}
	Visibility->PageCallbacks[1].BindLambda([&Calls] { ++Calls; });
	Radial->MenuCallbacks.resize(4);
	Radial->MenuCallbacks[2].BindLambda([&Calls] { ++Calls; });
	Titlebar->UnbindDataEvents();
	Visibility->UnbindDataEvents();
	Radial->UnbindDataEvents();
	for (const TDelegate<void()>& Callback : Titlebar->PageCallbacks)
	{
		EXPECT_FALSE(Callback.ExecuteIfBound());
	}
	EXPECT_FALSE(Visibility->PageCallbacks[1].ExecuteIfBound());
	EXPECT_TRUE(Radial->MenuCallbacks.empty());
	EXPECT_EQ(Radial->MenuCallbacks.capacity(), 0u);
	EXPECT_EQ(Calls, 0);

	Titlebar->Updates = Page;
	Titlebar->HandleDataEvent();
	EXPECT_EQ(Page->Updates, 1);
}

TEST_F(UiCallbacksTest, BindIntoPageBindsTheMarkedObjectThenTheQueue)
{
	UBFTopLevelHTMLUI* Ui = NewObject<UBFTopLevelHTMLUI>(World());
	UBFTopLevelHTMLUI* Queued = NewObject<UBFTopLevelHTMLUI>(World());
	UBFTopLevelHTMLUI* Gone = NewObject<UBFTopLevelHTMLUI>(World());
	Ui->Page = Page;
	Ui->bMarkedForBinding = true;
	Ui->BindingName = "brackenfold";
	Ui->BindingQueue = {{Queued, "properties"}, {Gone, "gone"}};
	Gone->MarkAsGarbage();

	Ui->BindIntoPage();
	ASSERT_EQ(Page->Bound.size(), 2u);
	EXPECT_EQ(Page->Bound[0], (std::pair<UObject*, std::string>{Ui, "brackenfold"}));
	EXPECT_EQ(Page->Bound[1], (std::pair<UObject*, std::string>{Queued, "properties"}));
	EXPECT_FALSE(Ui->bMarkedForBinding);
	EXPECT_TRUE(Ui->BindingQueue.empty());

	Ui->BindIntoPage();
	EXPECT_EQ(Page->Bound.size(), 2u);
}

TEST_F(UiCallbacksTest, TheToolStateControllerSendsAnUpdateWhenTheActiveToolChanges)
{
	FBFToolStateController* ToolState = MakeController<FBFToolStateController>();
	UBFToolsManagerComponent* Tools = Owner()->GetToolsManager();
	UBFTool* Tool = NewObject<UBFTool>(Tools);
	Tools->SetActiveTool(Tool);
	EXPECT_EQ(Page->Updates, 1);
	Tools->SetActiveTool(Tool);
	EXPECT_EQ(Page->Updates, 1) << "the same tool again changes nothing";
	EXPECT_EQ(Page->DebouncedUpdates, 0) << "the update is immediate";

	ToolState->UnbindDataEvents();
	Tools->SetActiveTool(nullptr);
	EXPECT_EQ(Page->Updates, 1);

	FBFToolStateController* Gone = MakeController<FBFToolStateController>();
	Gone->MarkAsGarbage();
	Tools->SetActiveTool(Tool);
	EXPECT_EQ(Page->Updates, 1) << "a destroyed controller's callback does nothing";
}
