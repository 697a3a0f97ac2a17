#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace kor_crdt
{
// Ends the process after writing the message to standard error: the one way a C function
// reports a violated precondition, since nothing may unwind into its caller.
[[noreturn]] void fatal(std::string_view Message);

// The missing-value stop: a required value is absent.
[[noreturn]] void fatal_missing(std::string_view What);

// Runs the body of a C function; an exception that escapes it is fatal instead of crossing
// the C boundary.
template <class F>
auto guard_c_call(const char* Function, F&& Body) noexcept -> decltype(Body())
{
	try
	{
		return Body();
	}
	catch (const std::exception& Failure)
	{
		fatal(std::string(Function) + ": " + Failure.what());
	}
	catch (...)
	{
		fatal(std::string(Function) + ": unknown failure");
	}
}
}
