// The main screen made active in the embedded web widget: what it binds into the page and in
// which order, unbinding and binding again, and what becomes of a replaced screen.
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"

#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/BFHTMLCoreAppBindings.h"
#include "Source/Brackenfold/UI/BFOutlinerUI.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"

// A screen that the page calls by a name of its own.
class UBFTestNamedScreenUI : public UBFTopLevelHTMLUI
{
	DECLARE_CLASS(UBFTestNamedScreenUI, UBFTopLevelHTMLUI)

public:
	// Mixed case on purpose: the page sees the object as "bftestscreen", so binding has to lower
	// the case of the name.
	std::string GetBindName() const override { return "BFTestScreen"; }
};

IMPLEMENT_CLASS(UBFTestNamedScreenUI, "/Script/BrackenfoldTests")
{
}

namespace
{
// The order is the order of binding. The first three are the service objects and the other 21 are
// controllers, which is why the tests below add 3 to a controller's index.
const std::vector<std::string> BindNames = {"bfoutliner", "bfutil", "bfcoreapp", "bflevelcontroller", "bfdesignoptioncontroller",
	"bfbuildingcontroller", "bfbuildingplacementcontroller", "bfsitecontroller", "bfradialmenucontroller", "bfstatusbarcontroller",
	"bfkeyplandatacontroller", "bfcontextmenucontroller", "bfselectioncontroller", "bfpropertiescontroller", "bfoverlaycontroller",
	"bffocuscontroller", "bftitlebarcontroller", "bfviewselectorcontroller", "bfdatasourcecontroller", "bftoolstatecontroller",
	"bfvisibilitysettingscontroller", "bfrendersettingscontroller", "bflocalhubcontroller", "bfusercontroller"};

// Runs parallel to BindNames from its fourth entry: TypeNames[0] belongs to BindNames[3]. The
// class can't be worked out from the bind name, since "bfviewselectorcontroller" is served by
// FBFCameraSettingsController and "bffocuscontroller" by FBFFocusedContainerController.
const std::vector<std::string> TypeNames = {"FBFLevelController", "FBFDesignOptionController", "FBFBuildingController",
	"FBFBuildingPlacementController", "FBFSiteController", "FBFRadialMenuController", "FBFStatusBarController", "FBFKeyplanDataController",
	"FBFContextMenuController", "FBFSelectionController", "FBFPropertiesController", "FBFOverlayController", "FBFFocusedContainerController",
	"FBFTitlebarController", "FBFCameraSettingsController", "FBFDataSourceController", "FBFToolStateController",
	"FBFVisibilitySettingsController", "FBFRenderSettingsController", "FBFLocalhubController", "FBFUserController"};

class PageBinding : public FBFPageTestFixture
{
};
}

TEST_F(PageBinding, TheMainScreenBindsItsTwentyFourObjectsPermanentlyBeforeThePageLoads)
{
	UBFMainScreenUI* Screen = ShowMainScreen();

	std::vector<std::string> Expected;
	for (const std::string& Name : BindNames)
	{
		Expected.push_back("bind " + Name);
	}
	// A single load, after the last bind, so that the page's first script already finds every
	// object it may call.
	Expected.push_back("load");
	EXPECT_EQ(Page->Log, Expected);
	EXPECT_EQ(Page->BoundNames(), BindNames);
	for (const UBFTestPageWidget::FBinding& Binding : Page->Bindings)
	{
		// Because the load follows the binds, a binding that ended with a navigation would be gone
		// before the page could use it.
		EXPECT_TRUE(Binding.bPermanent) << Binding.Name;
	}
	EXPECT_EQ(Page->GetVisibility(), ESlateVisibility::Visible);

	// The wrappers, in creation order, each with its controller class and its own bind name.
	ASSERT_EQ(Screen->Controllers.size(), 21u);
	// The size asserted above keeps Index inside TypeNames and Index + 3 inside BindNames: the
	// last pair is 20 and 23.
	for (std::size_t Index = 0; Index < Screen->Controllers.size(); ++Index)
	{
		const UBFBindingsControllerWrapper* Wrapper = Screen->Controllers[Index];
		EXPECT_EQ(Wrapper->BindName, BindNames[Index + 3]);
		EXPECT_EQ(Wrapper->Controller->GetTypeName(), TypeNames[Index]);
		EXPECT_EQ(Wrapper->Controller->GetReferencerName(), "GenericBindingsController_" + BindNames[Index + 3]);
		EXPECT_EQ(Wrapper->BrowserWidget.Get(), Page);
		// The screen is the wrapper's outer, which ties the wrapper to the screen that created it
		// and not to the world.
		EXPECT_EQ(Wrapper->GetOuter(), static_cast<UObject*>(Screen));
		EXPECT_EQ(Page->Find(Wrapper->BindName), static_cast<const UObject*>(Wrapper));
	}
	// The screen also reaches its wrappers through named members. Two are sampled here to show
	// that they lead to the right wrapper and controller.
	EXPECT_EQ(Screen->LocalhubController->BindName, "bflocalhubcontroller");
	EXPECT_EQ(Screen->ViewSelectorController->Controller->GetTypeName(), "FBFCameraSettingsController");
	EXPECT_EQ(Page->Find("bfcoreapp"), static_cast<UObject*>(Screen->CoreAppBindings.Get()));

	// The same screen again changes nothing and does not reload the page.
	Embed->SetActiveUI(Screen);
	// The log still has its 25 entries, 24 binds and one load. An unbind, a bind or a reload would
	// each have added to it.
	EXPECT_EQ(Page->Log.size(), Expected.size());
}

TEST_F(PageBinding, UnbindingRemovesAllTwentyFourAndANewMainScreenBindsThemAgain)
{
	ShowMainScreen();
	// Drops the first screen's binds and load, so that the log begins with what the switch itself
	// does.
	Page->Log.clear();
	UBFMainScreenUI* Next = NewObject<UBFMainScreenUI>(World());
	Embed->SetActiveUI(Next);

	// The unbinds must come first because both screens use the same names: removing the old names
	// after the new binds would take the new screen's objects out of the page.
	std::vector<std::string> Unbound(Page->Log.begin(), Page->Log.begin() + 24);
	std::vector<std::string> Expected;
	for (const std::string& Name : BindNames)
	{
		Expected.push_back("unbind " + Name);
	}
	EXPECT_EQ(Unbound, Expected) << "the three service objects go too";
	EXPECT_EQ(Page->BoundNames(), BindNames);
	// The names are the same as before, so only the object behind a name shows that the page now
	// talks to the new screen.
	EXPECT_EQ(Page->Find("bfcoreapp"), static_cast<UObject*>(Next->CoreAppBindings.Get()));
	EXPECT_EQ(Page->Find("bflocalhubcontroller"), static_cast<UObject*>(Next->LocalhubController.Get()));

	// Passing null takes the active screen away without a successor: its bindings go, its list of
	// wrappers is emptied and the widget is collapsed.
	Embed->SetActiveUI(nullptr);
	EXPECT_TRUE(Page->Bindings.empty());
	EXPECT_TRUE(Next->Controllers.empty());
	EXPECT_EQ(Page->GetVisibility(), ESlateVisibility::Collapsed);
}

TEST_F(PageBinding, AReplacedScreenIsCollectedWithItsWrappersAndControllers)
{
	UBFMainScreenUI* Old = ShowMainScreen();
	// Weak references watch the old objects without keeping them alive. The screen and the wrapper
	// belong to the garbage collector, while the controller is held by a shared pointer and so
	// needs a std::weak_ptr.
	const TWeakObjectPtr<UBFMainScreenUI> OldScreen(Old);
	const TWeakObjectPtr<UBFBindingsControllerWrapper> OldWrapper(Old->LevelController.Get());
	const std::weak_ptr<UBFBindingsController> OldController = Old->LevelController->Controller;
	UBFMainScreenUI* Next = ShowMainScreen();
	const std::weak_ptr<UBFBindingsController> NextController = Next->LevelController->Controller;

	// Replacing the screen only drops the references to it. The objects go when the collector
	// runs, so the checks have to come after this call.
	CollectGarbage();
	EXPECT_FALSE(OldScreen.IsValid());
	EXPECT_FALSE(OldWrapper.IsValid());
	// The controller can expire only once its wrapper has been destroyed. A strong reference back
	// from controller to wrapper would form a ring that outlives the screen.
	EXPECT_TRUE(OldController.expired()) << "the controller does not keep its wrapper alive";
	EXPECT_FALSE(NextController.expired()) << "the active screen keeps its own";
	EXPECT_EQ(Embed->GetActiveUI(), Next);
}

TEST_F(PageBinding, ThePageReachesEveryBoundObject)
{
	ShowMainScreen();
	// Starts at 3 to skip the service objects, which are reached through calls of their own after
	// the loop.
	for (std::size_t Index = 3; Index < BindNames.size(); ++Index)
	{
		// An empty queue is a successful answer with an empty list, so the page can pull without
		// knowing whether anything is waiting.
		const FBFBindingCallbackResponse Pulled = Page->Request(BindNames[Index], "RequestFlushCommandQueue", "[]");
		EXPECT_TRUE(Pulled.bSuccess) << BindNames[Index];
		EXPECT_EQ(Pulled.Object, R"({"Commands":[]})") << BindNames[Index];
		// Requests a controller has no handler for are refused, never failed calls.
		EXPECT_EQ(Page->Request(BindNames[Index], "RequestAdd", R"([""])"), FBFBindingCallbackResponse::Failed()) << BindNames[Index];
	}
	EXPECT_TRUE(Page->Request("bfoutliner", "GetProjectRootData", "[]").bSuccess);
	EXPECT_TRUE(Page->Call("bfutil", "Info", R"(["hello"])").Succeeded());
	EXPECT_TRUE(Page->Request("bfcoreapp", "GetAppConfig", "[]").bSuccess);
}

TEST_F(PageBinding, AServiceObjectIsBoundOnce)
{
	UBFOutlinerUI* Outliner = NewObject<UBFOutlinerUI>(World());
	Outliner->BindToBrowser(Page);
	// The second call must see bIsBound and do nothing. The single unbind below then leaves the
	// page empty.
	Outliner->BindToBrowser(Page);
	EXPECT_EQ(Page->BoundNames(), std::vector<std::string>{"bfoutliner"});
	EXPECT_TRUE(Outliner->bIsBound);
	Outliner->UnbindFromBrowser(Page);
	EXPECT_TRUE(Page->Bindings.empty());
	EXPECT_FALSE(Outliner->bIsBound);
}

TEST_F(PageBinding, AnObjectWithoutABindNameStopsTheProgram)
{
	UBFHTMLUI* Nameless = NewObject<UBFHTMLUI>(World());
	// The death test runs the statement in a child process, so the abort does not end this one.
	// The second argument is a regular expression, hence the escaped parentheses.
	EXPECT_DEATH(Nameless->BindToBrowser(Page), "Pure virtual not implemented \\(UBFHTMLUI::GetBindName\\)");
}

TEST_F(PageBinding, WithoutABrowserWidgetNothingIsMadeActive)
{
	Embed->BrowserWidget = nullptr;
	UBFMainScreenUI* Screen = NewObject<UBFMainScreenUI>(World());
	Embed->SetActiveUI(Screen);
	EXPECT_EQ(Embed->GetActiveUI(), nullptr);
	// The wrappers are not created either, so a screen that was refused holds nothing that would
	// need unbinding.
	EXPECT_TRUE(Screen->Controllers.empty());
}

TEST_F(PageBinding, AMarkedScreenBindsItselfFirstThenWhatIsQueuedOnceAndWhatIsGoneNot)
{
	UBFTestNamedScreenUI* Screen = NewObject<UBFTestNamedScreenUI>(World());
	UBFOutlinerUI* Outliner = NewObject<UBFOutlinerUI>(World());
	UBFBindingsControllerWrapper* Wrapper = NewObject<UBFBindingsControllerWrapper>(World());
	UBFBindingsControllerWrapper* Gone = NewObject<UBFBindingsControllerWrapper>(World());
	// The mark asks for the screen itself to be bound. The queue below holds the further objects,
	// each with the name it is to get.
	Screen->bMarkedForBinding = true;
	// Queued first on purpose: skipping an object that has gone must not stop the entries behind
	// it.
	Screen->QueueBinding(Gone, "bfgone");
	Screen->QueueBinding(Outliner, "bfoutliner");
	Screen->QueueBinding(Wrapper, "bfwrapper");

	// Without a widget everything waits.
	Screen->BindIntoPage(nullptr);
	// Mark and queue must both survive a call without a widget, or the later call would have
	// nothing left to bind.
	EXPECT_TRUE(Screen->bMarkedForBinding);
	EXPECT_EQ(Screen->BindingQueue.size(), 3u);

	// The object goes after it was queued, so its validity has to be checked at the time of
	// binding and not only in QueueBinding.
	Gone->MarkAsGarbage();
	Screen->BindIntoPage(Page);
	EXPECT_EQ(Page->BoundNames(), (std::vector<std::string>{"bftestscreen", "bfoutliner", "bfwrapper"}));
	for (const UBFTestPageWidget::FBinding& Binding : Page->Bindings)
	{
		EXPECT_TRUE(Binding.bPermanent) << Binding.Name;
	}
	EXPECT_TRUE(Screen->bIsBound && Outliner->bIsBound) << "both can be unbound again";
	EXPECT_FALSE(Screen->bMarkedForBinding);
	EXPECT_TRUE(Screen->BindingQueue.empty());

	// The cleared mark and the empty queue are what make a repeated call harmless.
	Screen->BindIntoPage(Page);
	EXPECT_EQ(Page->Bindings.size(), 3u) << "a second call binds nothing again";
	Outliner->UnbindFromBrowser(Page);
	Screen->UnbindFromBrowser(Page);
	// Each unbind removes only its own object: the wrapper was queued through the screen, yet it
	// stays when the screen is unbound.
	EXPECT_EQ(Page->BoundNames(), std::vector<std::string>{"bfwrapper"});
}
