/*
 * The public dialog calls all end in ShowFileDialog, which fills a request, shows it through the
 * shell and turns the result into absolute paths appended to the caller's list. The same parsed
 * filters serve twice: the shell offers them, and a save then looks up the chosen one to complete
 * the file name.
 */
#include "Plugins/RuntimeDesktopPlatform/RuntimeDesktopPlatform.h"

#include "Platform/Core/String/Paths.h"
#include "Platform/Core/String/StringUtils.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
// The absolute form that other programs understand, with '/' separators.
std::string ToAbsolutePath(std::string_view Path)
{
	std::error_code Error;
	std::filesystem::path Absolute = std::filesystem::absolute(std::filesystem::path(Path), Error);
	// Normalising is purely lexical: "a/../b" becomes "b" without asking the disk, so the file
	// need not exist yet, as for a new save. When the path cannot be made absolute it is used as
	// given, and the replacement below still gives it '/' separators.
	std::string Result = Error ? std::string(Path) : Absolute.lexically_normal().generic_string();
	std::replace(Result.begin(), Result.end(), '\\', '/');
	return Result;
}

// The folder to open in, or empty when the shell could not use it.
std::string ToDialogFolder(const std::string& DefaultPath)
{
	if (DefaultPath.empty())
	{
		return {};
	}
	const std::string Folder = ToAbsolutePath(DefaultPath);
	std::error_code Error;
	// The error-code overload answers false for a missing or unreadable folder instead of
	// throwing.
	return std::filesystem::is_directory(Folder, Error) ? Folder : std::string();
}
}

std::vector<FFileDialogFilter> FRuntimeDesktopPlatform::ParseFileTypes(std::string_view FileTypes)
{
	const std::vector<std::string> Pieces = FStringUtils::ParseIntoArray(FileTypes, "|", true);
	std::vector<FFileDialogFilter> Filters;
	// "A|*.a|" still gives one filter because the empty last piece is dropped; "A|*.a|B" leaves
	// three pieces and gives none.
	if (Pieces.size() % 2 != 0)
	{
		return Filters;
	}
	for (size_t Index = 0; Index < Pieces.size(); Index += 2)
	{
		Filters.push_back({Pieces[Index], Pieces[Index + 1]});
	}
	return Filters;
}

std::string FRuntimeDesktopPlatform::GetDefaultExtension(const FFileDialogFilter& Filter)
{
	const std::vector<std::string> Patterns = FStringUtils::ParseIntoArray(Filter.PatternSpec, ";", false);
	if (Patterns.empty() || FStringUtils::Equals(Patterns.front(), "*.*", ESearchCase::IgnoreCase))
	{
		return {};
	}
	const std::string& Pattern = Patterns.front();
	const size_t Star = Pattern.find('*');
	// Everything after the first '*' counts, so "*.tar.gz" gives ".tar.gz", and a lone "*" gives
	// nothing.
	return Star == std::string::npos ? std::string() : Pattern.substr(Star + 1);
}

bool FRuntimeDesktopPlatform::OpenFileDialog(const void* ParentWindowHandle, const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile, const std::string& FileTypes, uint32, std::vector<std::string>& OutFilenames, int32& OutFilterIndex)
{
	return ShowFileDialog(EFileDialogKind::Open, ParentWindowHandle, DialogTitle, DefaultPath, DefaultFile, FileTypes, OutFilenames, &OutFilterIndex);
}

bool FRuntimeDesktopPlatform::OpenFileDialog(const void* ParentWindowHandle, const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile, const std::string& FileTypes, uint32, std::vector<std::string>& OutFilenames)
{
	return ShowFileDialog(EFileDialogKind::Open, ParentWindowHandle, DialogTitle, DefaultPath, DefaultFile, FileTypes, OutFilenames, nullptr);
}

bool FRuntimeDesktopPlatform::SaveFileDialog(const void* ParentWindowHandle, const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile, const std::string& FileTypes, uint32, std::vector<std::string>& OutFilenames)
{
	return ShowFileDialog(EFileDialogKind::Save, ParentWindowHandle, DialogTitle, DefaultPath, DefaultFile, FileTypes, OutFilenames, nullptr);
}

bool FRuntimeDesktopPlatform::ShowFileDialog(EFileDialogKind Kind, const void* ParentWindowHandle, const std::string& DialogTitle, const std::string& DefaultPath, const std::string& DefaultFile, const std::string& FileTypes, std::vector<std::string>& OutFilenames, int32* OutFilterIndex)
{
	FFileDialogRequest Request;
	Request.Kind = Kind;
	Request.ParentWindowHandle = ParentWindowHandle;
	Request.Title = DialogTitle;
	// Only a save proposes a name, and without its directories, since the folder travels
	// separately in the request.
	if (Kind == EFileDialogKind::Save && !DefaultFile.empty())
	{
		Request.FileName = FPaths::GetCleanFilename(DefaultFile);
	}
	Request.Folder = ToDialogFolder(DefaultPath);
	Request.Filters = ParseFileTypes(FileTypes);

	const std::optional<FFileDialogResult> Result = FFileDialogShell::Get().Show(Request);
	// No result leaves both the list and the filter index as the caller passed them.
	if (!Result.has_value())
	{
		return false;
	}
	// The shell counts filters from 1.
	const int32 FilterIndex = Result->SelectedFilterIndex > 0 ? Result->SelectedFilterIndex - 1 : 0;
	// A selection of 2 has become 1, and 0 or less has become 0. The index is written before the
	// paths are checked, so it can change even when the call returns false.
	if (OutFilterIndex != nullptr)
	{
		*OutFilterIndex = FilterIndex;
	}

	if (Kind == EFileDialogKind::Open)
	{
		// The list may already hold entries, so success is judged by growth and not by the list
		// being non-empty.
		const size_t NumBefore = OutFilenames.size();
		for (const std::string& Path : Result->Paths)
		{
			if (!Path.empty())
			{
				OutFilenames.push_back(ToAbsolutePath(Path));
			}
		}
		return OutFilenames.size() > NumBefore;
	}

	if (Result->Paths.empty() || Result->Paths.front().empty())
	{
		return false;
	}
	std::string Path = Result->Paths.front();
	// With no parsed filters even index 0 is out of range, and the path keeps the name the shell
	// returned.
	if (FilterIndex >= 0 && static_cast<size_t>(FilterIndex) < Request.Filters.size())
	{
		std::string FileName = FPaths::GetCleanFilename(Path);
		if (FPaths::GetExtension(FileName).empty())
		{
			// With "*.png;*.jpg" selected, "photo" becomes "photo.png" while "photo.jpg" stays as
			// typed.
			FileName += GetDefaultExtension(Request.Filters[static_cast<size_t>(FilterIndex)]);
		}
		const std::string Folder = FPaths::GetPath(Path);
		// A bare name gets no leading '/', which would move it to the root instead of the current
		// directory.
		Path = Folder.empty() ? FileName : Folder + "/" + FileName;
	}
	OutFilenames.push_back(ToAbsolutePath(Path));
	return true;
}
