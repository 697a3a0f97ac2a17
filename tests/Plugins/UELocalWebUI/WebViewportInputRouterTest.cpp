// Input over the page and the viewport beneath it, without a browser: the window's zones first,
// then the page where it is hit-testable, then the viewport; keys to the page while it has focus.
#include "BrowserWidgetTestFixture.h"

#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Json/JsonSerializer.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebViewportInputRouter.h"

namespace
{
	// The widget is built and its view placed in the real main window, but the zones come from a
	// fixed query set in SetUp, so these tests do not depend on what a page reports.
	class FWebViewportInputRouterTest : public FBrowserWidgetTest
	{
	protected:
		void SetUp() override
		{
			FBrowserWidgetTest::SetUp();
			Widget->Build();
			View = Widget->GetWebBrowserWidget();
			Window = Loop.GetMainWindow();
			// The viewport fills the window, at (0, 0) on the desktop.
			Window->GetViewport()->SetCachedGeometry(FGeometry::MakeRoot(FVector2f(1280, 720), FVector2f(0, 0)));
			Router = std::make_unique<FWebViewportInputRouter>(View, GEngine->GameViewport);
			// A title bar along the top with a close button at its right end.
			Router->SetZoneQuery([](FVector2D P) {
				// The bounds are half-open: y 31 is still the bar and y 32 is client area. Along
				// the bar, x 1199 is title bar, 1200 to 1239 minimise, and 1240 onwards close.
				if (P.Y >= 32)
				{
					return EWindowZone::ClientArea;
				}
				return P.X >= 1240 ? EWindowZone::CloseButton : P.X >= 1200 ? EWindowZone::MinimizeButton : EWindowZone::TitleBar;
			});
			Player = Loop.GetWorld()->GetFirstPlayerController();
			// A fatal failure in SetUp keeps the test body from running, so the tests use Player
			// without checking it again.
			ASSERT_NE(Player, nullptr);
		}

		void TearDown() override
		{
			// The router was made last, from the view and the game viewport, so it goes first,
			// before the base fixture takes down what it works on.
			Router.reset();
			FBrowserWidgetTest::TearDown();
		}

		std::shared_ptr<SWebBrowserUltra> View;
		std::shared_ptr<SWindow> Window;
		std::unique_ptr<FWebViewportInputRouter> Router;
		// Borrowed from the loop's world, not owned here.
		APlayerController* Player = nullptr;
	};

	TEST_F(FWebViewportInputRouterTest, TheWindowsZonesComeFirst)
	{
		const FVector2D TitleBar(600, 10);
		EXPECT_EQ(Router->MouseButtonDown(TitleBar, EKeys::LeftMouseButton), EWebInputTarget::Window);
		EXPECT_EQ(Router->MouseButtonUp(TitleBar, EKeys::LeftMouseButton), EWebInputTarget::Window);
		EXPECT_FALSE(Window->IsWindowMaximized()) << "a single click only starts a move";
		EXPECT_EQ(Router->MouseButtonDoubleClick(TitleBar, EKeys::LeftMouseButton), EWebInputTarget::Window);
		EXPECT_TRUE(Window->IsWindowMaximized());
		// The double click counts as the second press and needs its own release. Without it the
		// next press would arrive with the button still down.
		Router->MouseButtonUp(TitleBar, EKeys::LeftMouseButton);
		Router->MouseButtonDown(TitleBar, EKeys::LeftMouseButton);
		Router->MouseButtonDoubleClick(TitleBar, EKeys::LeftMouseButton);
		EXPECT_FALSE(Window->IsWindowMaximized()) << "a second double click restores it";
		EXPECT_FALSE(Player->IsInputKeyDown(EKeys::LeftMouseButton)) << "the viewport heard nothing";

		// x 1210 falls in the minimise button's 1200 to 1239. The press is remembered as belonging
		// to that zone, which is what the release far below relies on.
		Router->MouseButtonDown(FVector2D(1210, 10), EKeys::LeftMouseButton);
		EXPECT_FALSE(Window->IsWindowMinimized()) << "a button acts when released";
		// Released outside, the press's zone still takes it.
		Router->MouseButtonUp(FVector2D(600, 300), EKeys::LeftMouseButton);
		EXPECT_TRUE(Window->IsWindowMinimized());

		// The close button comes last because it destroys the window that the steps above still
		// need.
		Router->MouseButtonDown(FVector2D(1250, 10), EKeys::LeftMouseButton);
		EXPECT_EQ(Router->MouseButtonUp(FVector2D(1250, 10), EKeys::LeftMouseButton), EWebInputTarget::Window);
		EXPECT_TRUE(Window->IsDestroyed());
	}

	TEST_F(FWebViewportInputRouterTest, ThePageTakesTheMouseOnlyWhereItIsHitTestable)
	{
		// y 200 is below the 32 pixel bar, so the zone query answers client area and the choice is
		// left to page or viewport.
		const FVector2D Over(300, 200);
		Widget->SetBrowserHitTestable(true);
		EXPECT_EQ(Router->MouseButtonDown(Over, EKeys::LeftMouseButton), EWebInputTarget::Page);
		EXPECT_EQ(Router->MouseButtonUp(Over, EKeys::LeftMouseButton), EWebInputTarget::Page);
		EXPECT_EQ(Router->MouseWheel(Over, 1.0f), EWebInputTarget::Page);
		EXPECT_EQ(Router->MouseMove(Over), EWebInputTarget::Page);
		EXPECT_FALSE(Player->IsInputKeyDown(EKeys::LeftMouseButton));
		// The application's cursor follows the mouse even when the page takes the event and the
		// viewport hears nothing.
		EXPECT_EQ(FSlateApplication::Get().GetCursorPos(), Over);

		Widget->SetBrowserHitTestable(false);
		// The fractions show how the viewport gets whole pixels: 321.5 becomes 321 and 123.25
		// becomes 123. Its origin is (0, 0), so nothing is subtracted first.
		const FVector2D Through(321.5, 123.25);
		EXPECT_EQ(Router->MouseButtonDown(Through, EKeys::LeftMouseButton), EWebInputTarget::Viewport);
		EXPECT_TRUE(Player->IsInputKeyDown(EKeys::LeftMouseButton));
		FViewport* Surface = GEngine->GameViewport->GetGameViewport();
		EXPECT_EQ(Surface->GetMouseX(), 321);
		EXPECT_EQ(Surface->GetMouseY(), 123);
		EXPECT_EQ(Router->MouseButtonUp(Through, EKeys::LeftMouseButton), EWebInputTarget::Viewport);
		EXPECT_FALSE(Player->IsInputKeyDown(EKeys::LeftMouseButton));
		EXPECT_EQ(Router->MouseMove(FVector2D(10, 700)), EWebInputTarget::Viewport);
		EXPECT_EQ(Surface->GetMouseY(), 700);
	}

	TEST_F(FWebViewportInputRouterTest, KeysStopAtThePageOnlyWhileATextFieldHasFocus)
	{
		// Builds the report that no element has focus. The check inside is an EXPECT because an
		// ASSERT cannot be used in a function that returns a value.
		const auto Nothing = [] {
			FJsonValueArrayType Report;
			EXPECT_TRUE(FJsonSerializer::Deserialize(R"(["none"])", Report));
			return Report;
		};
		const FKeyEvent KeyW{FKey("W"), "w"};
		EXPECT_EQ(Router->KeyDown(KeyW), EWebInputTarget::Viewport) << "the page has no focus";
		// This release matters below: with W still held from here, the check that the page kept W
		// from the player would fail.
		Router->KeyUp(KeyW);

		FJsonValueArrayType Editable;
		ASSERT_TRUE(FJsonSerializer::Deserialize(R"(["element","input",true,"query",10,10,100,20])", Editable));
		// The focus report alone switches the routing; no browser is needed to send it.
		Widget->HandleFocusedNodeChanged(Editable);
		EXPECT_EQ(Router->KeyDown(KeyW), EWebInputTarget::Page);
		EXPECT_FALSE(Player->IsInputKeyDown(FKey("W")));
		EXPECT_EQ(Router->KeyUp(KeyW), EWebInputTarget::None) << "a key the page stopped is released to nobody";
		// Held through the viewport before the field took the focus, a key is released there.
		const FKeyEvent KeyG{FKey("G"), "g"};
		// Focus leaves the field first, so that G goes down in the viewport and comes up after the
		// field has taken over. Sending that release to the page would leave G stuck down for the
		// player.
		Widget->HandleFocusedNodeChanged(Nothing());
		EXPECT_EQ(Router->KeyDown(KeyG), EWebInputTarget::Viewport);
		Widget->HandleFocusedNodeChanged(Editable);
		EXPECT_EQ(Router->KeyUp(KeyG), EWebInputTarget::Viewport);
		EXPECT_FALSE(Player->IsInputKeyDown(FKey("G")));

		Widget->HandleFocusedNodeChanged(Nothing());
		EXPECT_EQ(Router->KeyDown(KeyW), EWebInputTarget::Viewport) << "the page keeps focus but stops nothing";
		EXPECT_TRUE(Player->IsInputKeyDown(FKey("W")));
	}
} // namespace
