#include "Platform/Framework/Desktop/ScopedSlowTask.h"

namespace
{
std::vector<FText>& OpenDialogs()
{
	static std::vector<FText> Dialogs;
	return Dialogs;
}
}

FScopedSlowTask::FScopedSlowTask(float InAmountOfWork, const FText& InDefaultMessage)
	: AmountOfWork(InAmountOfWork)
	, DefaultMessage(InDefaultMessage)
{
}

FScopedSlowTask::~FScopedSlowTask()
{
	if (bDialogOpen && !OpenDialogs().empty())
	{
		OpenDialogs().pop_back();
	}
}

void FScopedSlowTask::MakeDialog(bool bShowCancelButton)
{
	(void)bShowCancelButton;
	(void)AmountOfWork;
	if (!bDialogOpen)
	{
		bDialogOpen = true;
		OpenDialogs().push_back(DefaultMessage);
	}
}

const std::vector<FText>& FScopedSlowTask::GetOpenDialogs()
{
	return OpenDialogs();
}
