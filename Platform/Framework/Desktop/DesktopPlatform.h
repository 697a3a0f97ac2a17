// The desktop-platform interface: the native open and save dialogs. A module implements it and
// hands it out (RuntimeDesktopPlatform in the application).
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>
#include <vector>

namespace EFileDialogFlags
{
enum Type : uint32
{
	None = 0x00,
	Multiple = 0x01,
};
}

class IDesktopPlatform
{
public:
	virtual ~IDesktopPlatform() = default;

	// FileTypes pairs display names with pattern lists: "KORVEXAL Files|*.korvexal|All Files|*.*".
	// True when the user chose a file; the chosen paths are appended to OutFilenames.
	virtual bool OpenFileDialog(const void* ParentWindowHandle, const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile, const std::string& FileTypes, uint32 Flags, std::vector<std::string>& OutFilenames, int32& OutFilterIndex) = 0;
	virtual bool OpenFileDialog(const void* ParentWindowHandle, const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile, const std::string& FileTypes, uint32 Flags, std::vector<std::string>& OutFilenames) = 0;
	virtual bool SaveFileDialog(const void* ParentWindowHandle, const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile, const std::string& FileTypes, uint32 Flags, std::vector<std::string>& OutFilenames) = 0;
};
