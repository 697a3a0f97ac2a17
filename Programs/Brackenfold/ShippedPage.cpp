/*
 * Serves the shipped page from a local server and points the browser widget's shared URL at it
 * once the server listens.
 */
#include "Programs/Brackenfold/ShippedPage.h"

#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Core/Misc/Parse.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"

#include <cstdio>
#include <string>

std::unique_ptr<FLocalPageServer> ServeShippedPage(const std::filesystem::path& Folder)
{
	std::string Named;
	// The parsed value is not used here; finding the flag is enough to leave HostedUiUrl alone.
	if (FParse::Value(FCommandLine::Get(), "-webuiurl=", Named))
	{
		return nullptr;
	}
	auto Server = std::make_unique<FLocalPageServer>(Folder);
	if (!Server->IsListening())
	{
		std::fprintf(stderr, "UELocalWebUI: the shipped page in %s cannot be served; the hosted UI URL stays %s\n", Folder.string().c_str(),
			ULocalWebBrowserWidget::HostedUiUrl.c_str());
		return nullptr;
	}
	ULocalWebBrowserWidget::HostedUiUrl = Server->GetOrigin();
	return Server;
}
