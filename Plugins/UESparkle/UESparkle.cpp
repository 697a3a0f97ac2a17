/*
 * Holds one process-wide library pointer behind a mutex and forwards calls to it. LoadWinSparkle
 * fills the pointer, each forwarding function takes its own copy and calls through that, and
 * Cleanup empties it. Calls made before a successful load or after Cleanup fall through silently.
 */
#include "Plugins/UESparkle/UESparkle.h"

#include "Plugins/UESparkle/WinSparkleLibrary.h"

#include "Platform/Framework/Modules/ModuleInterface.h"
#include "Platform/Framework/Modules/ModuleManager.h"

#include <memory>
#include <mutex>

// The plug-in's module has no code of its own.
IMPLEMENT_MODULE(FDefaultModuleImpl, UESparkle)

namespace
{
struct FWinSparkleHandle
{
	std::mutex Lock;
	std::shared_ptr<IWinSparkleLibrary> Library;
};

FWinSparkleHandle& GetHandle()
{
	// Built on first use, so it does not depend on the order in which static objects are
	// initialised.
	static FWinSparkleHandle Handle;
	return Handle;
}

std::shared_ptr<IWinSparkleLibrary> GetLibrary()
{
	FWinSparkleHandle& Handle = GetHandle();
	std::lock_guard Guard(Handle.Lock);
	// The returned copy keeps the library object alive after the lock is released, even if Cleanup
	// empties the handle meanwhile.
	return Handle.Library;
}
}

namespace UESparkle
{
std::string GetWinSparkleLibraryPath()
{
	return std::string(BF_UESPARKLE_BASE_DIR) + "/ThirdParty/Win64/WinSparkle.dll";
}

void LoadWinSparkle()
{
	// Loading happens before the lock is taken, so other callers do not wait for it. A failed load
	// stores null, replacing any library held earlier.
	std::shared_ptr<IWinSparkleLibrary> Library = FWinSparkleLoader::Get().Load(GetWinSparkleLibraryPath());
	FWinSparkleHandle& Handle = GetHandle();
	std::lock_guard Guard(Handle.Lock);
	Handle.Library = std::move(Library);
}

bool IsWinSparkleLoaded()
{
	return GetLibrary() != nullptr;
}

void SetAppDetails(const std::string& CompanyName, const std::string& AppName, const std::string& AppVersion)
{
	if (const std::shared_ptr<IWinSparkleLibrary> Library = GetLibrary())
	{
		Library->win_sparkle_set_app_details(CompanyName, AppName, AppVersion);
	}
}

void SetAppcastUrl(const std::string& Url)
{
	if (const std::shared_ptr<IWinSparkleLibrary> Library = GetLibrary())
	{
		Library->win_sparkle_set_appcast_url(Url);
	}
}

void Init()
{
	if (const std::shared_ptr<IWinSparkleLibrary> Library = GetLibrary())
	{
		Library->win_sparkle_init();
	}
}

void CheckUpdateWithUI()
{
	if (const std::shared_ptr<IWinSparkleLibrary> Library = GetLibrary())
	{
		Library->win_sparkle_check_update_with_ui();
	}
}

void Cleanup()
{
	std::shared_ptr<IWinSparkleLibrary> Library;
	{
		FWinSparkleHandle& Handle = GetHandle();
		std::lock_guard Guard(Handle.Lock);
		// Taken out under the lock but cleaned up outside it: a second Cleanup finds null and does
		// nothing.
		Library = std::move(Handle.Library);
		Handle.Library.reset();
	}
	if (Library != nullptr)
	{
		Library->win_sparkle_cleanup();
	}
}
}
