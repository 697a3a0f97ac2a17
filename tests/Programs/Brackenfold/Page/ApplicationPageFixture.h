// The application in process, hosting a page in the real headless browser: its modules (the
// shared-state relay included), the engine loop on a test clock (or the real one) with the
// application's game instance, whose full-screen widget holds the browser widget, and the shipped
// state machine, which shows the main screen and so binds its objects and loads the page. The window's viewport
// fills it at the desktop's origin, so desktop, viewport and page pixels are the same.
#pragma once

#include "Platform/Browser/BrowserWindow.h"
#include "Platform/Core/Delegates/DelegateHandle.h"
#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/Slate/Widget.h"
#include "Platform/Json/JsonValue.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebViewportInputRouter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class SWebBrowserUltra;
class SWindow;
class ULocalWebBrowserWidget;
class ABFPlayerControllerV2;

class FApplicationPageTest : public ::testing::Test
{
protected:
	static constexpr int32 Width = 1280;
	static constexpr int32 Height = 720;

	void TearDown() override;

	// The process command line until the test ends.
	void UseCommandLine(const std::string& CommandLine);
	// Starts the modules and the application; false when it did not start.
	bool StartApplication();
	void TickFrames(int32 Count);
	// Frames of a 60th of a second until Done holds; false when a minute passed first.
	bool TickUntil(const std::function<bool()>& Done);
	// The script's value in the page, once it is there; a failed evaluation fails the test.
	std::shared_ptr<FJsonValue> Evaluate(const std::string& Script);
	// Evaluates the script now and then between frames until it is true; false after a minute.
	bool TickUntilPage(const std::string& Script);

	// The mouse rests there until the colour pick has given the page this visibility.
	void RestAt(FWebViewportInputRouter& Router, FVector2D Position, EVisibility Expected);
	// Press and release there, both taken by the same one.
	EWebInputTarget Click(FWebViewportInputRouter& Router, FVector2D Position);

	ABFPlayerControllerV2* Controller() const;
	ULocalWebBrowserWidget* BrowserWidget() const;
	std::shared_ptr<SWebBrowserUltra> View() const;
	const std::shared_ptr<SWindow>& Window() const { return Loop.GetMainWindow(); }

	FTestEngineClock Clock{0.0};
	// Set before StartApplication: the engine loop runs on the real clock, as the program's does,
	// and the frames above pass in real time.
	bool bRealClock = false;
	FEngineLoop Loop;
	// The URLs the process-wide loaded event announced.
	std::vector<std::string> LoadedUrls;

private:
	std::string PreviousCommandLine;
	std::string PreviousHostedUiUrl;
	bool bCommandLineSet = false;
	bool bStarted = false;
	FDelegateHandle LoadedSubscription;
};
