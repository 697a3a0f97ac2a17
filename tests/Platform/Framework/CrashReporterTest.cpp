/*
 * Checks the crash reporter interface through a recording implementation and through the plain one
 * that prints to stderr. The first test installs the recorder as the current service and reads
 * back what was sent through the global access point; the others call a reporter directly. Spans
 * form a tree held by shared pointers, and they must finish once, even after their reporter is
 * gone.
 */
#include "Platform/Framework/Desktop/RecordingCrashReporter.h"

#include <gtest/gtest.h>

#include <thread>

TEST(CrashReporter, RecordsMessagesTagsUserAndGameData)
{
	FRecordingCrashReporter Recording;
	// Declared after Recording, so it is destroyed first and the service does not outlive the
	// object it refers to.
	TScopedDesktopService<ICrashReporter> Scope(Recording);

	ICrashReporter& Reporter = FCrashReporter::Get();
	EXPECT_FALSE(Reporter.CaptureMessage("first", ESentryLevel::Error).empty());
	Reporter.CaptureMessage("second", ESentryLevel::Warning);
	Reporter.SetTag("git_tag", "0.1");
	Reporter.SetTag("release", "0.1");
	Reporter.SetTag("git_tag", "0.2");
	Reporter.SetUser({"id-1", "Ada", "ada@example.com"});
	Reporter.SetGameData("__sentry", "{}");

	const std::vector<FRecordedSentryMessage> ExpectedMessages = {{"first", ESentryLevel::Error}, {"second", ESentryLevel::Warning}};
	EXPECT_EQ(Recording.GetMessages(), ExpectedMessages);
	const std::vector<std::pair<std::string, std::string>> ExpectedTags = {{"git_tag", "0.2"}, {"release", "0.1"}};
	EXPECT_EQ(Recording.GetTags(), ExpectedTags) << "a tag set again keeps its place";
	EXPECT_EQ(Recording.GetUser(), (FSentryUser{"id-1", "Ada", "ada@example.com"}));
	EXPECT_EQ(Recording.FindGameData("__sentry"), "{}");
	// A missing key gives no value, which differs from an empty string stored under that key.
	EXPECT_FALSE(Recording.FindGameData("other").has_value());
}

TEST(CrashReporter, TransactionsHaveSpansThatFinishOnce)
{
	FRecordingCrashReporter Recording;
	std::shared_ptr<FSentryTransaction> Transaction = Recording.StartTransaction("2D Boolean Operation", "operation");
	ASSERT_NE(Transaction, nullptr);
	std::shared_ptr<FSentrySpan> Child = Transaction->StartChild("union", "two polygons");
	std::shared_ptr<FSentrySpan> Grandchild = Child->StartChild("clip", "");
	EXPECT_EQ(Grandchild->GetParent(), Child);
	EXPECT_EQ(Child->GetParent(), Transaction);

	Grandchild->Finish();
	Child->Finish();
	// The second Finish must be ignored, or "union" would be listed twice below.
	Child->Finish();
	Transaction->Finish();
	EXPECT_TRUE(Transaction->IsFinished());
	// Operations are listed in the order they finished, innermost first, and the transaction
	// appears by its operation, not its name.
	EXPECT_EQ(Recording.GetFinishedOperations(), (std::vector<std::string>{"clip", "union", "operation"}));
	ASSERT_EQ(Recording.GetTransactions().size(), 1u);
	EXPECT_EQ(Recording.GetTransactions()[0]->GetName(), "2D Boolean Operation");
	// Only direct children are listed; the grandchild belongs to Child.
	EXPECT_EQ(Transaction->GetChildren(), std::vector<std::shared_ptr<FSentrySpan>>{Child});
}

TEST(CrashReporter, SpanOutlivesItsReporter)
{
	std::shared_ptr<FSentryTransaction> Transaction;
	{
		FRecordingCrashReporter Recording;
		Transaction = Recording.StartTransaction("Long", "op");
	}
	// The recorder was destroyed at the end of the block, so finishing must work without reaching
	// it.
	Transaction->Finish();
	EXPECT_TRUE(Transaction->IsFinished());
}

TEST(CrashReporter, PlainReporterPrintsToStderr)
{
	testing::internal::CaptureStderr();
	// Called while stderr is being captured, so both the message and the finished span end up in
	// Printed.
	ICrashReporter& Plain = ICrashReporter::GetPlain();
	const std::string Id = Plain.CaptureMessage("Failed Assertion (X.cpp @Line 1) :Assertion Failed", ESentryLevel::Error);
	Plain.StartTransaction("Name", "op")->Finish();
	const std::string Printed = testing::internal::GetCapturedStderr();
	EXPECT_EQ(Id.size(), 32u);
	EXPECT_NE(Printed.find("error: Failed Assertion (X.cpp @Line 1) :Assertion Failed\n"), std::string::npos) << Printed;
	EXPECT_NE(Printed.find("span op finished"), std::string::npos) << Printed;
}

TEST(CrashReporter, MessagesFromSeveralThreadsAreAllKept)
{
	FRecordingCrashReporter Recording;
	std::vector<std::thread> Threads;
	for (int Thread = 0; Thread < 4; ++Thread)
	{
		Threads.emplace_back([&] {
			for (int Index = 0; Index < 100; ++Index)
			{
				Recording.CaptureMessage("m", ESentryLevel::Error);
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		// All threads must end before the count is read. Joining is also required because
		// destroying a running std::thread terminates the program. Four threads with 100 messages
		// each give 400, and an unguarded list could lose some.
		Thread.join();
	}
	EXPECT_EQ(Recording.GetMessages().size(), 400u);
}
