/*
 * Checks the assertion macros through handlers that are swapped in per test: the fixture installs
 * a recorder, and single tests replace it with a printing, re-entering or null handler. Failures
 * that return to the caller are read back from the shared GRecorded list, while those that abort
 * run in death tests. The handler is process-wide state, so the fixture saves the previous one
 * before each test and puts it back afterwards.
 */
#include "Platform/Core/Misc/AssertionMacros.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
struct FRecorded
{
	EAssertionKind Kind;
	std::string Expression;
	std::string File;
	int32 Line;
	std::string Message;
};

std::vector<FRecorded> GRecorded;

void RecordingHandler(const FAssertionFailure& Failure)
{
	GRecorded.push_back({Failure.Kind, Failure.Expression, Failure.File, Failure.Line, Failure.Message});
}

void PrintingHandler(const FAssertionFailure& Failure)
{
	// Written to stderr because EXPECT_DEATH matches its pattern against the stderr of the child
	// process; a list filled there would not reach the parent.
	std::fprintf(stderr, "shell report %s @%d: %s\n", Failure.Expression, Failure.Line, Failure.Message.c_str());
}

void FatalHandler(const char*, int32 Line, const std::string& Message)
{
	std::fprintf(stderr, "crash report line %d: %s\n", Line, Message.c_str());
}

// A handler that fails an ensure of its own must not report into itself again.
void ReenteringHandler(const FAssertionFailure& Failure)
{
	RecordingHandler(Failure);
	// Recording comes first, so a second entry into this handler would show up as a second record.
	ensureAlways(false);
}

class AssertTest : public testing::Test
{
protected:
	void SetUp() override
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		GRecorded.clear();
		Previous = FDebug::SetAssertionHandler(&RecordingHandler);
	}
	void TearDown() override { FDebug::SetAssertionHandler(Previous); }

	FAssertionHandler Previous = nullptr;
};

bool EnsureAtOneSite(bool bCondition)
{
	// The once-only state belongs to the place where the macro is expanded, so repeated calls must
	// all pass through this one line.
	return ensure(bCondition);
}

bool EnsureAlwaysAtOneSite(bool bCondition)
{
	return ensureAlwaysMsgf(bCondition, "value %d", 7);
}

int32 CountedArgument(int32& Calls)
{
	++Calls;
	return Calls;
}
}

TEST_F(AssertTest, EnsureReportsOncePerSiteAndYieldsTheCondition)
{
	EXPECT_TRUE(EnsureAtOneSite(true));
	EXPECT_FALSE(EnsureAtOneSite(false));
	EXPECT_FALSE(EnsureAtOneSite(false));
	ASSERT_EQ(GRecorded.size(), 1u);
	EXPECT_EQ(GRecorded[0].Kind, EAssertionKind::Ensure);
	EXPECT_EQ(GRecorded[0].Expression, "bCondition");
	EXPECT_EQ(GRecorded[0].Message, "Assertion Failed");
	EXPECT_NE(GRecorded[0].File.find("AssertTest.cpp"), std::string::npos);
	EXPECT_GT(GRecorded[0].Line, 0);

	EXPECT_FALSE(EnsureAlwaysAtOneSite(false));
	EXPECT_FALSE(EnsureAlwaysAtOneSite(false));
	EXPECT_TRUE(EnsureAlwaysAtOneSite(true));
	// One record from ensure plus one for each of the two failing ensureAlwaysMsgf calls; the
	// passing call adds none.
	ASSERT_EQ(GRecorded.size(), 3u);
	EXPECT_EQ(GRecorded[2].Message, "value 7");
}

TEST_F(AssertTest, MessagesAreFormattedOnlyOnFailure)
{
	int32 Calls = 0;
	EXPECT_TRUE(ensureMsgf(1 + 1 == 2, "%d", CountedArgument(Calls)));
	check(Calls == 0);
	checkf(Calls == 0, "%d", CountedArgument(Calls));
	EXPECT_EQ(Calls, 0);
	// The condition is tested while Calls is still 0 and fails; only then is the argument
	// evaluated, which gives "calls 1".
	EXPECT_FALSE(ensureMsgf(Calls == 1, "calls %d, %s", CountedArgument(Calls), "text"));
	EXPECT_EQ(Calls, 1);
	ASSERT_EQ(GRecorded.size(), 1u);
	EXPECT_EQ(GRecorded[0].Message, "calls 1, text");
	EXPECT_EQ(GRecorded[0].Expression, "Calls == 1");
}

TEST_F(AssertTest, EnsureInsideTheHandlerUsesTheDefaultReport)
{
	FDebug::SetAssertionHandler(&ReenteringHandler);
	EXPECT_FALSE(ensureAlways(false));
	EXPECT_EQ(GRecorded.size(), 1u);
}

TEST_F(AssertTest, VerifyEvaluatesItsExpression)
{
	int32 Calls = 0;
	// The expected values 1 and 2 also catch an expression that is evaluated twice.
	verify(CountedArgument(Calls) == 1);
	verifyf(CountedArgument(Calls) == 2, "never shown");
	EXPECT_EQ(Calls, 2);
}

TEST_F(AssertTest, FailedChecksReportThroughTheHandlerAndAbort)
{
	FDebug::SetAssertionHandler(&PrintingHandler);
	const int32 Level = 3;
	EXPECT_DEATH(check(Level == 4), "shell report Level == 4 @[0-9]+: Assertion Failed");
	EXPECT_DEATH(checkf(Level == 4, "level %d", Level), "shell report Level == 4 @[0-9]+: level 3");
	EXPECT_DEATH(verify(Level < 0), "shell report Level < 0");
	// There is no expression to print, which leaves two blanks between "report" and "@".
	EXPECT_DEATH(checkNoEntry(), "shell report  @[0-9]+: Unexpected Code Entry");
}

TEST_F(AssertTest, DefaultReportPrintsFileLineAndText)
{
	FDebug::SetAssertionHandler(nullptr);
	EXPECT_DEATH(checkf(false, "Recalculate spaces called without event context!"),
		"Assertion failed: false \\[File:.*AssertTest.cpp\\] \\[Line: [0-9]+\\]\nRecalculate spaces called without event context!");
}

TEST_F(AssertTest, FatalErrorPrintsRunsTheHandlerAndAborts)
{
	EXPECT_DEATH(LowLevelFatalError("Singleton accessed before initialization, this is fatal!"),
		"Fatal error: \\[File:.*AssertTest.cpp\\] \\[Line: [0-9]+\\]\nSingleton accessed before initialization, this is fatal!");
	// The handler is set inside the death statement, so it changes only the child process. The
	// pattern also fixes the order: the message is printed before the handler runs.
	EXPECT_DEATH(
		{
			FDebug::SetFatalErrorHandler(&FatalHandler);
			LowLevelFatalError("Pure virtual not implemented (%s)", "TFHeirarchicalFilter");
		},
		"Pure virtual not implemented \\(TFHeirarchicalFilter\\)\ncrash report line [0-9]+: Pure virtual not implemented \\(TFHeirarchicalFilter\\)");
}
