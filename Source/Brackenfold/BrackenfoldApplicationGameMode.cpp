/*
 * Points the inherited player controller and pawn settings at the application's own classes in the
 * constructor, and registers the game mode under the module's script path.
 */
#include "Source/Brackenfold/BrackenfoldApplicationGameMode.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"

ABrackenfoldApplicationGameMode::ABrackenfoldApplicationGameMode()
{
	PlayerControllerClass = ABFPlayerControllerV2::StaticClass();
	DefaultPawnClass = ABFCameraPawn::StaticClass();
}

IMPLEMENT_CLASS(ABrackenfoldApplicationGameMode, "/Script/Brackenfold")
{
}
