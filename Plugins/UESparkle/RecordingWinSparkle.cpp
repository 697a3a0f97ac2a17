/*
 * Stands in for the update library and its loader by writing down what it is asked to do. Each
 * library call becomes one text line in call order, and the loader keeps the requested paths; a
 * mutex in each object guards its list.
 */
#include "Plugins/UESparkle/RecordingWinSparkle.h"

void FRecordingWinSparkleLibrary::Record(std::string Call)
{
	std::lock_guard Guard(Lock);
	Calls.push_back(std::move(Call));
}

void FRecordingWinSparkleLibrary::win_sparkle_set_app_details(const std::string& CompanyName, const std::string& AppName, const std::string& AppVersion)
{
	Record("set_app_details " + CompanyName + " " + AppName + " " + AppVersion);
}

void FRecordingWinSparkleLibrary::win_sparkle_set_appcast_url(const std::string& Utf8Url)
{
	Record("set_appcast_url " + Utf8Url);
}

void FRecordingWinSparkleLibrary::win_sparkle_init()
{
	Record("init");
}

void FRecordingWinSparkleLibrary::win_sparkle_check_update_with_ui()
{
	Record("check_update_with_ui");
}

void FRecordingWinSparkleLibrary::win_sparkle_cleanup()
{
	Record("cleanup");
}

std::vector<std::string> FRecordingWinSparkleLibrary::GetCalls() const
{
	std::lock_guard Guard(Lock);
	// Returns a copy made under the lock, so the caller can read it while further calls are
	// recorded.
	return Calls;
}

std::shared_ptr<IWinSparkleLibrary> FRecordingWinSparkleLoader::Load(const std::string& LibraryPath)
{
	std::lock_guard Guard(Lock);
	// Recorded even when Library is null, so a failed load still shows its path.
	LoadedPaths.push_back(LibraryPath);
	return Library;
}

std::vector<std::string> FRecordingWinSparkleLoader::GetLoadedPaths() const
{
	std::lock_guard Guard(Lock);
	return LoadedPaths;
}
