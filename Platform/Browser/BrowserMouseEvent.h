// A mouse event handed to a page, at a position in the page's own (CSS) pixels.
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class EBrowserMouseEventType : uint8
{
	Pressed,
	Released,
	Moved,
	Wheel,
};

enum class EBrowserMouseButton : uint8
{
	None,
	Left,
	Middle,
	Right,
};

// Modifier keys held during an input event, as bits.
enum EBrowserModifier : int32
{
	BrowserModifier_Alt = 1,
	BrowserModifier_Control = 2,
	BrowserModifier_Meta = 4,
	BrowserModifier_Shift = 8,
};

struct FBrowserMouseEvent
{
	EBrowserMouseEventType Type = EBrowserMouseEventType::Moved;
	double X = 0.0;
	double Y = 0.0;
	EBrowserMouseButton Button = EBrowserMouseButton::None;
	// 1 for a single click, 2 for the second press of a double click.
	int32 ClickCount = 0;
	// Wheel travel in CSS pixels, positive down and right.
	double DeltaX = 0.0;
	double DeltaY = 0.0;
	int32 Modifiers = 0;
};
