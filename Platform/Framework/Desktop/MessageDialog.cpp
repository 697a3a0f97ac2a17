#include "Platform/Framework/Desktop/MessageDialog.h"

#include <cstdio>

const char* LexToString(EAppReturnType::Type Answer)
{
	switch (Answer)
	{
	case EAppReturnType::No:
		return "No";
	case EAppReturnType::Yes:
		return "Yes";
	case EAppReturnType::YesAll:
		return "YesAll";
	case EAppReturnType::NoAll:
		return "NoAll";
	case EAppReturnType::Cancel:
		return "Cancel";
	case EAppReturnType::Ok:
		return "Ok";
	case EAppReturnType::Retry:
		return "Retry";
	case EAppReturnType::Continue:
		return "Continue";
	}
	return "Unknown";
}

EAppReturnType::Type GetUnattendedAnswer(EAppMsgType::Type Type)
{
	switch (Type)
	{
	case EAppMsgType::Ok:
		return EAppReturnType::Ok;
	case EAppMsgType::YesNo:
		return EAppReturnType::No;
	case EAppMsgType::OkCancel:
	case EAppMsgType::YesNoCancel:
		return EAppReturnType::Cancel;
	}
	return EAppReturnType::Cancel;
}

IMessageDialogHandler& IMessageDialogHandler::GetPlain()
{
	static FPlainMessageDialogHandler Plain;
	return Plain;
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type Type, const FText& Message, const FText& Title)
{
	return Open(Type, Message.ToString(), Title.ToString());
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type Type, const std::string& Message, const std::string& Title)
{
	return FMessageDialogHandler::Get().Show(Type, Message, Title);
}

EAppReturnType::Type FPlainMessageDialogHandler::Show(EAppMsgType::Type Type, const std::string& Message, const std::string& Title)
{
	const EAppReturnType::Type Answer = GetUnattendedAnswer(Type);
	std::fprintf(stderr, "MessageDialog: [%s] %s (answered %s)\n", Title.c_str(), Message.c_str(), LexToString(Answer));
	return Answer;
}
