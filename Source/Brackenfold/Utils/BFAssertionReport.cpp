/*
 * Turns a broken expectation into one line of text, sends it to the crash reporter and, where
 * dialogs are switched on, shows it to the user. The application's variadic reports and the
 * platform's assertion handler meet in the file-local Report, which captures first and decides
 * about the dialog afterwards. The set of formats already shown is the state shared between
 * threads.
 */
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include "Source/Brackenfold/Utils/BFDesktopUtils.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Core/String/Text.h"
#include "Platform/Framework/Desktop/CrashReporter.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"

#include <mutex>
#include <unordered_set>

namespace
{
// Reports come from any thread; each format's dialog is claimed once under the lock.
bool ClaimDialogForFormat(const std::string& Format)
{
	static std::mutex Lock;
	static std::unordered_set<std::string> ShownFormats;
	std::lock_guard Guard(Lock);
	// insert reports true for a new format and false for a known one, so testing and claiming are
	// one step under the lock.
	return ShownFormats.insert(Format).second;
}

void ShowAssertionDialog(const std::string& Title, const std::string& Report)
{
	const FText DialogTitle = FText::FromString(Title);
	const FText DialogMessage = FText::FromString(Report + "\n Please inform a developer ASAP. This message will not display again this session.");
	// The dialog is modal and belongs to the game thread; reports from workers queue it there.
	if (IsInGameThread())
	{
		BFDesktopUtils::ShowMessage(DialogTitle, DialogMessage);
		return;
	}
	// The texts are captured by value because this function returns before the queued task runs.
	AsyncTask(ENamedThreads::GameThread, [DialogTitle, DialogMessage] { BFDesktopUtils::ShowMessage(DialogTitle, DialogMessage); });
}

void Report(ESentryLevel Level, const char* SourceFile, int32 Line, const std::string& Format, const std::string& Message)
{
	const std::string Title = FStringUtils::Printf("Failed Assertion (%s @Line %d) :", BF::GetAssertionFileName(SourceFile ? SourceFile : "").c_str(), Line);
	const std::string ReportText = Title + Message;
	FCrashReporter::Get().CaptureMessage(ReportText, Level);
	// The switch is tested first, so a report made while dialogs are off does not use up its
	// format's one showing.
	if (BF::ShouldShowAssertionDialog() && ClaimDialogForFormat(Format))
	{
		ShowAssertionDialog(Title, ReportText);
	}
}
}

namespace BF
{
std::string GetAssertionFileName(std::string_view SourceFile)
{
	// '/' is searched through the whole path before '\' is tried, so "a/b\c.cpp" gives "b\c.cpp".
	for (const char Separator : {'/', '\\'})
	{
		const size_t Last = SourceFile.rfind(Separator);
		if (Last != std::string_view::npos)
		{
			return std::string(SourceFile.substr(Last + 1));
		}
	}
	return std::string(SourceFile);
}

bool ShouldShowAssertionDialog()
{
	// Availability is tested ahead of the flag, so the flag is not queried while the module is
	// unavailable.
	return FBrackenfoldFeatureFlagsModule::IsInternal() && FBrackenfoldFeatureFlagsModule::IsAvailable()
		&& FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::ShowDialogOnFailedSentryAssertionInternal);
}

void ReportFailedAssertionV(ESentryLevel Level, const char* SourceFile, int32 Line, const char* Format, va_list Arguments)
{
	Report(Level, SourceFile, Line, Format ? Format : "", Format ? FStringUtils::VPrintf(Format, Arguments) : std::string());
}

void ReportFailedAssertion(ESentryLevel Level, const char* SourceFile, int32 Line, const char* Format, ...)
{
	va_list Arguments;
	va_start(Arguments, Format);
	ReportFailedAssertionV(Level, SourceFile, Line, Format, Arguments);
	va_end(Arguments);
}

void HandlePlatformAssertion(const FAssertionFailure& Failure)
{
	// Platform messages arrive formatted, so the message itself stands for the format.
	Report(ESentryLevel::Error, Failure.File, Failure.Line, Failure.Message, Failure.Message);
	if (Failure.Kind == EAssertionKind::Check)
	{
		FDebug::DefaultAssertionHandler(Failure);
	}
}
}
