// What a page asked of a window it opens (window.open's features text): place and size where
// given, and whether it may be resized, fills the screen, and shows its tool and location bars.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <optional>
#include <string_view>

struct FWebBrowserPopupFeatures
{
	std::optional<int32> X;
	std::optional<int32> Y;
	std::optional<int32> Width;
	std::optional<int32> Height;
	bool bResizable = true;
	bool bFullscreen = false;
	bool bToolBarVisible = false;
	bool bLocationBarVisible = false;

	// "left=10,top=20,width=300,height=200,resizable=no,toolbar,location=yes": names in any case,
	// a flag without a value or with "yes", "1" or "true" is on; anything unreadable is left out.
	static FWebBrowserPopupFeatures Parse(std::string_view Features);
};
