// The desktop platform of the packaged application: the open and save dialogs over the shell's
// file dialogs (IFileDialogShell). It pairs the filter string, opens in the default folder when
// the shell can use it, adds the selected filter's extension to a saved name that has none and
// hands back absolute paths with '/' separators.
#pragma once

#include "Platform/Framework/Desktop/DesktopPlatform.h"
#include "Platform/Framework/Desktop/FileDialogShell.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FRuntimeDesktopPlatform final : public IDesktopPlatform
{
public:
	// Flags are ignored: the open dialog always takes a single file.
	bool OpenFileDialog(const void* ParentWindowHandle, const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile, const std::string& FileTypes, uint32 Flags, std::vector<std::string>& OutFilenames, int32& OutFilterIndex) override;
	bool OpenFileDialog(const void* ParentWindowHandle, const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile, const std::string& FileTypes, uint32 Flags, std::vector<std::string>& OutFilenames) override;
	bool SaveFileDialog(const void* ParentWindowHandle, const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile, const std::string& FileTypes, uint32 Flags, std::vector<std::string>& OutFilenames) override;

	// "A|*.a|B|*.b" as (display name, patterns) pairs; no filters when the pieces, empty ones
	// dropped, do not pair up.
	static std::vector<FFileDialogFilter> ParseFileTypes(std::string_view FileTypes);
	// The extension a saved name gets from its filter: ".korvexal" from "*.korvexal", ".png" from
	// "*.png;*.jpg"; nothing for "*.*" or a pattern without '*'.
	static std::string GetDefaultExtension(const FFileDialogFilter& Filter);

private:
	bool ShowFileDialog(EFileDialogKind Kind, const void* ParentWindowHandle, const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile, const std::string& FileTypes, std::vector<std::string>& OutFilenames, int32* OutFilterIndex);
};
