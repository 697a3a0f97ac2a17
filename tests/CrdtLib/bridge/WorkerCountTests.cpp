// The worker count a server starts with: KOR_CRDT_WORKERS can lower it; other values are logged
// and ignored.
#include "CrdtLib/bridge/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace
{
using kor_crdt::Runtime;

// Sets KOR_CRDT_WORKERS for one case and puts the old value back after it.
class WorkersVariable
{
public:
	// An empty optional stands for "not set", which differs from an empty string: that one is set
	// and has to be rejected.
	explicit WorkersVariable(const std::optional<std::string>& Value)
	{
		if (const char* Old = std::getenv("KOR_CRDT_WORKERS"))
		{
			// Copied into a string, since the setenv or unsetenv below may invalidate the pointer
			// that getenv returned.
			Saved = Old;
		}
		if (Value)
		{
			setenv("KOR_CRDT_WORKERS", Value->c_str(), 1);
		}
		else
		{
			unsetenv("KOR_CRDT_WORKERS");
		}
	}
	~WorkersVariable()
	{
		if (Saved)
		{
			setenv("KOR_CRDT_WORKERS", Saved->c_str(), 1);
		}
		else
		{
			unsetenv("KOR_CRDT_WORKERS");
		}
	}

private:
	// Stays empty when the variable was not set before, so the destructor unsets it instead of
	// leaving an empty value.
	std::optional<std::string> Saved;
};

TEST(WorkerCount, TheVariableLowersTheDefaultAndBadValuesAreLogged)
{
	const unsigned Default = Runtime::default_thread_count();
	struct Case
	{
		std::optional<std::string> Value;
		unsigned Expected;
		bool Logged;
	};
	// The accepted range is 1 to Default, which depends on the machine. min(2u, Default) keeps the
	// third row valid where Default is 1, and Default + 1 is the first value too large. "2x" and "
	// 2" show that the whole text must be digits; the last value does not fit in 64 bits.
	const Case Cases[] = {
		{std::nullopt, Default, false},
		{"1", 1, false},
		{std::to_string(std::min(2u, Default)), std::min(2u, Default), false},
		{std::to_string(Default), Default, false},
		{"0", Default, true},
		{"-1", Default, true},
		{"", Default, true},
		{"two", Default, true},
		{"2x", Default, true},
		{" 2", Default, true},
		{std::to_string(Default + 1), Default, true},
		{"99999999999999999999", Default, true},
	};
	for (const Case& Row : Cases)
	{
		SCOPED_TRACE(Row.Value ? "\"" + *Row.Value + "\"" : std::string("unset"));
		WorkersVariable Variable(Row.Value);
		testing::internal::CaptureStdout();
		const unsigned Count = Runtime::configured_thread_count();
		const std::string Printed = testing::internal::GetCapturedStdout();
		EXPECT_EQ(Count, Row.Expected);
		if (Row.Logged)
		{
			EXPECT_EQ(Printed, "kor_crdt - Ignoring KOR_CRDT_WORKERS=\"" + *Row.Value + "\": not a whole number from 1 to " + std::to_string(Default) + "\n");
		}
		else
		{
			EXPECT_EQ(Printed, "");
		}
	}
}
}
