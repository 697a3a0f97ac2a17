#include "Plugins/UESparkle/WinSparkleLibrary.h"

#include <cstdio>

IWinSparkleLoader& IWinSparkleLoader::GetPlain()
{
	static FPlainWinSparkleLoader Plain;
	return Plain;
}

std::shared_ptr<IWinSparkleLibrary> FPlainWinSparkleLoader::Load(const std::string& LibraryPath)
{
	// The update library is a Windows one; this platform runs without automatic updates.
	(void)LibraryPath;
	std::fprintf(stderr, "UESparkle: no update library on this platform (Linux); the program runs without automatic updates\n");
	return nullptr;
}
