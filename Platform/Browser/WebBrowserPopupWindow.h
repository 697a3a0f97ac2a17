// The browser window a page's pop-up would become. The headless host never shows one: it only
// records the request, so the application can give it a window of its own and close it again.
// Asking it to close marks it closing and reports back through its closing handler.
#pragma once

#include "Platform/Browser/WebBrowserPopupFeatures.h"

#include <functional>
#include <memory>
#include <string>

class FWebBrowserPopupWindow : public std::enable_shared_from_this<FWebBrowserPopupWindow>
{
public:
	using FClosingFunction = std::function<void(const std::weak_ptr<FWebBrowserPopupWindow>& Window)>;

	FWebBrowserPopupWindow(std::string InUrl, FWebBrowserPopupFeatures InFeatures)
		: Url(std::move(InUrl))
		, Features(std::move(InFeatures))
	{
	}

	const std::string& GetUrl() const { return Url; }
	const FWebBrowserPopupFeatures& GetFeatures() const { return Features; }
	bool IsClosing() const { return bClosing; }
	void SetOnClosing(FClosingFunction InOnClosing) { OnClosing = std::move(InOnClosing); }

	// Once only; the closing handler runs at once, as the browser would report it.
	void CloseBrowser(bool bForce, bool bBlockTillClosed)
	{
		(void)bForce;
		(void)bBlockTillClosed;
		if (bClosing)
		{
			return;
		}
		bClosing = true;
		if (OnClosing)
		{
			OnClosing(weak_from_this());
		}
	}

private:
	std::string Url;
	FWebBrowserPopupFeatures Features;
	FClosingFunction OnClosing;
	bool bClosing = false;
};
