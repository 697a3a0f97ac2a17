// The WinSparkle update library, as a stand-in: the five entry points the application calls, and
// the loader that opens the library file. There is no such library on this platform: the plain
// loader finds nothing; tests install a recording loader (RecordingWinSparkle.h).
#pragma once

#include "Platform/Framework/Desktop/DesktopService.h"

#include <memory>
#include <string>
#include <string_view>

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
