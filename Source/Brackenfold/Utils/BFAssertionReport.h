// The one report of a broken expectation of the application's own code. It never stops the
// program: the text "Failed Assertion (<file> @Line <line>) :<message>" goes to the crash reporter,
// and internal runs ("-internal" with ShowDialogOnFailedSentryAssertionInternal) also show it in a
// dialog, once per run for each message format.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Framework/Desktop/SentryLevel.h"

#include <cstdarg>
#include <string>
#include <string_view>

namespace BF
{
// SourceFile is the path as the compiler gives it; only its file name is reported.
void ReportFailedAssertion(ESentryLevel Level, const char* SourceFile, int32 Line, const char* Format, ...) __attribute__((format(printf, 4, 5)));
void ReportFailedAssertionV(ESentryLevel Level, const char* SourceFile, int32 Line, const char* Format, va_list Arguments) __attribute__((format(printf, 4, 0)));

// The switch "internal" and the feature flag ShowDialogOnFailedSentryAssertionInternal.
bool ShouldShowAssertionDialog();

// The part of the path after its last '/', else after its last '\', else the whole path.
std::string GetAssertionFileName(std::string_view SourceFile);

// The platform's check and ensure failures as application reports (FDebug::SetAssertionHandler).
// A failed check still prints the platform's report and stops the program afterwards.
void HandlePlatformAssertion(const FAssertionFailure& Failure);
}

#define BF_REPORT_FAILED_ASSERTION(Format, ...) \
	BF::ReportFailedAssertion(ESentryLevel::Error, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__)
// A check that has no text of its own.
#define BF_REPORT_ASSERTION_FAILED() BF_REPORT_FAILED_ASSERTION("Assertion Failed")
// A branch that should never run.
#define BF_REPORT_UNEXPECTED_CODE_ENTRY() BF_REPORT_FAILED_ASSERTION("Unexpected Code Entry")
