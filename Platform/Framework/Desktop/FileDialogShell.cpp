#include "Platform/Framework/Desktop/FileDialogShell.h"

#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Core/Misc/Parse.h"

#include <cstdio>

IFileDialogShell& IFileDialogShell::GetPlain()
{
	static FPlainFileDialogShell Plain;
	return Plain;
}

std::optional<FFileDialogResult> FPlainFileDialogShell::Show(const FFileDialogRequest& Request)
{
	const bool bSave = Request.Kind == EFileDialogKind::Save;
	const char* Option = bSave ? "-dialogsavepath=" : "-dialogopenpath=";
	std::string Path;
	if (!FParse::Value(FCommandLine::Get(), Option, Path) || Path.empty())
	{
		std::fprintf(stderr, "FileDialog: %s \"%s\" cancelled (no %s given)\n", bSave ? "save" : "open", Request.Title.c_str(), Option);
		return std::nullopt;
	}
	std::fprintf(stderr, "FileDialog: %s \"%s\" answered %s\n", bSave ? "save" : "open", Request.Title.c_str(), Path.c_str());
	FFileDialogResult Result;
	Result.Paths.push_back(Path);
	Result.SelectedFilterIndex = Request.Filters.empty() ? 0 : 1;
	return Result;
}
