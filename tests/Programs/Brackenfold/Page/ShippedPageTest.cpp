// The page the application ships, in the real headless browser: served on 127.0.0.1 as the hosted
// UI, loaded with the relay's address, its title bar reported as the window's title-bar zone and
// showing the project's title, its minimise button reaching the window.
#include "ApplicationPageFixture.h"

#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebBrowserUltra.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebViewportInputRouter.h"
#include "Programs/Brackenfold/ShippedPage.h"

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
