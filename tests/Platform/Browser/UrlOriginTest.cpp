// The origin a page URL stands for, and the features text of a pop-up, as tables.
#include "Platform/Browser/UrlOrigin.h"
#include "Platform/Browser/WebBrowserPopupFeatures.h"

#include <gtest/gtest.h>

namespace
{
	TEST(UrlOrigin, IsSchemeHostAndAPortOtherThanTheDefault)
	{
		struct FCase
		{
			const char* Url;
			const char* Origin;
		};
		const FCase Cases[] = {
			{"http://127.0.0.1:8080/index.html?crdt_websocket_url=ws://127.0.0.1:9000", "http://127.0.0.1:8080"},
			{"HTTPS://App.Example.com/path#part", "https://app.example.com"},
			{"https://app.example.com:443/", "https://app.example.com"},
			{"http://app.example.com:80", "http://app.example.com"},
			{"http://user:secret@host:81/", "http://host:81"},
			{"http://[::1]:5000/x", "http://[::1]:5000"},
			{"http://[::1]/x", "http://[::1]"},
			{"http://host?query=1", "http://host"},
			{"about:blank", ""},
			{"data:text/html,hello", ""},
			{"file:///tmp/page.html", ""},
			{"/relative/path", ""},
			{"", ""},
		};
		for (const FCase& Case : Cases)
		{
			EXPECT_EQ(FUrlOrigin::Of(Case.Url), Case.Origin) << Case.Url;
		}
	}

	TEST(WebBrowserPopupFeatures, ParsesWindowOpenFeatures)
	{
		const FWebBrowserPopupFeatures None = FWebBrowserPopupFeatures::Parse("");
		EXPECT_FALSE(None.X || None.Y || None.Width || None.Height);
		EXPECT_TRUE(None.bResizable);
		EXPECT_FALSE(None.bFullscreen || None.bToolBarVisible || None.bLocationBarVisible);

		const FWebBrowserPopupFeatures Given =
			FWebBrowserPopupFeatures::Parse(" Left=10, top=20,width=300 ,height=2x,resizable=no,toolbar,location=yes,fullscreen=0");
		EXPECT_EQ(Given.X, 10);
		EXPECT_EQ(Given.Y, 20);
		EXPECT_EQ(Given.Width, 300);
		EXPECT_FALSE(Given.Height) << "an unreadable value is left out";
		EXPECT_FALSE(Given.bResizable);
		EXPECT_TRUE(Given.bToolBarVisible);
		EXPECT_TRUE(Given.bLocationBarVisible);
		EXPECT_FALSE(Given.bFullscreen);
	}
} // namespace
