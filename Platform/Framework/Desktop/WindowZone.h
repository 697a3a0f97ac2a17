// EWindowZone: what a point of a window is to the operating system: client area, title bar, one
// of its buttons, or a border to resize by. A window without a native title bar learns the zones
// from the widgets under the point.
#pragma once

#include "Platform/Core/CoreTypes.h"

namespace EWindowZone
{
	enum Type : uint8
	{
		NotInWindow = 0,
		TopLeftBorder = 1,
		TopBorder = 2,
		TopRightBorder = 3,
		LeftBorder = 4,
		ClientArea = 5,
		RightBorder = 6,
		BottomLeftBorder = 7,
		BottomBorder = 8,
		BottomRightBorder = 9,
		TitleBar = 10,
		MinimizeButton = 11,
		MaximizeButton = 12,
		CloseButton = 13,
		SysMenu = 14,
		Unspecified = 0,
	};
} // namespace EWindowZone
