// FInProcessClipboard: a clipboard that lives in the process, for headless runs and tests. Another
// program's plain text is put there with SetPlainTextOnly.
#pragma once

#include "Platform/Framework/Desktop/Clipboard.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class FInProcessClipboard final : public IClipboard
{
public:
	void SetUnicodeText(std::string_view Text) override;
	std::optional<std::string> GetUnicodeText() const override;
	std::optional<std::string> GetPlainText() const override;

	// Plain text without a Unicode form, as an older program leaves it.
	void SetPlainTextOnly(std::string_view Text);
	void Clear();

private:
	mutable std::mutex Mutex;
	std::optional<std::string> UnicodeText;
	std::optional<std::string> PlainText;
};
