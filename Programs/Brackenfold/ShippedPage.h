// The page the application ships (a title bar and a status bar over the transparent 3D view) is
// served on 127.0.0.1 to the application's own browser and becomes the hosted UI, unless
// "-webuiurl=" names another page.
#pragma once

#include "Platform/Browser/LocalPageServer.h"

#include <filesystem>
#include <memory>

// The server, which must outlive the browser widget's use of the hosted UI URL; null when
// "-webuiurl=" names another page, or when the folder cannot be served (said once on stderr).
std::unique_ptr<FLocalPageServer> ServeShippedPage(const std::filesystem::path& Folder);
