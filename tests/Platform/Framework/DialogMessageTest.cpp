/*
 * Checks what dialogs answer when nobody is there to click. Dialogs opened through FMessageDialog
 * go to the handler in place: the plain one prints to stderr and returns a fixed answer, while a
 * recording one, put in by a scoped service, answers from a queue and keeps what it was shown.
 */
#include "Platform/Framework/Desktop/MessageDialog.h"
#include "Platform/Framework/Desktop/RecordingMessageDialogHandler.h"

#include <gtest/gtest.h>

TEST(DialogMessage, UnattendedAnswers)
{
	struct FCase
	{
		EAppMsgType::Type Type;
		EAppReturnType::Type Expected;
	};
	// Cancel wins where the type offers it, otherwise No; a dialog with Ok alone answers Ok.
	const FCase Cases[] = {
		{EAppMsgType::Ok, EAppReturnType::Ok},
		{EAppMsgType::YesNoCancel, EAppReturnType::Cancel},
		{EAppMsgType::OkCancel, EAppReturnType::Cancel},
		{EAppMsgType::YesNo, EAppReturnType::No},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(GetUnattendedAnswer(Case.Type), Case.Expected) << "type " << int(Case.Type);
		testing::internal::CaptureStderr();
		EXPECT_EQ(FMessageDialog::Open(Case.Type, "Save changes?", "Save?"), Case.Expected) << "the plain handler never blocks";
		const std::string Printed = testing::internal::GetCapturedStderr();
		EXPECT_NE(Printed.find("[Save?] Save changes?"), std::string::npos) << Printed;
	}
}

TEST(DialogMessage, RecordingHandlerKeepsDialogsAndAnswersFromItsScript)
{
	// Declared outside the scope so that its dialogs can still be read after the plain handler is
	// back.
	FRecordingMessageDialogHandler Recording;
	{
		TScopedDesktopService<IMessageDialogHandler> Scope(Recording);
		Recording.QueueAnswer(EAppReturnType::Yes);
		EXPECT_EQ(FMessageDialog::Open(EAppMsgType::YesNoCancel, "Text one", "Title one"), EAppReturnType::Yes);
		EXPECT_EQ(FMessageDialog::Open(EAppMsgType::YesNoCancel, "Text two", "Title two"), EAppReturnType::Cancel) << "script used up";
	}
	EXPECT_EQ(&FMessageDialogHandler::Get(), &IMessageDialogHandler::GetPlain()) << "the scope puts the plain handler back";
	const std::vector<FRecordedMessageDialog> Expected = {
		{EAppMsgType::YesNoCancel, "Text one", "Title one"},
		{EAppMsgType::YesNoCancel, "Text two", "Title two"},
	};
	EXPECT_EQ(Recording.GetDialogs(), Expected);
}
