#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Framework/Desktop/FileDialogShell.h"
#include "Platform/Framework/Desktop/RecordingFileDialogShell.h"

#include <gtest/gtest.h>

namespace
{
// Replaces the process-wide command line for one block. The destructor puts the old one back even
// when a failed ASSERT leaves the test early.
class FScopedCommandLine
{
public:
	explicit FScopedCommandLine(std::string_view Line)
		: Previous(FCommandLine::Get())
	{
		FCommandLine::Set(Line);
	}
	~FScopedCommandLine() { FCommandLine::Set(Previous); }

private:
	// An owned copy, so the old text survives the call to Set.
	std::string Previous;
};

FFileDialogRequest MakeRequest(EFileDialogKind Kind, std::vector<FFileDialogFilter> Filters)
{
	FFileDialogRequest Request;
	Request.Kind = Kind;
	Request.Title = "Pick";
	Request.Filters = std::move(Filters);
	return Request;
}
}

TEST(DialogFileShell, PlainShellAnswersWithTheCommandLinePathOrCancels)
{
	const std::vector<FFileDialogFilter> Filters = {{"KORVEXAL Files", "*.korvexal"}};
	testing::internal::CaptureStderr();
	{
		FScopedCommandLine Line("-dialogopenpath=/tmp/in.korvexal");
		const std::optional<FFileDialogResult> Open = IFileDialogShell::GetPlain().Show(MakeRequest(EFileDialogKind::Open, Filters));
		ASSERT_TRUE(Open.has_value());
		EXPECT_EQ(Open->Paths, std::vector<std::string>{"/tmp/in.korvexal"});
		// Filter indexes count from 1, which leaves 0 to mean that there were no filters.
		EXPECT_EQ(Open->SelectedFilterIndex, 1);
		EXPECT_FALSE(IFileDialogShell::GetPlain().Show(MakeRequest(EFileDialogKind::Save, Filters)).has_value()) << "open path is no save path";
	}
	{
		// The quotes keep the blank inside the path and are not part of the result.
		FScopedCommandLine Line("-dialogsavepath=\"/tmp/with blank\"");
		const std::optional<FFileDialogResult> Save = IFileDialogShell::GetPlain().Show(MakeRequest(EFileDialogKind::Save, {}));
		ASSERT_TRUE(Save.has_value());
		EXPECT_EQ(Save->Paths, std::vector<std::string>{"/tmp/with blank"});
		EXPECT_EQ(Save->SelectedFilterIndex, 0) << "no filters, no index";
	}
	const std::string Printed = testing::internal::GetCapturedStderr();
	// The Save request in the first block had no path to answer with, so it must have printed
	// this.
	EXPECT_NE(Printed.find("cancelled"), std::string::npos) << Printed;
}

TEST(DialogFileShell, RecordingShellScriptsAnswersAndKeepsRequests)
{
	FRecordingFileDialogShell Recording;
	TScopedDesktopService<IFileDialogShell> Scope(Recording);
	Recording.QueueResult(FFileDialogResult{{"/a/b.png"}, 2});
	// An empty optional in the queue scripts a cancel.
	Recording.QueueResult(std::nullopt);

	const FFileDialogRequest Request = MakeRequest(EFileDialogKind::Save, {{"Images", "*.png;*.jpg"}, {"All", "*.*"}});
	const std::optional<FFileDialogResult> First = FFileDialogShell::Get().Show(Request);
	ASSERT_TRUE(First.has_value());
	EXPECT_EQ(First->SelectedFilterIndex, 2);
	EXPECT_FALSE(FFileDialogShell::Get().Show(Request).has_value()) << "scripted cancel";
	EXPECT_FALSE(FFileDialogShell::Get().Show(Request).has_value()) << "empty script cancels";
	// Requests are kept even when the answer is a cancel.
	ASSERT_EQ(Recording.GetRequests().size(), 3u);
	EXPECT_EQ(Recording.GetRequests()[0].Filters, Request.Filters);
}
