// Developer checks. Every failed check or ensure goes to one replaceable report function (the
// application installs its own; the default prints to stderr). A failed check then stops the process;
// a failed ensure returns false and the caller goes on. LowLevelFatalError prints and stops.
//
// The lower-case macro names clash with functions called check() in some libraries (Boost.Geometry's
// concept checks): include such headers first, or define BF_NO_SHORT_ASSERTION_MACROS and use the
// BF_ forms.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <atomic>
#include <string>

enum class EAssertionKind : uint8
{
	Check,
	Ensure,
};

struct FAssertionFailure
{
	EAssertionKind Kind = EAssertionKind::Check;
	// The failed expression as written; empty for checkNoEntry.
	const char* Expression = "";
	// The source path as the compiler gives it.
	const char* File = "";
	int32 Line = 0;
	// The caller's text; "Assertion Failed" when it gave none, "Unexpected Code Entry" for checkNoEntry.
	std::string Message;
};

using FAssertionHandler = void (*)(const FAssertionFailure& Failure);
using FFatalErrorHandler = void (*)(const char* File, int32 Line, const std::string& Message);

struct FDebug
{
	static constexpr const char* NoMessageText = "Assertion Failed";
	static constexpr const char* NoEntryText = "Unexpected Code Entry";

	// Install the report functions; each returns the one it replaces. An assertion handler replaces the
	// default report (nullptr restores it). A fatal error is always printed to stderr; a fatal-error
	// handler runs after that, before the process aborts, and cannot prevent the abort.
	static FAssertionHandler SetAssertionHandler(FAssertionHandler Handler);
	static FFatalErrorHandler SetFatalErrorHandler(FFatalErrorHandler Handler);

	static void DefaultAssertionHandler(const FAssertionFailure& Failure);
	static void PrintFatalError(const char* File, int32 Line, const std::string& Message);

	[[noreturn]] static void CheckFailed(const char* Expression, const char* File, int32 Line);
	[[noreturn]] static void CheckFailedf(const char* Expression, const char* File, int32 Line, const char* Format, ...)
		__attribute__((format(printf, 4, 5)));
	[[noreturn]] static void CheckNoEntryFailed(const char* File, int32 Line);
	static void EnsureFailed(const char* Expression, const char* File, int32 Line);
	static void EnsureFailedf(const char* Expression, const char* File, int32 Line, const char* Format, ...)
		__attribute__((format(printf, 4, 5)));
	[[noreturn]] static void FatalError(const char* File, int32 Line, const char* Format, ...)
		__attribute__((format(printf, 3, 4)));
};

#define BF_CHECK(Expr) \
	do \
	{ \
		if (!(Expr)) [[unlikely]] \
		{ \
			FDebug::CheckFailed(#Expr, __FILE__, __LINE__); \
		} \
	} while (false)

#define BF_CHECKF(Expr, Format, ...) \
	do \
	{ \
		if (!(Expr)) [[unlikely]] \
		{ \
			FDebug::CheckFailedf(#Expr, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__); \
		} \
	} while (false)

#define BF_CHECK_NO_ENTRY() FDebug::CheckNoEntryFailed(__FILE__, __LINE__)

// An ensure reports the first failure at its call site, an ensure-always every one; both yield the
// value of the condition as a bool.
#define BF_ENSURE_IMPL(bAlways, Expr, Report) \
	(static_cast<bool>(Expr) || [&]() -> bool \
		{ \
			static std::atomic<bool> bReported{false}; \
			if ((bAlways) || !bReported.exchange(true)) \
			{ \
				Report; \
			} \
			return false; \
		}())

#define BF_ENSURE(Expr) BF_ENSURE_IMPL(false, Expr, FDebug::EnsureFailed(#Expr, __FILE__, __LINE__))
#define BF_ENSURE_MSGF(Expr, Format, ...) \
	BF_ENSURE_IMPL(false, Expr, FDebug::EnsureFailedf(#Expr, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__))
#define BF_ENSURE_ALWAYS(Expr) BF_ENSURE_IMPL(true, Expr, FDebug::EnsureFailed(#Expr, __FILE__, __LINE__))
#define BF_ENSURE_ALWAYS_MSGF(Expr, Format, ...) \
	BF_ENSURE_IMPL(true, Expr, FDebug::EnsureFailedf(#Expr, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__))

#define LowLevelFatalError(Format, ...) FDebug::FatalError(__FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__)

#ifndef BF_NO_SHORT_ASSERTION_MACROS
#define check(Expr) BF_CHECK(Expr)
#define checkf(Expr, Format, ...) BF_CHECKF(Expr, Format __VA_OPT__(, ) __VA_ARGS__)
// verify evaluates its expression in every build, as check does here: checks are never compiled out.
#define verify(Expr) BF_CHECK(Expr)
#define verifyf(Expr, Format, ...) BF_CHECKF(Expr, Format __VA_OPT__(, ) __VA_ARGS__)
#define checkNoEntry() BF_CHECK_NO_ENTRY()
#define ensure(Expr) BF_ENSURE(Expr)
#define ensureMsgf(Expr, Format, ...) BF_ENSURE_MSGF(Expr, Format __VA_OPT__(, ) __VA_ARGS__)
#define ensureAlways(Expr) BF_ENSURE_ALWAYS(Expr)
#define ensureAlwaysMsgf(Expr, Format, ...) BF_ENSURE_ALWAYS_MSGF(Expr, Format __VA_OPT__(, ) __VA_ARGS__)
#endif
