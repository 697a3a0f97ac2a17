/*
 * Puts the platform's dialogs behind plain functions, so callers deal in texts, paths and small
 * numbers. The file dialogs fetch the desktop platform anew on each call and count its absence as
 * no file chosen. The remaining functions work out positions and folders for callers and act on
 * the crash-test switches, whose once-only guard is the one state kept here.
 */
#include "Source/Brackenfold/Utils/BFDesktopUtils.h"

#include "Plugins/RuntimeDesktopPlatform/RuntimeDesktopPlatformModule.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Core/Misc/Parse.h"
#include "Platform/Core/String/Paths.h"
#include "Platform/Framework/Desktop/DesktopPaths.h"
#include "Platform/Framework/Desktop/DesktopWindows.h"
#include "Platform/Framework/Desktop/MessageDialog.h"
#include "Platform/Framework/Modules/ModuleManager.h"

#include <algorithm>
#include <atomic>

namespace
{
IDesktopPlatform* GetDesktopPlatform()
{
	// Loads the module if it is not loaded yet; null means it could not be had, and callers must
	// test for that.
	FRuntimeDesktopPlatformModule* Module = FModuleManager::LoadModulePtr<FRuntimeDesktopPlatformModule>("RuntimeDesktopPlatform");
	return Module != nullptr ? Module->GetDesktopPlatform() : nullptr;
}
}

namespace BFDesktopUtils
{
void ShowMessage(const FText& Title, const FText& Message)
{
	// Open takes the message before the title, the reverse of this function's order.
	FMessageDialog::Open(EAppMsgType::Ok, Message, Title);
}

int32 AskYesNoCancel(const FText& Title, const FText& Message)
{
	switch (FMessageDialog::Open(EAppMsgType::YesNoCancel, Message, Title))
	{
	case EAppReturnType::Yes:
		return 0;
	case EAppReturnType::No:
		return 1;
	default:
		return 2;
	}
}

bool OpenFileDialog(const FText& Title, const std::string& DefaultFile, const std::string& DefaultPath, const std::string& FileTypes, std::vector<std::string>& OutFilenames)
{
	IDesktopPlatform* DesktopPlatform = GetDesktopPlatform();
	// Without a platform the call is skipped: the result is false and OutFilenames stays as it
	// was.
	return DesktopPlatform != nullptr
		&& DesktopPlatform->OpenFileDialog(FDesktopWindows::GetGameViewportWindowHandle(), Title.ToString(), DefaultPath, DefaultFile, FileTypes, EFileDialogFlags::None, OutFilenames);
}

bool SaveFileDialog(const FText& Title, const std::string& DefaultFile, const std::string& DefaultPath, const std::string& FileTypes, std::vector<std::string>& OutFilenames)
{
	IDesktopPlatform* DesktopPlatform = GetDesktopPlatform();
	return DesktopPlatform != nullptr
		&& DesktopPlatform->SaveFileDialog(FDesktopWindows::GetGameViewportWindowHandle(), Title.ToString(), DefaultPath, DefaultFile, FileTypes, EFileDialogFlags::None, OutFilenames);
}

FVector2D ApplyInverseDpiScale(const FVector2D& Position, const std::shared_ptr<SWindow>& Window)
{
	float DpiScale = 1.0f;
	if (Window != nullptr && Window->GetNativeWindow() != nullptr)
	{
		DpiScale = Window->GetNativeWindow()->GetDPIScaleFactor();
	}
	// The lower bound keeps a scale of zero from causing a division by zero. At a scale of 1.5 the
	// position (300, 150) becomes (200, 100).
	const double InverseScale = 1.0 / static_cast<double>(std::max(DpiScale, 1e-8f));
	return FVector2D(Position.X * InverseScale, Position.Y * InverseScale);
}

std::string GetProjectDialogFolder(std::string_view CurrentProjectFilePath)
{
	// For example, "C:/Work/House.korvexal" opens in "C:/Work".
	return CurrentProjectFilePath.empty() ? FDesktopPaths::GetUserDocumentsDir() : FPaths::GetPath(CurrentProjectFilePath);
}

void HandleCrashTestSwitches()
{
	static std::atomic<bool> bHandled{false};
	// exchange sets the flag and returns its old value in one step, so of several simultaneous
	// callers just one gets past.
	if (bHandled.exchange(true))
	{
		return;
	}
	const std::string CommandLine = FCommandLine::Get();
	// Tested first, and the fatal error ends the program, so with both switches given the second
	// is not reached.
	if (FParse::Param(CommandLine, "suicidemode"))
	{
		LowLevelFatalError("Brackenfold has been intentionally crashed");
	}
	if (FParse::Param(CommandLine, "killmygpu"))
	{
		// Headless runs have no graphics device; the command reaches the console and does nothing.
		IConsoleManager::Get().ProcessUserConsoleInput("DEBUG GPUCRASH");
	}
}
}
