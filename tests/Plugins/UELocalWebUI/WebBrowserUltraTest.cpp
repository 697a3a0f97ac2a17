// The browser view's pop-up policy, its developer-tools windows and the mapping from desktop
// positions to texture pixels, without a browser.
#include "BrowserWidgetTestFixture.h"

#include "Platform/Framework/Desktop/RecordingUrlHandler.h"
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Slate/SlateApplication.h"

namespace
{
	// Holds a view without a browser in a window made by hand, with no engine loop. The window's
	// scale is 1.25, so that a mix-up of scaled and unscaled units shows in the position test.
	class FWebBrowserUltraTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			View = SWebBrowserUltra::Create({}, nullptr);
			Parent = std::make_shared<SWindow>(std::make_shared<FGenericWindow>(nullptr, 1.25f));
			Viewport = std::make_shared<SWidget>();
			Parent->SetViewport(Viewport);
			View->SetParentWindow(Parent);
			View->OnDevToolsRequested.AddLambda([this] { ++DevToolsRequests; });
		}

		void TearDown() override
		{
			// Walks over a copy, because destroying a window takes it out of the application's own
			// list.
			for (const auto& [Window, WindowParent] : std::vector(FSlateApplication::Get().GetChildWindows()))
			{
				FSlateApplication::Get().RequestDestroyWindow(Window);
			}
			FSlateApplication::Get().ClearAllUserFocus();
		}

		// A pop-up that reports its closing to the view, as the browser view does.
		std::shared_ptr<FWebBrowserPopupWindow> Popup(const FWebBrowserPopupFeatures& Features)
		{
			auto Window = std::make_shared<FWebBrowserPopupWindow>(SWebBrowserUltra::DevToolsUrl, Features);
			// Held weakly, so the pop-up does not keep the view alive, and one that closes after
			// the view is gone does nothing.
			std::weak_ptr<SWebBrowserUltra> Weak = View;
			Window->SetOnClosing([Weak](const std::weak_ptr<FWebBrowserPopupWindow>& Closing) {
				if (auto Self = Weak.lock())
				{
					Self->HandleCloseWindow(Closing);
				}
			});
			return Window;
		}

		std::shared_ptr<SWebBrowserUltra> View;
		std::shared_ptr<SWindow> Parent;
		std::shared_ptr<SWidget> Viewport;
		int32 DevToolsRequests = 0;
	};

	TEST_F(FWebBrowserUltraTest, OnlyTheDeveloperToolsOpenInsideTheApplication)
	{
		FRecordingUrlHandler Handler;
		// While this is in scope, addresses handed to the desktop are recorded and not opened.
		TScopedDesktopService<IUrlHandler> Installed(Handler);
		struct FCase
		{
			const char* Url;
			bool bBlocked;
			bool bHandedOn;
		};
		// Web and mail addresses are blocked as pop-ups but handed to the desktop. The file
		// address is blocked and goes nowhere. The developer-tools scheme must match exactly: with
		// capitals it is blocked too, and not handed on.
		const FCase Cases[] = {
			{"https://docs.example.com/help", true, true},
			{"mailto:support@example.com", true, true},
			{"file:///etc/passwd", true, false},
			{"Chrome-DevTools://devtools/devtools.html", true, false},
			{"chrome-devtools://devtools/devtools.html", false, false},
		};
		// Keeps whatever the calls below write to the error stream out of the test's output; the
		// text itself is not checked.
		testing::internal::CaptureStderr();
		for (const FCase& Case : Cases)
		{
			// The flag stays set until a window is created, so it is cleared for each row.
			View->bDevToolsPending = false;
			// The handler collects addresses over all rows, so each row looks only at the
			// increase.
			const size_t Before = Handler.GetOpenedUrls().size();
			// True means the pop-up is blocked; false lets the browser go on and create it.
			EXPECT_EQ(View->HandleBeforePopup(Case.Url, "popup"), Case.bBlocked) << Case.Url;
			EXPECT_EQ(Handler.GetOpenedUrls().size() - Before, Case.bHandedOn ? 1u : 0u) << Case.Url;
			EXPECT_EQ(View->bDevToolsPending, !Case.bBlocked) << Case.Url;
		}
		testing::internal::GetCapturedStderr();
		EXPECT_EQ(DevToolsRequests, 1);
	}

	TEST_F(FWebBrowserUltraTest, DeveloperToolsGetAWindowOfTheirOwnOnlyWhenPending)
	{
		FWebBrowserPopupFeatures Defaults;
		const std::shared_ptr<FWebBrowserPopupWindow> Unasked = Popup(Defaults);
		EXPECT_FALSE(View->HandleCreateWindow(Unasked, Defaults)) << "no developer tools were asked for";

		// The two calls belong together: this one marks the tools as pending, and
		// HandleCreateWindow uses the mark up. Each further window needs a new request.
		ASSERT_FALSE(View->HandleBeforePopup(SWebBrowserUltra::DevToolsUrl, ""));
		const std::shared_ptr<FWebBrowserPopupWindow> Tools = Popup(Defaults);
		ASSERT_TRUE(View->HandleCreateWindow(Tools, Defaults));
		EXPECT_FALSE(View->bDevToolsPending);
		ASSERT_EQ(View->DevToolsWindows.size(), 1u);
		// The map holds its windows weakly, with the pop-up as the key, so the window has to be
		// locked before use.
		const std::shared_ptr<SWindow> Window = View->DevToolsWindows.begin()->second.lock();
		ASSERT_TRUE(Window);
		// Where the request names no position or size, the window gets (100, 100) and 800 by 600.
		EXPECT_EQ(Window->GetPositionInScreen(), FVector2D(100, 100));
		EXPECT_EQ(Window->GetSizeInScreen(), FVector2D(800, 600));
		EXPECT_TRUE(Window->IsVisible());
		EXPECT_EQ(FSlateApplication::Get().GetUserFocusedWidget(0), Window);

		FWebBrowserPopupFeatures Asked;
		// Only the X position and the width are given. Each missing value falls back by itself,
		// which makes the position (10, 100) and the size 400 by 600.
		Asked.X = 10;
		Asked.Width = 400;
		Asked.bFullscreen = true;
		ASSERT_FALSE(View->HandleBeforePopup(SWebBrowserUltra::DevToolsUrl, ""));
		const std::shared_ptr<FWebBrowserPopupWindow> Second = Popup(Asked);
		ASSERT_TRUE(View->HandleCreateWindow(Second, Asked));
		const std::shared_ptr<SWindow> SecondWindow = View->DevToolsWindows.at(Second).lock();
		EXPECT_EQ(SecondWindow->GetPositionInScreen(), FVector2D(10, 100));
		EXPECT_EQ(SecondWindow->GetSizeInScreen(), FVector2D(400, 600));
		EXPECT_TRUE(SecondWindow->IsWindowMaximized());

		// Closing the window asks its browser to close; the entry goes when the browser is closing.
		Window->RequestDestroyWindow();
		EXPECT_TRUE(Tools->IsClosing());
		EXPECT_TRUE(Window->IsDestroyed());
		EXPECT_EQ(View->DevToolsWindows.count(Tools), 0u);
		// The browser closing first takes its window with it.
		EXPECT_FALSE(View->HandleCloseWindow(Second)) << "a browser not yet closing is asked to close";
		EXPECT_TRUE(Second->IsClosing());
		EXPECT_TRUE(SecondWindow->IsDestroyed());
		EXPECT_TRUE(View->DevToolsWindows.empty());
		EXPECT_TRUE(FSlateApplication::Get().GetChildWindows().empty());

		// Without a parent window the request fails but still uses up the pending mark; otherwise
		// the next unrelated pop-up would be taken for the developer tools.
		View->SetParentWindow(nullptr);
		ASSERT_FALSE(View->HandleBeforePopup(SWebBrowserUltra::DevToolsUrl, ""));
		EXPECT_FALSE(View->HandleCreateWindow(Popup(Defaults), Defaults)) << "no window holds the browser";
		EXPECT_FALSE(View->bDevToolsPending);
	}

	TEST_F(FWebBrowserUltraTest, DesktopPositionsMapToTexturePixels)
	{
		// The viewport at (100, 50) on the desktop, drawn at the window's scale of 1.25.
		Viewport->SetCachedGeometry(FGeometry::MakeRoot(FVector2f(800, 600), FVector2f(100, 50), 1.25f));
		struct FCase
		{
			FVector2D Desktop;
			FVector2D Pixel;
		};
		// Only the viewport's origin is subtracted: (225, 300) becomes (125, 250), with no
		// division by 1.25. The far corner is therefore (1000, 750), which is 800 by 600 times the
		// scale. Positions outside are not clamped, as (-10, -10) shows.
		const FCase Cases[] = {
			{{100, 50}, {0, 0}},
			{{225, 300}, {125, 250}},
			{{1100, 800}, {1000, 750}},
			{{90, 40}, {-10, -10}},
		};
		for (const FCase& Case : Cases)
		{
			const FVector2D Pixel = View->ScreenToBrowserPixel(Case.Desktop);
			// A small tolerance, because the geometry is kept in single precision.
			EXPECT_NEAR(Pixel.X, Case.Pixel.X, 1e-3) << Case.Desktop.X << "," << Case.Desktop.Y;
			EXPECT_NEAR(Pixel.Y, Case.Pixel.Y, 1e-3) << Case.Desktop.X << "," << Case.Desktop.Y;
		}

		// A texture the graphics device paints upside down: the top edge is its last row.
		const FGeometry Mirrored = FGeometry::MakeRoot(FVector2f(800, 600), FVector2f(0, 0)).MakeChildScaledAbout(FVector2f(1, -1), FVector2f(0.5f, 0.5f));
		// Mirrored about its centre, a height y becomes 600 - y, so 0 maps to 600 and 600 to 0,
		// while X keeps its value.
		EXPECT_FLOAT_EQ(Mirrored.AbsoluteToLocal(FVector2f(10, 0)).Y, 600.0f);
		EXPECT_FLOAT_EQ(Mirrored.AbsoluteToLocal(FVector2f(10, 600)).Y, 0.0f);
		EXPECT_FLOAT_EQ(Mirrored.AbsoluteToLocal(FVector2f(10, 0)).X, 10.0f);

		// The viewport goes first and the window second, so each missing link is met separately.
		// With both in place (300, 300) would give (200, 250), so the zero can only be the
		// fallback.
		Parent->SetViewport(nullptr);
		EXPECT_EQ(View->ScreenToBrowserPixel(FVector2D(300, 300)), FVector2D(0, 0)) << "no viewport";
		View->SetParentWindow(nullptr);
		EXPECT_EQ(View->ScreenToBrowserPixel(FVector2D(300, 300)), FVector2D(0, 0)) << "no window";
	}
} // namespace
