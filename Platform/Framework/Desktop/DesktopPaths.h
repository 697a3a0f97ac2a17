// Folders of the desktop user.
#pragma once

#include <string>

struct FDesktopPaths
{
	// The user's documents folder with a trailing "/": $HOME/Documents when it exists, else
	// $HOME, else the current folder.
	static std::string GetUserDocumentsDir();
};
