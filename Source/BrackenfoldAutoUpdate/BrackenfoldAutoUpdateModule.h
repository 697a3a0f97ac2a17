// The auto-update module: registers the application with the update framework at start-up,
// looks for updates with the framework's own dialogs on request, and releases it at shut-down.
#pragma once

#include "Platform/Framework/Modules/ModuleInterface.h"
#include "Source/Brackenfold/Utils/BFApplicationUpdater.h"

#include <string>

class FBrackenfoldAutoUpdateModule : public IModuleInterface, public IBFApplicationUpdater
{
public:
	static constexpr const char* CompanyName = "Korvexal";
	static constexpr const char* ApplicationName = "Korvexal";

	// Registers with the feed this build was made with.
	void StartupModule() override;
	void ShutdownModule() override;

	// The page's application-update request.
	void CheckForUpdatesWithUI() override;

	// The feed's address as built.
	static std::string GetUpdateFeedUrl();

	// Loads the framework and registers the application with the feed. Only an "https://" feed
	// is registered; for any other the framework is not loaded and updates stay off.
	static void RegisterWithUpdateFramework(const std::string& FeedUrl);
};
