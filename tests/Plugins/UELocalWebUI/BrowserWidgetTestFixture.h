// An engine loop with its main window and game viewport, and a browser widget whose view is built
// without a browser (inert: it loads and binds nothing, but has its window) or not at all.
#pragma once

#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebBrowserUltra.h"

#include <gtest/gtest.h>

class UTestBrowserWidget : public ULocalWebBrowserWidget
{
	DECLARE_CLASS(UTestBrowserWidget, ULocalWebBrowserWidget)

public:
	// As the engine builds the widget's content.
	std::shared_ptr<SWidget> Build() { return RebuildWidget(); }

	bool bWithView = true;
	int32 ViewFrameRate = -1;

protected:
	std::shared_ptr<SWebBrowserUltra> CreateView(int32 FrameRate) override;
};

class FBrowserWidgetTest : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	FTestEngineClock Clock;
	FEngineLoop Loop;
	UTestBrowserWidget* Widget = nullptr;
};
