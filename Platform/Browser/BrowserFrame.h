// The result of capturing what a page shows: its pixels in device pixels, 8-bit BGRA rows from the
// top with the page's own alpha (transparent where the page draws nothing), or why there are none.
#pragma once

#include "Platform/Framework/Engine/Image.h"

#include <memory>
#include <string>

struct FBrowserFrame
{
	bool bSuccess = false;
	std::shared_ptr<const FImage> Image;
	std::string Error;
};
