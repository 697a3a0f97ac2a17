#include "Source/Brackenfold/FSMStates/BFFSMInitState.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/FSMStates/FSM.h"

void UBFFSMInitState::StateReady()
{
	ABFCameraPawn* Pawn = GetBFCameraPawn();
	const UBFTuneables* Tuneables = GetTuneables();
	if (Pawn != nullptr && Tuneables != nullptr)
	{
		Pawn->SetCameraViews(Tuneables->DefaultCameraSettings);
	}
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->StartNewLocalProject();
	}
	if (UFSM* Machine = GetOwner())
	{
		Machine->ChangeToFirstStateAlias();
	}
}

void UBFFSMInitState::AfterInactive()
{
	if (ABFPlayerControllerV2* Controller = GetBFPlayerController())
	{
		Controller->bPerformMouseTraces = true;
	}
}

IMPLEMENT_CLASS(UBFFSMInitState, "/Script/Brackenfold")
{
}
