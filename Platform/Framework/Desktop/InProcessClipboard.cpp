#include "Platform/Framework/Desktop/InProcessClipboard.h"

void FInProcessClipboard::SetUnicodeText(std::string_view Text)
{
	const std::lock_guard Lock(Mutex);
	UnicodeText = std::string(Text);
	PlainText = std::string(Text);
}

std::optional<std::string> FInProcessClipboard::GetUnicodeText() const
{
	const std::lock_guard Lock(Mutex);
	return UnicodeText;
}

std::optional<std::string> FInProcessClipboard::GetPlainText() const
{
	const std::lock_guard Lock(Mutex);
	return PlainText;
}

void FInProcessClipboard::SetPlainTextOnly(std::string_view Text)
{
	const std::lock_guard Lock(Mutex);
	UnicodeText.reset();
	PlainText = std::string(Text);
}

void FInProcessClipboard::Clear()
{
	const std::lock_guard Lock(Mutex);
	UnicodeText.reset();
	PlainText.reset();
}
