#include "Source/Brackenfold/BrackenfoldApplicationGameMode.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/QXFSMComponent.h"
#include "Source/Brackenfold/FSMStates/BFShippedStateMachine.h"

ABrackenfoldApplicationGameMode::ABrackenfoldApplicationGameMode()
{
	PlayerControllerClass = ABFPlayerControllerV2::StaticClass();
	DefaultPawnClass = ABFCameraPawn::StaticClass();
}

void ABrackenfoldApplicationGameMode::PostLogin(APlayerController* NewPlayer)
{
	Super::PostLogin(NewPlayer);
	auto* Controller = Cast<ABFPlayerControllerV2>(NewPlayer);
	if (Controller != nullptr && Controller->FSMComponent != nullptr)
	{
		BFShippedStateMachine::Install(*Controller->FSMComponent);
	}
}

IMPLEMENT_CLASS(ABrackenfoldApplicationGameMode, "/Script/Brackenfold")
{
}
