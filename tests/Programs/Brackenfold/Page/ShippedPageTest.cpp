// The page the application ships, in the real headless browser: served on 127.0.0.1 as the hosted
// UI, loaded with the relay's address, its title bar reported as the window's title-bar zone and
// showing the project's title, its minimise button reaching the window; a click and a key over the
// view reach the resting select state.
#include "ApplicationPageFixture.h"

#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebBrowserUltra.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebViewportInputRouter.h"
#include "Programs/Brackenfold/ShippedPage.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Components/QXFSMComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/FSMStates/BFFSMMoveState.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"
#include "Source/Brackenfold/FSMStates/FSM.h"

#include <functional>
#include <vector>

TEST_F(FApplicationPageTest, TheApplicationHostsThePageItShips)
{
	UseCommandLine("");
	const std::unique_ptr<FLocalPageServer> Shipped = ServeShippedPage(BF_SHIPPED_PAGE_DIR);
	ASSERT_NE(Shipped, nullptr);
	EXPECT_EQ(ULocalWebBrowserWidget::HostedUiUrl, Shipped->GetOrigin());
	ASSERT_TRUE(StartApplication());
	ASSERT_TRUE(TickUntil([&] { return !LoadedUrls.empty(); }));
	ASSERT_NE(View(), nullptr);
	EXPECT_EQ(LoadedUrls.front().rfind(Shipped->GetOrigin() + "/?crdt_websocket_url=ws://127.0.0.1:", 0), 0u) << LoadedUrls.front();

	// The title bar but its three buttons is the window's title bar.
	ASSERT_TRUE(TickUntil([&] { return View()->GetCanvas()->FindZone(EWindowZone::TitleBar) != nullptr; }));
	const SWebWindowZoneLayer::FZoneSlot* TitleBar = View()->GetCanvas()->FindZone(EWindowZone::TitleBar);
	const double Dpi = Window()->GetDPIScaleFactor();
	EXPECT_EQ(TitleBar->Position, FVector2D(0, 0));
	EXPECT_EQ(TitleBar->Size, FVector2D((Width - 3 * 46) * Dpi, 32 * Dpi));
	EXPECT_TRUE(TickUntilPage("document.getElementById('title').textContent.startsWith('Untitled')"));

	FWebViewportInputRouter Router(View(), GEngine->GameViewport);
	const FVector2D MinimiseButton(Width - 2.5 * 46, 16);
	RestAt(Router, MinimiseButton, EVisibility::Visible);
	EXPECT_EQ(Click(Router, MinimiseButton), EWebInputTarget::Page);
	EXPECT_TRUE(TickUntil([&] { return Window()->IsWindowMinimized(); }));
}

namespace
{
	// The selected keys' main objects.
	std::vector<const UObject*> SelectedObjects(const ABFPlayerControllerV2& Controller)
	{
		std::vector<const UObject*> Objects;
		for (const FBFSelectionKey& Key : Controller.ToolsManager->SelectionData->GetSelectedKeys())
		{
			Objects.push_back(Key.MainObject.Get());
		}
		return Objects;
	}

	const UFSMState* CurrentState(const ABFPlayerControllerV2& Controller) { return Controller.FSMComponent->FSM->GetCurrentState(); }
}

// The resting select state leaves the page in charge of the input (the UI-only mode); a click and
// a key the page does not take reach the select state's bindings, through the browser layer's
// router and straight through the viewport alike.
TEST_F(FApplicationPageTest, AClickSelectsTheSiteAndTheMoveKeyStartsTheMoveToolInTheRestingSelectState)
{
	UseCommandLine("");
	const std::unique_ptr<FLocalPageServer> Shipped = ServeShippedPage(BF_SHIPPED_PAGE_DIR);
	ASSERT_NE(Shipped, nullptr);
	ASSERT_TRUE(StartApplication());
	ASSERT_TRUE(TickUntil([&] { return View() != nullptr && View()->GetCanvas()->FindZone(EWindowZone::TitleBar) != nullptr; }));
	ABFPlayerControllerV2& Player = *Controller();
	ASSERT_TRUE(CurrentState(Player)->IsA<UBFFSMWorkspaceSelectState>());
	ASSERT_EQ(Player.GetInputMode(), EInputMode::UIOnly);
	// The page's answer to the request for a new project ends the wait for it, as the HTML
	// application's does; the shipped page makes none.
	Evaluate("window.ue.bflocalhubcontroller.requestreceiveevent('project.loadNewCrdt', '{}').then(() => true)");
	ASSERT_TRUE(TickUntil([&] { return !Player.bIsInSuspense; }));

	// A point of the default site's south edge, where the default perspective shows it.
	const UBFProjectData* Project = Player.ProjectDataOwner->ProjectData;
	ASSERT_EQ(Project->SitesData.size(), 1u);
	const UObject* SiteLine = Project->SitesData.front()->PerimeterData.Get();
	FVector2D OnSiteEdge;
	ASSERT_TRUE(Player.ProjectWorldLocationToScreen(FVector(3000.0, 0.0, 0.0), OnSiteEdge));
	ASSERT_TRUE(OnSiteEdge.X > 0 && OnSiteEdge.X < Width && OnSiteEdge.Y > 40 && OnSiteEdge.Y < Height - 30)
		<< OnSiteEdge.X << ", " << OnSiteEdge.Y;

	FWebViewportInputRouter Router(View(), GEngine->GameViewport);
	UGameViewportClient* Viewport = GEngine->GameViewport;
	const auto KeyThroughTheRouter = [&](const FKey& Key) {
		FKeyEvent Event;
		Event.Key = Key;
		EXPECT_EQ(Router.KeyDown(Event), EWebInputTarget::Viewport);
		EXPECT_EQ(Router.KeyUp(Event), EWebInputTarget::Viewport);
	};
	const auto ThroughTheRouter = [&] {
		RestAt(Router, OnSiteEdge, EVisibility::HitTestInvisible);
		TickFrames(2);
		EXPECT_EQ(Click(Router, OnSiteEdge), EWebInputTarget::Viewport);
		TickFrames(2);
		EXPECT_EQ(SelectedObjects(Player), std::vector<const UObject*>{SiteLine}) << "the router's click";
		KeyThroughTheRouter(FKey("M"));
	};
	const auto StraightThroughTheViewport = [&] {
		Viewport->GetGameViewport()->SetMousePosition(FIntPoint(static_cast<int32>(OnSiteEdge.X), static_cast<int32>(OnSiteEdge.Y)));
		TickFrames(2);
		Viewport->InputKey(EKeys::LeftMouseButton, IE_Pressed);
		Viewport->InputKey(EKeys::LeftMouseButton, IE_Released);
		TickFrames(2);
		EXPECT_EQ(SelectedObjects(Player), std::vector<const UObject*>{SiteLine}) << "the viewport's click";
		Viewport->InputKey(FKey("M"), IE_Pressed);
		Viewport->InputKey(FKey("M"), IE_Released);
	};
	for (const std::function<void()>& Input : {std::function<void()>(ThroughTheRouter), std::function<void()>(StraightThroughTheViewport)})
	{
		Input();
		TickFrames(2);
		EXPECT_TRUE(CurrentState(Player)->IsA<UBFFSMMoveState>()) << CurrentState(Player)->GetName();
		// Back to rest: the move ends with Escape, the selection is emptied.
		Viewport->InputKey(FKey("Escape"), IE_Pressed);
		Viewport->InputKey(FKey("Escape"), IE_Released);
		TickFrames(2);
		Player.ToolsManager->SelectionData->ClearDriverSelection();
		TickFrames(2);
		ASSERT_TRUE(CurrentState(Player)->IsA<UBFFSMWorkspaceSelectState>()) << CurrentState(Player)->GetName();
		ASSERT_EQ(Player.GetInputMode(), EInputMode::UIOnly);
		ASSERT_TRUE(SelectedObjects(Player).empty());
	}
}
