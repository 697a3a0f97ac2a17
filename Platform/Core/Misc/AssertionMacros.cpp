/*
 * Turns failed checks, failed ensures and fatal errors into reports, and ends the process for all
 * but ensures. Checks and ensures go through Report, which picks the installed handler or the
 * default one; FatalError prints first and then calls its own handler. The handlers are atomics,
 * so one thread can replace them while another reports. Both paths share a depth counter per
 * thread, which keeps a handler from being entered again by a failure inside it.
 */
#include "Platform/Core/Misc/AssertionMacros.h"

#include "Platform/Core/String/StringUtils.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
std::atomic<FAssertionHandler> GAssertionHandler{nullptr};
std::atomic<FFatalErrorHandler> GFatalErrorHandler{nullptr};

// A handler that itself fails a check must not recurse: nested reports take the default path.
thread_local int32 GReportDepth = 0;

void Report(EAssertionKind Kind, const char* Expression, const char* File, int32 Line, std::string Message)
{
	FAssertionFailure Failure;
	Failure.Kind = Kind;
	Failure.Expression = Expression;
	Failure.File = File;
	Failure.Line = Line;
	Failure.Message = std::move(Message);

	// Loaded once, so the test and the call use the same pointer even if another thread swaps it
	// in between.
	const FAssertionHandler Handler = GAssertionHandler.load();
	++GReportDepth;
	// Depth 1 is the outermost report. If the handler fails a check itself, that report runs at
	// depth 2 and goes to stderr.
	if (Handler && GReportDepth == 1)
	{
		Handler(Failure);
	}
	else
	{
		FDebug::DefaultAssertionHandler(Failure);
	}
	--GReportDepth;
}

[[noreturn]] void Abort()
{
	// std::abort need not flush stdio buffers, so pending output could be lost without this.
	std::fflush(stdout);
	std::fflush(stderr);
	std::abort();
}
}

FAssertionHandler FDebug::SetAssertionHandler(FAssertionHandler Handler)
{
	return GAssertionHandler.exchange(Handler);
}

FFatalErrorHandler FDebug::SetFatalErrorHandler(FFatalErrorHandler Handler)
{
	return GFatalErrorHandler.exchange(Handler);
}

void FDebug::DefaultAssertionHandler(const FAssertionFailure& Failure)
{
	const char* What = Failure.Kind == EAssertionKind::Check ? "Assertion failed" : "Ensure condition failed";
	std::fprintf(stderr, "%s: %s [File:%s] [Line: %d]\n%s\n", What, Failure.Expression, Failure.File, Failure.Line,
		Failure.Message.c_str());
	std::fflush(stderr);
}

void FDebug::PrintFatalError(const char* File, int32 Line, const std::string& Message)
{
	std::fprintf(stderr, "Fatal error: [File:%s] [Line: %d]\n%s\n", File, Line, Message.c_str());
	std::fflush(stderr);
}

void FDebug::CheckFailed(const char* Expression, const char* File, int32 Line)
{
	Report(EAssertionKind::Check, Expression, File, Line, NoMessageText);
	Abort();
}

void FDebug::CheckFailedf(const char* Expression, const char* File, int32 Line, const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	std::string Message = FStringUtils::VPrintf(Format, Args);
	va_end(Args);
	Report(EAssertionKind::Check, Expression, File, Line, std::move(Message));
	Abort();
}

void FDebug::CheckNoEntryFailed(const char* File, int32 Line)
{
	Report(EAssertionKind::Check, "", File, Line, NoEntryText);
	Abort();
}

void FDebug::EnsureFailed(const char* Expression, const char* File, int32 Line)
{
	Report(EAssertionKind::Ensure, Expression, File, Line, NoMessageText);
}

void FDebug::EnsureFailedf(const char* Expression, const char* File, int32 Line, const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	std::string Message = FStringUtils::VPrintf(Format, Args);
	va_end(Args);
	Report(EAssertionKind::Ensure, Expression, File, Line, std::move(Message));
}

void FDebug::FatalError(const char* File, int32 Line, const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::string Message = FStringUtils::VPrintf(Format, Args);
	va_end(Args);
	PrintFatalError(File, Line, Message);
	const FFatalErrorHandler Handler = GFatalErrorHandler.load();
	// A fatal error raised inside an assertion handler finds depth 1 and skips this handler. The
	// depth is not lowered again because Abort follows.
	if (Handler && GReportDepth++ == 0)
	{
		Handler(File, Line, Message);
	}
	Abort();
}
