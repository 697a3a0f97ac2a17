/*
 * Forwards a screen position to the given player controller, which computes the world ray, and
 * covers the case of a null player.
 */
#include "Platform/Framework/Kismet/GameplayStatics.h"

#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Object/Reflection/Registration.h"

bool UGameplayStatics::DeprojectScreenToWorld(const APlayerController* Player, const FVector2D& ScreenPosition, FVector& WorldPosition,
	FVector& WorldDirection)
{
	if (Player == nullptr)
	{
		// Both outputs are set to zero, so they hold defined values even though the call fails.
		WorldPosition = FVector(0.0, 0.0, 0.0);
		WorldDirection = FVector(0.0, 0.0, 0.0);
		return false;
	}
	return Player->DeprojectScreenPositionToWorld(ScreenPosition.X, ScreenPosition.Y, WorldPosition, WorldDirection);
}

IMPLEMENT_CLASS(UGameplayStatics, "/Script/Engine")
{
}
