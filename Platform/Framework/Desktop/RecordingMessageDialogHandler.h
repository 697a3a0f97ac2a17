// A message dialog handler for tests: keeps every dialog and answers from a queue of scripted
// answers, the unattended answer once the queue is empty. Safe from several threads.
#pragma once

#include "Platform/Framework/Desktop/MessageDialog.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

struct FRecordedMessageDialog
{
	EAppMsgType::Type Type = EAppMsgType::Ok;
	std::string Message;
	std::string Title;

	bool operator==(const FRecordedMessageDialog&) const = default;
};

class FRecordingMessageDialogHandler final : public IMessageDialogHandler
{
public:
	EAppReturnType::Type Show(EAppMsgType::Type Type, const std::string& Message, const std::string& Title) override;

	void QueueAnswer(EAppReturnType::Type Answer);
	std::vector<FRecordedMessageDialog> GetDialogs() const;

private:
	mutable std::mutex Lock;
	std::deque<EAppReturnType::Type> Answers;
	std::vector<FRecordedMessageDialog> Dialogs;
};
