// FBFSaveDownloadAsRequest: a file the page offers for download: the proposed name, the type filter
// of the save dialog and the contents as Base64.
#pragma once

#include <string>

struct FBFSaveDownloadAsRequest
{
	std::string DefaultFilename;
	std::string FileTypes;
	std::string FileContents;
};
