// The browser widget in the real headless browser: the page URL from the switches, the bound
// objects reached from the page, the process-wide loaded event, a click routed to the page, and
// the frames the pass-through hit test reads.
#include "Platform/Browser/BrowserWindow.h"
#include "Platform/Browser/LocalPageServer.h"
#include "Platform/Browser/WebBrowserModule.h"
#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/Modules/ModuleManager.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebBrowserUltra.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebViewportInputRouter.h"

#include <gtest/gtest.h>

#include <optional>

// The object the page calls. What the page's script passes to Record is kept in order, so the test
// can see that a click got as far as the page's own code.
class UTestPageHost : public UObject
{
	DECLARE_CLASS(UTestPageHost, UObject)

public:
	void Record(const std::string& Text) { Records.push_back(Text); }

	std::vector<std::string> Records;
};

IMPLEMENT_CLASS(UTestPageHost, "/Script/UELocalWebUITests")
{
	// Registers the method by name for reflection, together with the name of its parameter.
	Class.Function("Record", &ThisClass::Record, {"Text"});
}

namespace
{
	using namespace std::chrono_literals;

	// The limit for each wait on the browser. A wait that runs out fails its assertion.
	constexpr auto Patience = 60s;

	TEST(InBrowserWidget, HostsThePageAndRoutesAClickOnItsPanel)
	{
		FLocalPageServer Server(std::filesystem::path(BF_SOURCE_DIR) / "tests/Plugins/UELocalWebUI/Page");
		ASSERT_TRUE(Server.IsListening());
		// The command line is shared by the whole process, so the old one is kept and put back at
		// the end.
		const std::string PreviousCommandLine = FCommandLine::Get();
		// Must be set before LoadInitialUrl, which composes the page's address from these two
		// switches.
		FCommandLine::Set("-webuiurl=" + Server.Url("app.html") + " -basewsurl=ws://127.0.0.1:9/doc");

		FEngineLoop Loop;
		ASSERT_TRUE(Loop.Init(FEngineLoopSettings{}));
		UTestPageHost* Host = NewObject<UTestPageHost>();
		// Rooted, as is the widget below, so that a garbage collection cannot take them while the
		// page is using them.
		Host->AddToRoot();
		ULocalWebBrowserWidget* Widget = NewObject<ULocalWebBrowserWidget>(Loop.GetWorld());
		Widget->AddToRoot();
		std::shared_ptr<FWebBrowserSingleton> Browser = FWebBrowserModule::Get().GetSingleton();
		{
			// This inner scope ends before the clean-up, so the local references to the view, the
			// router and the frame are gone before the loop exits and the browser module is
			// unloaded.
			ASSERT_NE(Widget->TakeWidget(), nullptr);
			const std::shared_ptr<SWebBrowserUltra> View = Widget->GetWebBrowserWidget();
			std::vector<std::string> Loaded;
			const FDelegateHandle Subscription =
				ULocalWebBrowserWidget::GetWebUiLoadedEvent().AddLambda([&](const std::string& Url) { Loaded.push_back(Url); });

			// Bound before the load, so the object is already known when the page's script starts.
			Widget->BindUObject("host", Host, true);
			Widget->LoadInitialUrl();
			const std::string PageUrl = Server.Url("app.html") + "?crdt_websocket_url=ws://127.0.0.1:9/doc";
			EXPECT_EQ(Widget->LoadedUrl, PageUrl);
			ASSERT_TRUE(Browser->PumpUntil([&] { return !Loaded.empty(); }, Patience));
			ULocalWebBrowserWidget::GetWebUiLoadedEvent().Remove(Subscription);
			EXPECT_EQ(Loaded.front(), PageUrl);

			// The callback holds its own share of the result, so an answer that comes after a
			// failed wait still has somewhere to go. The optional inside tells "no answer yet"
			// from an answer that reports an error.
			auto Given = std::make_shared<std::optional<FBrowserEvaluation>>();
			View->GetBrowserView()->GetBrowserWindow()->Evaluate("window.websocketUrl", [Given](const FBrowserEvaluation& Answer) { *Given = Answer; });
			ASSERT_TRUE(Browser->PumpUntil([&] { return Given->has_value(); }, Patience));
			ASSERT_TRUE((*Given)->bSuccess && (*Given)->Value) << (*Given)->Error;
			// The page's script sees the address from the switch, so the query parameter made it
			// through the load.
			EXPECT_EQ((*Given)->Value->AsString(), "ws://127.0.0.1:9/doc");

			// The viewport fills the window at the desktop's origin; the page covers it.
			Loop.GetMainWindow()->GetViewport()->SetCachedGeometry(FGeometry::MakeRoot(FVector2f(1280, 720), FVector2f(0, 0)));
			FWebViewportInputRouter Router(View, GEngine->GameViewport);
			// Down and up go to the same point, because the page only makes a click out of the
			// pair.
			EXPECT_EQ(Router.MouseButtonDown(FVector2D(150, 150), EKeys::LeftMouseButton), EWebInputTarget::Page);
			EXPECT_EQ(Router.MouseButtonUp(FVector2D(150, 150), EKeys::LeftMouseButton), EWebInputTarget::Page);
			// The router names its target at once, but the click and the call back to the host
			// pass through the browser and need pumping.
			ASSERT_TRUE(Browser->PumpUntil([&] { return !Host->Records.empty(); }, Patience));
			EXPECT_EQ(Host->Records, std::vector<std::string>{"panel clicked"});

			// The frames are the viewport's size, transparent where the page draws nothing.
			View->GetBrowserView()->CaptureFrameNow();
			// The texture is null until a frame has arrived.
			ASSERT_TRUE(Browser->PumpUntil([&] { return View->GetBrowserView()->GetTexture() != nullptr; }, Patience));
			const std::shared_ptr<const FImage> Frame = View->GetBrowserView()->GetTexture();
			ASSERT_EQ(Frame->SizeX, 1280);
			ASSERT_EQ(Frame->SizeY, 720);
			// Rows follow each other without gaps, four bytes per pixel with alpha last: (150,
			// 150) is byte (150 * 1280 + 150) * 4 + 3 = 768603.
			const auto AlphaAt = [&](int32 X, int32 Y) { return Frame->RawData[(static_cast<size_t>(Y) * Frame->SizeX + X) * 4 + 3]; };
			// One point for each kind of pixel the alpha rule knows: 255 keeps the input on the
			// page, while 252 and 0 let it through to the game.
			EXPECT_EQ(AlphaAt(150, 150), 255);
			EXPECT_EQ(AlphaAt(150, 320), 252);
			EXPECT_EQ(AlphaAt(600, 500), 0);
		}
		// The widget and the host lose their roots first, then the loop ends, and the browser
		// module goes last because the view depended on it.
		Widget->RemoveFromRoot();
		Host->RemoveFromRoot();
		Loop.Exit();
		FModuleManager::Get().UnloadModule("WebBrowser");
		FCommandLine::Set(PreviousCommandLine);
	}
} // namespace
