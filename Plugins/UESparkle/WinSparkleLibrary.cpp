#include "Plugins/UESparkle/WinSparkleLibrary.h"

#include <cstdio>

IWinSparkleLoader& IWinSparkleLoader::GetPlain()
{
	static FPlainWinSparkleLoader Plain;
	return Plain;
}

std::shared_ptr<IWinSparkleLibrary> FPlainWinSparkleLoader::Load(const std::string& LibraryPath)
{
	std::fprintf(stderr, "UESparkle: no update library on this platform (%s)\n", LibraryPath.c_str());
	return nullptr;
}
