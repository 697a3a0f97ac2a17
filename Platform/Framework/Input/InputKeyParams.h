// FInputKeyParams: one key or mouse-button event as the player controller receives it. For a key
// Delta.X is how far it is pressed (1 for a plain key).
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Platform/Framework/Input/InputCoreTypes.h"

struct FInputKeyParams
{
	FInputKeyParams() = default;
	FInputKeyParams(const FKey& InKey, EInputEvent InEvent, double InAmountDepressed = 1.0, bool bInIsGamepad = false)
		: Key(InKey)
		, Event(InEvent)
		, Delta(InAmountDepressed, 0.0, 0.0)
		, bIsGamepadOverride(bInIsGamepad)
	{
	}

	float GetAmountDepressed() const { return static_cast<float>(Delta.X); }
	bool IsGamepad() const { return bIsGamepadOverride; }

	FKey Key;
	EInputEvent Event = IE_Pressed;
	FVector Delta = FVector(0.0, 0.0, 0.0);
	float DeltaTime = 1.0f / 60.0f;
	int32 NumSamples = 0;
	bool bIsGamepadOverride = false;
};
