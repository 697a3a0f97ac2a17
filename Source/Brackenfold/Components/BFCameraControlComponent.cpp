#include "Source/Brackenfold/Components/BFCameraControlComponent.h"

#include "Platform/Framework/GameFramework/Pawn.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"

void UBFCameraControlComponent::SetCameraMode(EBFCameraMode NewMode)
{
	if (NewMode == CameraMode)
	{
		return;
	}
	CameraMode = NewMode;
	if (UBFDataOwner* DataOwner = GetDataOwner())
	{
		DataOwner->OnCameraModeChanged.Broadcast("UBFCameraControlComponent::SetCameraMode::OnCameraModeChanged", NewMode);
	}
}

UBFDataOwner* UBFCameraControlComponent::GetDataOwner() const
{
	const APawn* Pawn = GetOwner<APawn>();
	const ABFPlayerControllerV2* Controller = Pawn != nullptr ? Pawn->GetController<ABFPlayerControllerV2>() : nullptr;
	return Controller != nullptr ? Controller->ProjectDataOwner.Get() : nullptr;
}

IMPLEMENT_CLASS(UBFCameraControlComponent, "/Script/Brackenfold")
{
}
