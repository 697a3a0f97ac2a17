/*
 * Starts an engine loop on a test clock with one rooted widget in its world, and undoes this in
 * reverse order after each test. The widget's CreateView builds an inert view, or none when
 * bWithView is false.
 */
#include "BrowserWidgetTestFixture.h"

#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UTestBrowserWidget, "/Script/UELocalWebUITests")
{
}

std::shared_ptr<SWebBrowserUltra> UTestBrowserWidget::CreateView(int32 FrameRate)
{
	// Recorded before the early return, so the rate is known even when no view is built.
	ViewFrameRate = FrameRate;
	if (!bWithView)
	{
		return nullptr;
	}
	SWebBrowserUltra::FArguments Args;
	Args.BrowserFrameRate = FrameRate;
	return SWebBrowserUltra::Create(Args, nullptr);
}

void FBrowserWidgetTest::SetUp()
{
	FEngineLoopSettings Settings;
	Settings.Clock = &Clock;
	ASSERT_TRUE(Loop.Init(Settings));
	Widget = NewObject<UTestBrowserWidget>(Loop.GetWorld());
	Widget->AddToRoot();
}

void FBrowserWidgetTest::TearDown()
{
	Widget->RemoveFromRoot();
	FSlateApplication::Get().ClearAllUserFocus();
	Loop.Exit();
}
