#include "Source/Brackenfold/FSMStates/BFFSMInitState.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/FSMStates/FSM.h"

void UBFFSMInitState::StateReady()
{
	// A page's document handed over before the first frame is adopted by the controller's tick,
	// which runs before this state's first update: its project and camera views stay.
	UBFDataOwner* Owner = GetDataOwner();
	const bool bProjectAdopted = Owner != nullptr && Owner->GetCurrentProject() != nullptr;
	ABFCameraPawn* Pawn = GetBFCameraPawn();
	const UBFTuneables* Tuneables = GetTuneables();
	if (Pawn != nullptr && Tuneables != nullptr && !bProjectAdopted)
	{
		Pawn->SetCameraViews(Tuneables->DefaultCameraSettings);
	}
	if (Owner != nullptr && !bProjectAdopted)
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

IMPLEMENT_CLASS(UBFFSMInitState, "/Script/Brackenfold") {}
