#include "Platform/Framework/Desktop/Clipboard.h"

#include "Platform/Framework/Desktop/InProcessClipboard.h"

IClipboard& IClipboard::GetPlain()
{
	static FInProcessClipboard Plain;
	return Plain;
}

void FPlatformClipboard::Copy(std::string_view Text)
{
	FClipboard::Get().SetUnicodeText(Text);
}

std::string FPlatformClipboard::Paste()
{
	const IClipboard& Clipboard = FClipboard::Get();
	if (std::optional<std::string> Unicode = Clipboard.GetUnicodeText())
	{
		return *std::move(Unicode);
	}
	return Clipboard.GetPlainText().value_or(std::string());
}
