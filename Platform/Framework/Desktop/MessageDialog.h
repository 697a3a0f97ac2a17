// Modal message dialogs, as a stand-in. FMessageDialog::Open is the way in; the installed
// handler shows the dialog. Unattended runs answer the button a dialog of that type falls back
// to: OK for an OK dialog, Cancel (or No where there is no Cancel) otherwise.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/String/Text.h"
#include "Platform/Framework/Desktop/DesktopService.h"

#include <string>
#include <string_view>

namespace EAppMsgType
{
enum Type : uint8
{
	Ok,
	YesNo,
	OkCancel,
	YesNoCancel,
};
}

namespace EAppReturnType
{
enum Type : uint8
{
	No,
	Yes,
	YesAll,
	NoAll,
	Cancel,
	Ok,
	Retry,
	Continue,
};
}

// "Ok", "Yes", "Cancel", ...
const char* LexToString(EAppReturnType::Type Answer);
EAppReturnType::Type GetUnattendedAnswer(EAppMsgType::Type Type);

class IMessageDialogHandler
{
public:
	static IMessageDialogHandler& GetPlain();

	virtual ~IMessageDialogHandler() = default;
	virtual EAppReturnType::Type Show(EAppMsgType::Type Type, const std::string& Message, const std::string& Title) = 0;
};

using FMessageDialogHandler = TDesktopService<IMessageDialogHandler>;

struct FMessageDialog
{
	static EAppReturnType::Type Open(EAppMsgType::Type Type, const FText& Message, const FText& Title);
	static EAppReturnType::Type Open(EAppMsgType::Type Type, const std::string& Message, const std::string& Title);
};

// Headless: prints the dialog to stderr and answers the unattended answer at once.
class FPlainMessageDialogHandler final : public IMessageDialogHandler
{
public:
	EAppReturnType::Type Show(EAppMsgType::Type Type, const std::string& Message, const std::string& Title) override;
};
