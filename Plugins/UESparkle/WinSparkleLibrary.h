// The WinSparkle update library, as a stand-in: the five entry points the application calls, and
// the loader that opens the library file. There is no such library on this platform: the plain
// loader finds nothing; tests install a loader that hands out a recording library.
#pragma once

#include "Platform/Framework/Desktop/DesktopService.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class IWinSparkleLibrary
{
public:
	virtual ~IWinSparkleLibrary() = default;

	virtual void win_sparkle_set_app_details(const std::string& CompanyName, const std::string& AppName, const std::string& AppVersion) = 0;
	virtual void win_sparkle_set_appcast_url(const std::string& Utf8Url) = 0;
	virtual void win_sparkle_init() = 0;
	virtual void win_sparkle_check_update_with_ui() = 0;
	virtual void win_sparkle_cleanup() = 0;
};

class IWinSparkleLoader
{
public:
	static IWinSparkleLoader& GetPlain();

	virtual ~IWinSparkleLoader() = default;
	// Null when the library cannot be loaded from that path.
	virtual std::shared_ptr<IWinSparkleLibrary> Load(const std::string& LibraryPath) = 0;
};

using FWinSparkleLoader = TDesktopService<IWinSparkleLoader>;

// Finds no library and says so on stderr.
class FPlainWinSparkleLoader final : public IWinSparkleLoader
{
public:
	std::shared_ptr<IWinSparkleLibrary> Load(const std::string& LibraryPath) override;
};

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
