// FPointerEvent: the mouse over a desktop widget: where it is on the desktop, the button the event
// is about (none for a move) and the wheel's travel in notches.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Input/InputCoreTypes.h"

struct FPointerEvent
{
	FVector2D ScreenSpacePosition = FVector2D(0.0, 0.0);
	FKey EffectingButton;
	float WheelDelta = 0.0f;
	// 2 for the second press of a double click.
	int32 ClickCount = 1;
};
