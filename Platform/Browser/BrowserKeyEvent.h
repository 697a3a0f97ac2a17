// A key event handed to a page: the DOM key and code names, and the text the key types.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>

enum class EBrowserKeyEventType : uint8
{
	// Down with Text set also types the text.
	KeyDown,
	KeyUp,
	// Text alone, as an input method commits it.
	Char,
};

struct FBrowserKeyEvent
{
	EBrowserKeyEventType Type = EBrowserKeyEventType::KeyDown;
	// "a", "Enter", "ArrowLeft", ...
	std::string Key;
	// "KeyA", "Enter", "ArrowLeft", ...
	std::string Code;
	std::string Text;
	int32 WindowsVirtualKeyCode = 0;
	// EBrowserModifier bits.
	int32 Modifiers = 0;
};
