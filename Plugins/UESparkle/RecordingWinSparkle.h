// The update library and its loader for tests.
#pragma once

#include "Plugins/UESparkle/WinSparkleLibrary.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Tests: each call is kept as one line, e.g. "set_app_details Korvexal Korvexal 0.18.24".
class FRecordingWinSparkleLibrary final : public IWinSparkleLibrary
{
public:
	void win_sparkle_set_app_details(const std::string& CompanyName, const std::string& AppName, const std::string& AppVersion) override;
	void win_sparkle_set_appcast_url(const std::string& Utf8Url) override;
	void win_sparkle_init() override;
	void win_sparkle_check_update_with_ui() override;
	void win_sparkle_cleanup() override;

	std::vector<std::string> GetCalls() const;

private:
	void Record(std::string Call);

	mutable std::mutex Lock;
	std::vector<std::string> Calls;
};

// Tests: hands out one library (or none, to play a missing library) and keeps the paths asked for.
class FRecordingWinSparkleLoader final : public IWinSparkleLoader
{
public:
	explicit FRecordingWinSparkleLoader(std::shared_ptr<IWinSparkleLibrary> InLibrary)
		: Library(std::move(InLibrary))
	{
	}

	std::shared_ptr<IWinSparkleLibrary> Load(const std::string& LibraryPath) override;
	std::vector<std::string> GetLoadedPaths() const;

private:
	std::shared_ptr<IWinSparkleLibrary> Library;
	mutable std::mutex Lock;
	std::vector<std::string> LoadedPaths;
};
