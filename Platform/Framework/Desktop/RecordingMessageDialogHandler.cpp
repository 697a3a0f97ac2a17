#include "Platform/Framework/Desktop/RecordingMessageDialogHandler.h"

EAppReturnType::Type FRecordingMessageDialogHandler::Show(EAppMsgType::Type Type, const std::string& Message, const std::string& Title)
{
	std::lock_guard Guard(Lock);
	Dialogs.push_back({Type, Message, Title});
	if (Answers.empty())
	{
		return GetUnattendedAnswer(Type);
	}
	const EAppReturnType::Type Answer = Answers.front();
	Answers.pop_front();
	return Answer;
}

void FRecordingMessageDialogHandler::QueueAnswer(EAppReturnType::Type Answer)
{
	std::lock_guard Guard(Lock);
	Answers.push_back(Answer);
}

std::vector<FRecordedMessageDialog> FRecordingMessageDialogHandler::GetDialogs() const
{
	std::lock_guard Guard(Lock);
	return Dialogs;
}
