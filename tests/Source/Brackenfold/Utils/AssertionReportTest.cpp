/*
 * Checks how a failed assertion becomes a crash reporter message and, in internal runs, a dialog.
 * The fixture puts recording services in place of the crash reporter and the dialog handler; the
 * tests then report directly, through a macro or through a platform ensure, and read back what was
 * recorded. Whether a dialog appears depends on the process-wide command line and on the feature
 * flags, so scoped objects set both and have to be alive while the report is made. A dialog is
 * shown once per format in a session, so a test that expects one needs a format that has not been
 * shown before.
 */
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Framework/Desktop/MessageDialog.h"
#include "Platform/Framework/Desktop/RecordingCrashReporter.h"
#include "Platform/Tasks/GameThread.h"
#include "Platform/Framework/Desktop/RecordingMessageDialogHandler.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
class FScopedCommandLine
{
public:
	explicit FScopedCommandLine(std::string_view Line)
		: Previous(FCommandLine::Get())
	{
		FCommandLine::Set(Line);
	}
	// Restoring in the destructor covers the early return of a failed ASSERT as well, so the next
	// test starts from the earlier command line.
	~FScopedCommandLine() { FCommandLine::Set(Previous); }

private:
	// An owned copy, taken before Set replaces the line, so it does not depend on the storage
	// behind FCommandLine::Get().
	std::string Previous;
};

// Crash reporter and dialogs recorded; the command line and flags of the row under test.
class AssertionReport : public testing::Test
{
protected:
	// The recorders are declared before the scopes that install them. Members are destroyed in
	// reverse order, so the scopes end while the recorders they refer to still exist.
	FRecordingCrashReporter CrashReporter;
	FRecordingMessageDialogHandler Dialogs;
	TScopedDesktopService<ICrashReporter> CrashReporterScope{CrashReporter};
	TScopedDesktopService<IMessageDialogHandler> DialogScope{Dialogs};

	// Returns the texts in the order they were reported and expects each one to have the Error
	// level. A test that reports at another level has to read GetMessages() itself.
	std::vector<std::string> Messages() const
	{
		std::vector<std::string> Texts;
		for (const FRecordedSentryMessage& Message : CrashReporter.GetMessages())
		{
			EXPECT_EQ(Message.Level, ESentryLevel::Error);
			Texts.push_back(Message.Message);
		}
		return Texts;
	}
};
}

TEST_F(AssertionReport, TextNamesTheFileWithoutItsFolders)
{
	struct FCase
	{
		const char* SourceFile;
		int32 Line;
		const char* Expected;
	};
	// A path is cut after its last forward slash if it has one, and otherwise after its last
	// backslash. That is why the mixed path keeps "Source\Data\X.cpp". A path that ends in a slash
	// leaves an empty name, and the line number is printed as given, even when negative.
	const FCase Cases[] = {
		{"C:\\a\\b\\X.cpp", 12, "Failed Assertion (X.cpp @Line 12) :Assertion Failed"},
		{"/home/dev/Source/Brackenfold/Data/BFKeyPlanData.cpp", 762, "Failed Assertion (BFKeyPlanData.cpp @Line 762) :Assertion Failed"},
		{"C:/Work/Source\\Data\\X.cpp", 3, "Failed Assertion (Source\\Data\\X.cpp @Line 3) :Assertion Failed"},
		{"X.cpp", 1, "Failed Assertion (X.cpp @Line 1) :Assertion Failed"},
		{"", 0, "Failed Assertion ( @Line 0) :Assertion Failed"},
		{"dir/", -5, "Failed Assertion ( @Line -5) :Assertion Failed"},
	};
	std::vector<std::string> Expected;
	for (const FCase& Case : Cases)
	{
		BF::ReportFailedAssertion(ESentryLevel::Error, Case.SourceFile, Case.Line, "Assertion Failed");
		Expected.push_back(Case.Expected);
	}
	EXPECT_EQ(Messages(), Expected);
}

TEST_F(AssertionReport, FormatsItsArgumentsAndKeepsTheLevel)
{
	BF::ReportFailedAssertion(ESentryLevel::Warning, "a/Y.cpp", 7, "Crashed Due To Dangling Pointer %s", "BFLevelData_3");
	// The macro records the line it stands on, so it must stay directly below this one. Anything
	// put between them, even a comment, makes the expected number wrong.
	const int32 EntryLine = __LINE__ + 1;
	BF_REPORT_UNEXPECTED_CODE_ENTRY();
	const std::vector<FRecordedSentryMessage> Recorded = CrashReporter.GetMessages();
	ASSERT_EQ(Recorded.size(), 2u);
	// This report is a Warning, so the whole record is compared here and Messages(), which expects
	// Error, is not used.
	EXPECT_EQ(Recorded[0], (FRecordedSentryMessage{"Failed Assertion (Y.cpp @Line 7) :Crashed Due To Dangling Pointer BFLevelData_3", ESentryLevel::Warning}));
	EXPECT_EQ(Recorded[1].Message, "Failed Assertion (AssertionReportTest.cpp @Line " + std::to_string(EntryLine) + ") :Unexpected Code Entry");
	EXPECT_TRUE(Dialogs.GetDialogs().empty()) << "no dialog without -internal";
}

TEST_F(AssertionReport, InternalRunsShowOneDialogPerFormat)
{
	// A dialog needs the switch on the command line and the flag in the flag module, so both are
	// set from the same text.
	FScopedCommandLine Line("-internal");
	FBFScopedFeatureFlags Flags("-internal");
	BF::ReportFailedAssertion(ESentryLevel::Error, "C:\\src\\First.cpp", 10, "Trying to get root focus, but the focus chain is empty.");
	BF::ReportFailedAssertion(ESentryLevel::Error, "/src/Second.cpp", 20, "Trying to get root focus, but the focus chain is empty.");
	BF::ReportFailedAssertion(ESentryLevel::Error, "/src/Third.cpp", 30, "FlushGravitySolverInvalidation: Dangling building found");
	// These two share a format but differ in argument and line. The format decides whether a
	// dialog was already shown, so "Outer B" gets none. The first pair likewise shares one dialog
	// across two files, and five reports give three dialogs.
	BF::ReportFailedAssertion(ESentryLevel::Error, "/src/Fourth.cpp", 40, "Outer %s", "A");
	BF::ReportFailedAssertion(ESentryLevel::Error, "/src/Fourth.cpp", 41, "Outer %s", "B");

	EXPECT_EQ(Messages().size(), 5u) << "every report reaches the crash reporter";
	const std::vector<FRecordedMessageDialog> Expected = {
		{EAppMsgType::Ok,
			"Failed Assertion (First.cpp @Line 10) :Trying to get root focus, but the focus chain is empty.\n Please inform a developer ASAP. This message will not display again this session.",
			"Failed Assertion (First.cpp @Line 10) :"},
		{EAppMsgType::Ok,
			"Failed Assertion (Third.cpp @Line 30) :FlushGravitySolverInvalidation: Dangling building found\n Please inform a developer ASAP. This message will not display again this session.",
			"Failed Assertion (Third.cpp @Line 30) :"},
		{EAppMsgType::Ok,
			"Failed Assertion (Fourth.cpp @Line 40) :Outer A\n Please inform a developer ASAP. This message will not display again this session.",
			"Failed Assertion (Fourth.cpp @Line 40) :"},
	};
	EXPECT_EQ(Dialogs.GetDialogs(), Expected);
}

TEST_F(AssertionReport, DialogNeedsBothTheSwitchAndTheFlag)
{
	struct FCase
	{
		const char* CommandLine;
		bool bDialog;
	};
	// The second row has the switch but turns the flag off. The third names a group called
	// internal, which is not the switch. The fourth gives the switch with a slash in place of a
	// dash.
	const FCase Cases[] = {
		{"", false},
		{"-internal -disablefeatures=ShowDialogOnFailedSentryAssertionInternal", false},
		{"-featuregroup=internal", false},
		{"/internal", true},
	};
	int32 Row = 0;
	for (const FCase& Case : Cases)
	{
		FScopedCommandLine Line(Case.CommandLine);
		FBFScopedFeatureFlags Flags(Case.CommandLine);
		EXPECT_EQ(BF::ShouldShowAssertionDialog(), Case.bDialog) << Case.CommandLine;
		// A format of its own per row, so that no row finds the dialog already shown.
		BF::ReportFailedAssertion(ESentryLevel::Error, "Z.cpp", Row, "Row check %d", Row);
		// The recorder is not cleared between rows, so this count is cumulative. It works because
		// the one row that shows a dialog comes last; a row added after it would have to count
		// that dialog too.
		EXPECT_EQ(Dialogs.GetDialogs().size(), Case.bDialog ? 1u : 0u) << Case.CommandLine;
		++Row;
	}
	EXPECT_EQ(Messages().size(), 4u);
}

TEST_F(AssertionReport, ReportsBeforeTheFlagModuleShowNoDialog)
{
	// This test creates no flag scope, and it needs the module to be absent. The switch is still
	// set below, so the missing module is what holds the dialog back.
	ASSERT_FALSE(FBrackenfoldFeatureFlagsModule::IsAvailable());
	FScopedCommandLine Line("-internal");
	BF::ReportFailedAssertion(ESentryLevel::Error, "Early.cpp", 1, "Early report");
	EXPECT_EQ(Messages().size(), 1u);
	EXPECT_TRUE(Dialogs.GetDialogs().empty());
}

TEST_F(AssertionReport, ReportsFromWorkersQueueTheirDialogForTheGameThread)
{
	FScopedCommandLine Line("-internal");
	FBFScopedFeatureFlags Flags("-internal");
	std::thread Worker([] { BF::ReportFailedAssertion(ESentryLevel::Error, "Worker.cpp", 5, "Report from a pipeline stage"); });
	// Joining first means the recorders are read after the worker has finished writing to them.
	Worker.join();
	EXPECT_EQ(Messages().size(), 1u);
	EXPECT_TRUE(Dialogs.GetDialogs().empty()) << "the worker does not open the dialog itself";
	// Runs the queued task on this thread, which stands for the game thread here. The dialog
	// appears at this point and not before.
	ProcessGameThreadTasks();
	ASSERT_EQ(Dialogs.GetDialogs().size(), 1u);
	EXPECT_EQ(Dialogs.GetDialogs()[0].Title, "Failed Assertion (Worker.cpp @Line 5) :");
}

TEST_F(AssertionReport, PlatformEnsuresBecomeReports)
{
	// The handler is process-wide, so the previous one is kept and put back right after the
	// ensure, before any expectation is checked.
	const FAssertionHandler Previous = FDebug::SetAssertionHandler(&BF::HandlePlatformAssertion);
	// The ensure has to stay directly below this line, since its own line number is what the
	// report must contain.
	const int32 EnsureLine = __LINE__ + 1;
	const bool bResult = ensure(1 + 1 == 3);
	FDebug::SetAssertionHandler(Previous);
	EXPECT_FALSE(bResult);
	// The report carries the general text "Assertion Failed" and not the expression that failed.
	EXPECT_EQ(Messages(), std::vector<std::string>{"Failed Assertion (AssertionReportTest.cpp @Line " + std::to_string(EnsureLine) + ") :Assertion Failed"});
}
