// The page's window zones on the view's zone layer, without a browser: one proxy per zone number,
// moved in place, removed only by an empty rectangle, scaled by the window's DPI; the title bar
// answers client area in full screen; the topmost proxy under a point decides; the widget's
// report reaches the view's layer, and the viewport's input finds the zone there.
#include "BrowserWidgetTestFixture.h"

#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Input/InputCoreTypes.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebViewportInputRouter.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebWindowZoneLayer.h"

#include <gtest/gtest.h>

namespace
{
// Wraps a native window that carries the DPI scale. A plain SWindow has no native window, a
// difference the full screen test uses.
std::shared_ptr<SWindow> MakeWindow(float DpiScale = 1.0f)
{
	return std::make_shared<SWindow>(std::make_shared<FGenericWindow>(nullptr, DpiScale));
}

struct FPlaced
{
	FVector2D Position;
	FVector2D Size;
};

// Reads a zone's slot by value. A missing zone records a failure and yields a default place, so
// the caller's comparison goes on without touching a null slot.
FPlaced PlaceOf(const SWebWindowZoneLayer& Layer, int32 Zone)
{
	const SWebWindowZoneLayer::FZoneSlot* Slot = Layer.FindZone(Zone);
	EXPECT_NE(Slot, nullptr) << Zone;
	return Slot != nullptr ? FPlaced{Slot->Position, Slot->Size} : FPlaced{};
}
}

TEST(WindowZones, AZoneIsMovedInPlaceAndRemovedOnlyByAnEmptyRectangle)
{
	SWebWindowZoneLayer Layer;
	const std::shared_ptr<SWindow> Window = MakeWindow();
	Layer.SetWindowZone(Window, EWindowZone::TitleBar, FIntRect(0, 0, 1200, 32), true);
	// Holding a shared pointer keeps the first proxy alive, so a replacement could not reuse its
	// address and pass the comparison below by chance.
	const std::shared_ptr<SWebWindowZoneProxy> Proxy = Layer.FindZone(EWindowZone::TitleBar)->Proxy;
	Layer.SetWindowZone(Window, EWindowZone::TitleBar, FIntRect(0, 0, 1000, 32), true);
	ASSERT_EQ(Layer.GetZoneSlots().size(), 1u);
	EXPECT_EQ(Layer.FindZone(EWindowZone::TitleBar)->Proxy, Proxy) << "the proxy stays";
	EXPECT_EQ(PlaceOf(Layer, EWindowZone::TitleBar).Size, FVector2D(1000.0, 32.0));
	// The right and bottom edges are outside: x 999 hits a zone 1000 wide, x 1000 does not.
	EXPECT_EQ(Layer.GetWindowZoneOverrideAt({999.0, 31.0}), EWindowZone::TitleBar);
	EXPECT_EQ(Layer.GetWindowZoneOverrideAt({1000.0, 10.0}), EWindowZone::NotInWindow);

	// Left and right are both 40 but top and bottom differ, so the rectangle is not empty: the
	// slot stays with size (0, 32). Removal needs both axes to be zero.
	Layer.SetWindowZone(Window, EWindowZone::TitleBar, FIntRect(40, 0, 40, 32), true);
	ASSERT_NE(Layer.FindZone(EWindowZone::TitleBar), nullptr) << "zero width alone keeps the zone";
	EXPECT_EQ(PlaceOf(Layer, EWindowZone::TitleBar).Size, FVector2D(0.0, 32.0));
	EXPECT_EQ(Layer.GetWindowZoneOverrideAt({40.0, 10.0}), EWindowZone::NotInWindow) << "which no point hits";

	Layer.SetWindowZone(Window, EWindowZone::CloseButton, FIntRect(5, 5, 5, 5), true);
	EXPECT_EQ(Layer.FindZone(EWindowZone::CloseButton), nullptr) << "removing a zone never reported changes nothing";
	// Only the equal corners count. The point (7, 3) need not match where the zone was placed.
	Layer.SetWindowZone(Window, EWindowZone::TitleBar, FIntRect(7, 3, 7, 3), true);
	EXPECT_TRUE(Layer.GetZoneSlots().empty());
}

// Position and size are both multiplied when scaling is asked for: at 1.25, left 8 becomes 10,
// width 100 becomes 125 and height 32 becomes 40. The last case runs from 30 back to 10 and keeps
// its width of -20, so an inverted rectangle is neither removed nor corrected.
TEST(WindowZones, ThePagesPixelsAreScaledByTheWindowsDpiWhenAsked)
{
	const struct
	{
		float Dpi;
		bool bScale;
		FIntRect Rect;
		FPlaced Expected;
	} Cases[] = {
		{1.25f, true, FIntRect(8, 0, 108, 32), {{10.0, 0.0}, {125.0, 40.0}}},
		{1.25f, false, FIntRect(8, 0, 108, 32), {{8.0, 0.0}, {100.0, 32.0}}},
		{2.0f, true, FIntRect(-4, 6, 16, 10), {{-8.0, 12.0}, {40.0, 8.0}}},
		{1.0f, true, FIntRect(30, 0, 10, 32), {{30.0, 0.0}, {-20.0, 32.0}}},
	};
	for (const auto& Case : Cases)
	{
		// A fresh layer for each case, since a slot left from the case before would hide a report
		// that placed nothing.
		SWebWindowZoneLayer Layer;
		Layer.SetWindowZone(MakeWindow(Case.Dpi), EWindowZone::MaximizeButton, Case.Rect, Case.bScale);
		const FPlaced Placed = PlaceOf(Layer, EWindowZone::MaximizeButton);
		EXPECT_EQ(Placed.Position, Case.Expected.Position) << Case.Dpi << " " << Case.bScale;
		EXPECT_EQ(Placed.Size, Case.Expected.Size) << Case.Dpi << " " << Case.bScale;
	}
}

TEST(WindowZones, BeforeTheBrowserIsInAWindowReportsAreDropped)
{
	SWebWindowZoneLayer Layer;
	// The report without a window is not kept for later, so the zone appears only once it is
	// reported again with a window.
	Layer.SetWindowZone(nullptr, EWindowZone::TitleBar, FIntRect(0, 0, 100, 32), true);
	EXPECT_TRUE(Layer.GetZoneSlots().empty());
	Layer.SetWindowZone(MakeWindow(), EWindowZone::TitleBar, FIntRect(0, 0, 100, 32), true);
	EXPECT_NE(Layer.FindZone(EWindowZone::TitleBar), nullptr) << "a later report places it";
}

// Both full screen modes turn the title bar into client area, while the close button and top
// border answer as before. The last case has full screen mode but no native window, and there the
// title bar keeps its zone.
TEST(WindowZones, InFullScreenTheTitleBarIsClientAreaAndTheRestKeepTheirZones)
{
	const struct
	{
		EWindowMode::Type Mode;
		bool bNativeWindow;
		int32 Zone;
		int32 Answer;
	} Cases[] = {
		{EWindowMode::Windowed, true, EWindowZone::TitleBar, EWindowZone::TitleBar},
		{EWindowMode::Fullscreen, true, EWindowZone::TitleBar, EWindowZone::ClientArea},
		{EWindowMode::WindowedFullscreen, true, EWindowZone::TitleBar, EWindowZone::ClientArea},
		{EWindowMode::Fullscreen, true, EWindowZone::CloseButton, EWindowZone::CloseButton},
		{EWindowMode::WindowedFullscreen, true, EWindowZone::TopBorder, EWindowZone::TopBorder},
		{EWindowMode::Fullscreen, false, EWindowZone::TitleBar, EWindowZone::TitleBar},
	};
	for (const auto& Case : Cases)
	{
		// The window without a native one reaches the branch where the mode cannot change the
		// answer.
		const std::shared_ptr<SWindow> Window = Case.bNativeWindow ? MakeWindow() : std::make_shared<SWindow>();
		Window->SetWindowMode(Case.Mode);
		SWebWindowZoneLayer Layer;
		Layer.SetWindowZone(Window, Case.Zone, FIntRect(0, 0, 200, 32), true);
		EXPECT_EQ(Layer.GetWindowZoneOverrideAt({50.0, 16.0}), Case.Answer) << int32(Case.Mode) << " " << Case.bNativeWindow << " " << Case.Zone;
		EXPECT_EQ(SWebWindowZoneProxy().Zone, EWindowZone::TitleBar) << "a proxy is a title bar unless told otherwise";
	}
}

// Zones added later lie above earlier ones: at x 970 the title bar (0 to 1000) and the close
// button (960 to 1000) overlap, and the close button answers.
TEST(WindowZones, TheTopmostProxyUnderAPointDecides)
{
	SWebWindowZoneLayer Layer;
	const std::shared_ptr<SWindow> Window = MakeWindow();
	Layer.SetWindowZone(Window, EWindowZone::TitleBar, FIntRect(0, 0, 1000, 32), true);
	Layer.SetWindowZone(Window, EWindowZone::CloseButton, FIntRect(960, 0, 1000, 32), true);
	// This zone lies on top over x 0 to 500, yet the point (100, 10) still answers title bar: a
	// proxy whose own answer is NotInWindow is passed over and the one beneath it decides.
	Layer.SetWindowZone(Window, EWindowZone::NotInWindow, FIntRect(0, 0, 500, 32), true);
	const struct
	{
		FVector2D Point;
		int32 Zone;
	} Cases[] = {
		{{970.0, 10.0}, EWindowZone::CloseButton},
		{{700.0, 10.0}, EWindowZone::TitleBar},
		{{100.0, 10.0}, EWindowZone::TitleBar},
		{{100.0, 40.0}, EWindowZone::NotInWindow},
		{{-1.0, 0.0}, EWindowZone::NotInWindow},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Layer.GetWindowZoneOverrideAt(Case.Point), Case.Zone) << Case.Point.X << ", " << Case.Point.Y;
	}
	// The new width of 980 still covers x 970, so the two zones go on overlapping there. Had the
	// move put the title bar on top again, the answer would change.
	Layer.SetWindowZone(Window, EWindowZone::TitleBar, FIntRect(0, 0, 980, 32), true);
	EXPECT_EQ(Layer.GetWindowZoneOverrideAt({970.0, 10.0}), EWindowZone::CloseButton) << "a moved zone keeps its place in the order";
}

// Follows a zone from the widget's report into the view's canvas and back out through desktop
// points, which lose the viewport's origin before the layer is asked.
TEST_F(FBrowserWidgetTest, TheWidgetsReportReachesTheViewAndTheInputFindsItThere)
{
	Widget->Build();
	const std::shared_ptr<SWebBrowserUltra> View = Widget->GetWebBrowserWidget();
	// The view, its parent window and that window's viewport are each dereferenced next, so a
	// missing one must end the test here.
	ASSERT_NE(View, nullptr);
	const std::shared_ptr<SWindow> Window = View->GetParentWindow();
	ASSERT_NE(Window, nullptr);
	ASSERT_NE(Window->GetViewport(), nullptr);
	// The game viewport at (100, 50) on the desktop.
	Window->GetViewport()->SetCachedGeometry(FGeometry::MakeRoot(FVector2f(800.0f, 600.0f), FVector2f(100.0f, 50.0f)));

	Widget->SetWindowZone(EWindowZone::TitleBar, FIntRect(8, 0, 708, 32), true);
	Widget->SetWindowZone(EWindowZone::CloseButton, FIntRect(760, 0, 800, 32), true);
	ASSERT_NE(View->GetCanvas()->FindZone(EWindowZone::TitleBar), nullptr);
	// Less the origin (100, 50), this is (50, 10), inside the title bar. The next point becomes
	// (770, 10), between 760 and 800 on the close button, and the last (50, 40), below the 32
	// pixel bar.
	EXPECT_EQ(View->GetWindowZoneAt({150.0, 60.0}), EWindowZone::TitleBar);
	EXPECT_EQ(View->GetWindowZoneAt({870.0, 60.0}), EWindowZone::CloseButton);
	EXPECT_EQ(View->GetWindowZoneAt({150.0, 90.0}), EWindowZone::NotInWindow);

	// No zone query is set on this router, so the zones it finds are those reported through the
	// widget.
	FWebViewportInputRouter Router(View, GEngine->GameViewport);
	EXPECT_EQ(Router.MouseButtonDoubleClick({150.0, 60.0}, EKeys::LeftMouseButton), EWebInputTarget::Window);
	EXPECT_TRUE(Window->IsWindowMaximized()) << "a double-click on the page's title bar maximises the window";
	// Each press or double click is paired with a release, so the next step starts with no button
	// held.
	Router.MouseButtonUp({150.0, 60.0}, EKeys::LeftMouseButton);
	Widget->SetBrowserHitTestable(false);
	EXPECT_EQ(Router.MouseButtonDoubleClick({150.0, 60.0}, EKeys::LeftMouseButton), EWebInputTarget::Window);
	EXPECT_FALSE(Window->IsWindowMaximized()) << "the zones work while the page lets the mouse through, too";
	Router.MouseButtonUp({150.0, 60.0}, EKeys::LeftMouseButton);
	// Checks only that no zone claims the press. Which of the other targets gets it is not this
	// test's concern.
	EXPECT_NE(Router.MouseButtonDown({150.0, 90.0}, EKeys::LeftMouseButton), EWebInputTarget::Window) << "below the title bar";
	Router.MouseButtonUp({150.0, 90.0}, EKeys::LeftMouseButton);

	// Both corners are equal, so the title bar's slot is removed, and the point that maximised the
	// window above now finds no zone.
	Widget->SetWindowZone(EWindowZone::TitleBar, FIntRect(0, 0, 0, 0), true);
	EXPECT_EQ(View->GetWindowZoneAt({150.0, 60.0}), EWindowZone::NotInWindow) << "removed";
}
