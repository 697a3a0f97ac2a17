// The operating system's open and save dialogs, as a stand-in. The desktop platform hands over
// the filters already paired; the shell answers the chosen paths and the selected filter,
// counting filters from 1 as the Windows shell does.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Desktop/DesktopService.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class EFileDialogKind : uint8
{
	Open,
	Save,
};

struct FFileDialogFilter
{
	std::string DisplayName;
	// One or more patterns separated by ';', e.g. "*.png;*.jpg".
	std::string PatternSpec;

	bool operator==(const FFileDialogFilter&) const = default;
};

struct FFileDialogRequest
{
	EFileDialogKind Kind = EFileDialogKind::Open;
	const void* ParentWindowHandle = nullptr;
	std::string Title;
	// Save dialogs only: the proposed file name, without folders.
	std::string FileName;
	// An absolute folder to open in; empty leaves the choice to the shell.
	std::string Folder;
	std::vector<FFileDialogFilter> Filters;
};

struct FFileDialogResult
{
	// File-system paths as the shell gives them.
	std::vector<std::string> Paths;
	// 1 for the first filter; 0 when the shell could not tell.
	int32 SelectedFilterIndex = 0;
};

class IFileDialogShell
{
public:
	static IFileDialogShell& GetPlain();

	virtual ~IFileDialogShell() = default;
	// Modal; nothing when the user cancelled or the dialog could not be shown.
	virtual std::optional<FFileDialogResult> Show(const FFileDialogRequest& Request) = 0;
};

using FFileDialogShell = TDesktopService<IFileDialogShell>;

// Headless: answers with the path given on the command line ("-dialogopenpath=" for open
// dialogs, "-dialogsavepath=" for save dialogs) and the first filter, or cancels when there is
// none; prints the request to stderr.
class FPlainFileDialogShell final : public IFileDialogShell
{
public:
	std::optional<FFileDialogResult> Show(const FFileDialogRequest& Request) override;
};
