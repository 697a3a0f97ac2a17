// The operating system's default handler for URLs (the system web browser), as a stand-in.
// FPlatformUrl::LaunchURL is the way in; it hands only web and mail addresses on.
#pragma once

#include "Platform/Framework/Desktop/DesktopService.h"

#include <string>
#include <string_view>

class IUrlHandler
{
public:
	static IUrlHandler& GetPlain();

	virtual ~IUrlHandler() = default;
	virtual void OpenUrl(std::string_view Url) = 0;
};

using FUrlHandler = TDesktopService<IUrlHandler>;

struct FPlatformUrl
{
	// URLs come from the page, so only "http:", "https:" and "mailto:" addresses (scheme in any
	// case) reach the handler; anything else, such as "file:" or a program path, is refused with
	// a text in OutError and false.
	static bool LaunchURL(std::string_view Url, std::string* OutError = nullptr);
};

class FPlainUrlHandler final : public IUrlHandler
{
public:
	void OpenUrl(std::string_view Url) override;
};
