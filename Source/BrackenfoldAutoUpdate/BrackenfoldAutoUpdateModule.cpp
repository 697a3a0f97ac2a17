#include "Source/BrackenfoldAutoUpdate/BrackenfoldAutoUpdateModule.h"

#include "Source/Brackenfold/Utils/BFBuildInfo.h"

#include "Plugins/UESparkle/UESparkle.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Framework/Modules/ModuleManager.h"

#include <cstdio>

IMPLEMENT_MODULE(FBrackenfoldAutoUpdateModule, BrackenfoldAutoUpdate)

std::string FBrackenfoldAutoUpdateModule::GetUpdateFeedUrl()
{
	return BF_UPDATE_FEED_URL;
}

void FBrackenfoldAutoUpdateModule::StartupModule()
{
	RegisterWithUpdateFramework(GetUpdateFeedUrl());
}

void FBrackenfoldAutoUpdateModule::RegisterWithUpdateFramework(const std::string& FeedUrl)
{
	// Updates fetched over plain HTTP could be swapped on the way; such a feed is not registered.
	if (!FStringUtils::StartsWith(FeedUrl, "https://", ESearchCase::IgnoreCase))
	{
		std::fprintf(stderr, "BrackenfoldAutoUpdate: the update feed %s is no HTTPS address; updates stay off\n", FeedUrl.c_str());
		return;
	}
	UESparkle::LoadWinSparkle();
	// The release tag is the application's version.
	UESparkle::SetAppDetails(CompanyName, ApplicationName, BFBuildInfo::GetGitTag());
	UESparkle::SetAppcastUrl(FeedUrl);
	UESparkle::Init();
}

void FBrackenfoldAutoUpdateModule::ShutdownModule()
{
	UESparkle::Cleanup();
}

void FBrackenfoldAutoUpdateModule::CheckForUpdatesWithUI()
{
	UESparkle::CheckUpdateWithUI();
}
