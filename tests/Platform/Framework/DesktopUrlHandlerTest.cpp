/*
 * Checks which addresses are passed on to the installed handler, whatever the case of their
 * scheme, and which are refused with an error text.
 */
#include "Platform/Framework/Desktop/UrlHandler.h"
#include "Platform/Framework/Desktop/RecordingUrlHandler.h"

#include <gtest/gtest.h>

TEST(DesktopUrlHandler, OnlyWebAndMailAddressesReachTheHandler)
{
	FRecordingUrlHandler Recording;
	TScopedDesktopService<IUrlHandler> Scope(Recording);
	struct FCase
	{
		const char* Url;
		bool bOpened;
	};
	const FCase Cases[] = {
		{"https://example.com/docs", true},
		{"HTTP://example.com", true},
		{"mailto:someone@example.com", true},
		{"file:///etc/passwd", false},
		{"C:\\Windows\\notepad.exe", false},
		{"javascript:alert(1)", false},
		{"", false},
		{"https:/", false},
	};
	std::vector<std::string> Expected;
	for (const FCase& Case : Cases)
	{
		std::string Error;
		EXPECT_EQ(FPlatformUrl::LaunchURL(Case.Url, &Error), Case.bOpened) << Case.Url;
		// Error must be filled exactly when the launch is refused.
		EXPECT_EQ(Error.empty(), Case.bOpened) << Case.Url;
		if (Case.bOpened)
		{
			Expected.push_back(Case.Url);
		}
	}
	// Comparing the whole list also proves that no refused address reached the handler.
	EXPECT_EQ(Recording.GetOpenedUrls(), Expected);
}
