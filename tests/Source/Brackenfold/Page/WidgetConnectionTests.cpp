// The main screen's connections between its controllers and the browser widget: the title bar's
// window slots, the radial menu's shown and hidden slots and the overlay's focus request reach the
// widget's operations, are cleared when the screen is replaced, and lapse with the widget.
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFOverlayController.h"
#include "Source/Brackenfold/UI/Controllers/BFRadialMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFTitlebarController.h"
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"

namespace
{
class PageWidgetConnections : public FBFPageTestFixture
{
protected:
	struct FSlots
	{
		FBFTitlebarController* Titlebar = nullptr;
		FBFRadialMenuController* Radial = nullptr;
		FBFOverlayController* Overlay = nullptr;
		// The wrappers keep the controllers alive while the test holds them.
		std::vector<std::shared_ptr<UBFBindingsController>> Held;
	};

	static FSlots SlotsOf(const UBFMainScreenUI& Screen)
	{
		FSlots Slots;
		Slots.Titlebar = static_cast<FBFTitlebarController*>(Screen.TitleBarController->Controller.get());
		Slots.Radial = static_cast<FBFRadialMenuController*>(Screen.RadialMenuController->Controller.get());
		Slots.Overlay = static_cast<FBFOverlayController*>(Screen.OverlayController->Controller.get());
		Slots.Held = {Screen.TitleBarController->Controller, Screen.RadialMenuController->Controller, Screen.OverlayController->Controller};
		return Slots;
	}

	// Executes every connected slot; answers what the widget logged.
	std::vector<std::string> ExecuteAll(const FSlots& Slots) const
	{
		Page->Log.clear();
		Slots.Titlebar->OnSetDragArea.ExecuteIfBound(10, FIntRect(0, 0, 1200, 32), true);
		Slots.Titlebar->OnWindowCloseRequested.ExecuteIfBound();
		Slots.Titlebar->OnWindowMaximizeRequested.ExecuteIfBound();
		Slots.Titlebar->OnWindowMinimizeRequested.ExecuteIfBound();
		Slots.Radial->OnRadialMenuShown.ExecuteIfBound();
		Slots.Radial->OnRadialMenuHidden.ExecuteIfBound();
		Slots.Overlay->OnRequestBrowserFocus.ExecuteIfBound();
		return Page->Log;
	}
};
}

TEST_F(PageWidgetConnections, EachSlotReachesItsWidgetOperationUntilTheScreenIsReplaced)
{
	const FSlots Old = SlotsOf(*ShowMainScreen());
	const std::vector<std::string> Expected{
		"zone 10 0 0 1200 32 1", "close window", "toggle maximize", "minimize", "radial shown", "radial hidden", "focus"};
	EXPECT_EQ(ExecuteAll(Old), Expected);

	const FSlots Next = SlotsOf(*ShowMainScreen());
	EXPECT_TRUE(ExecuteAll(Old).empty()) << "the replaced screen's slots are cleared";
	EXPECT_EQ(ExecuteAll(Next), Expected);
}

TEST_F(PageWidgetConnections, TheConnectionsLapseWithTheWidget)
{
	const FSlots Slots = SlotsOf(*ShowMainScreen());
	const TWeakObjectPtr<UBFTestPageWidget> Widget(Page);
	Embed->BrowserWidget = nullptr;
	Page->RemoveFromRoot();
	Page->MarkAsGarbage();
	CollectGarbage();
	ASSERT_FALSE(Widget.IsValid());
	Page = NewObject<UBFTestPageWidget>(World());
	Page->AddToRoot();
	EXPECT_TRUE(ExecuteAll(Slots).empty()) << "held weakly on the widget: nothing runs once it is gone";
}
