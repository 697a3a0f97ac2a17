// The thin wrapper around the WinSparkle update library: it loads the library from the
// plug-in's own folder and forwards five calls. Every call does nothing while the library is not
// loaded, so a missing library never breaks start-up or shut-down.
#pragma once

#include <string>

namespace UESparkle
{
// Keeps the library handle; it stays empty when loading fails.
void LoadWinSparkle();
bool IsWinSparkleLoaded();
// The file LoadWinSparkle opens: the plug-in folder's ThirdParty/Win64/WinSparkle.dll.
std::string GetWinSparkleLibraryPath();

void SetAppDetails(const std::string& CompanyName, const std::string& AppName, const std::string& AppVersion);
void SetAppcastUrl(const std::string& Url);
void Init();
void CheckUpdateWithUI();
// Cleans up, frees the library and empties the handle.
void Cleanup();
}
