// The operating system's clipboard, as a stand-in. It holds text in two forms, as desktops do:
// Unicode text and plain text. FPlatformClipboard is the way in: it writes Unicode text and reads
// Unicode text, else plain text. The plain implementation keeps the text in the process (the
// application runs headless); a desktop build installs one over the system's clipboard.
#pragma once

#include "Platform/Framework/Desktop/DesktopService.h"

#include <optional>
#include <string>
#include <string_view>

class IClipboard
{
public:
	static IClipboard& GetPlain();

	virtual ~IClipboard() = default;
	// Replaces the clipboard's content (both forms) by the UTF-8 text.
	virtual void SetUnicodeText(std::string_view Text) = 0;
	virtual std::optional<std::string> GetUnicodeText() const = 0;
	virtual std::optional<std::string> GetPlainText() const = 0;
};

using FClipboard = TDesktopService<IClipboard>;

struct FPlatformClipboard
{
	static void Copy(std::string_view Text);
	// The Unicode text, else the plain text, else empty.
	static std::string Paste();
};
