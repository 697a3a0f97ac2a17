/*
 * Funnels the three public senders through SendText, which varies only the key it writes, so one
 * command carries one text and says nothing of the other two.
 */
#include "Source/Brackenfold/UI/Controllers/BFStatusBarController.h"

#include "Platform/Core/String/Text.h"

void FBFStatusBarController::SendTooltip(const FText& Text)
{
	SendText("toolTipText", Text);
}

void FBFStatusBarController::SendLeftStatusText(const FText& Text)
{
	SendText("leftStatusText", Text);
}

void FBFStatusBarController::SendRightStatusText(const FText& Text)
{
	SendText("rightStatusText", Text);
}

void FBFStatusBarController::SendText(const char* Key, const FText& Text)
{
	FBFBindingCommand Command("set_tooltip");
	Command.Data->SetStringField(Key, Text.ToString());
	QueueCommand(Command);
}
