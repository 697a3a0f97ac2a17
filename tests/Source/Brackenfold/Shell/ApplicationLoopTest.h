// The application's engine loop (game instance, game mode, viewport client) on a test clock, with
// the feature flags at their defaults.
#pragma once

#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Source/Brackenfold/BFApplicationLoopSettings.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <string_view>

class ApplicationLoopTest : public ::testing::Test
{
protected:
	explicit ApplicationLoopTest(std::string_view Flags = {})
		: FeatureFlags(Flags)
	{
		Loop.Init(MakeApplicationLoopSettings(&Clock));
	}
	~ApplicationLoopTest() override { Loop.Exit(); }

	UBFGameInstance* Instance() const { return Cast<UBFGameInstance>(Loop.GetGameInstance()); }
	UBFGameViewportClient* Viewport() const { return Cast<UBFGameViewportClient>(Loop.GetViewportClient()); }

	FBFScopedFeatureFlags FeatureFlags;
	FTestEngineClock Clock;
	FEngineLoop Loop;
};
