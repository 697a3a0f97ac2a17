// UGameplayStatics: the engine's free-standing helpers for game code.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Object.h"

class APlayerController;

class UGameplayStatics : public UObject
{
	DECLARE_CLASS(UGameplayStatics, UObject)

public:
	// The world ray under a screen position of the player's viewport (see
	// APlayerController::DeprojectScreenPositionToWorld). False without a player or a viewport.
	static bool DeprojectScreenToWorld(const APlayerController* Player, const FVector2D& ScreenPosition, FVector& WorldPosition,
		FVector& WorldDirection);
};
