// The mouse cursor shapes, as the engine names them.
#pragma once

#include "Platform/Core/CoreTypes.h"

namespace EMouseCursor
{
	enum Type : uint8
	{
		// Hidden.
		None,
		Default,
		TextEditBeam,
		ResizeLeftRight,
		ResizeUpDown,
		ResizeSouthEast,
		ResizeSouthWest,
		CardinalCross,
		Crosshairs,
		Hand,
		GrabHand,
		GrabHandClosed,
		SlashedCircle,
		EyeDropper,
		Custom,
		TotalCursorCount,
	};
}
