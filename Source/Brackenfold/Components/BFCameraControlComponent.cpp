#include "Source/Brackenfold/Components/BFCameraControlComponent.h"

#include "Platform/Core/Math/Quat.h"
#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/Structures/BFProjectCameraViews.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"

UBFCameraControlComponent::UBFCameraControlComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void UBFCameraControlComponent::SetCameraMode(EBFCameraMode NewMode)
{
	if (NewMode == ControlState.CameraMode)
	{
		return;
	}
	StoreCurrentModeTransform();
	ControlState.CameraMode = NewMode;
	if (NewMode == EBFCameraMode::Plan)
	{
		FTransform Plan = GetModeTransform(EBFCameraMode::Plan);
		Plan.SetRotation(FQuat(0.0, -0.7071, 0.0, -0.7071));
		SetModeTransform(EBFCameraMode::Plan, Plan);
	}
	if (ABFCameraPawn* Pawn = GetCameraPawn())
	{
		if (Pawn->CameraComponent != nullptr)
		{
			Pawn->CameraComponent->SetProjectionMode(
				NewMode == EBFCameraMode::Perspective ? ECameraProjectionMode::Perspective : ECameraProjectionMode::Orthographic);
		}
		if (UBFDataOwner* DataOwner = GetDataOwner())
		{
			DataOwner->OnCameraModeChanged.Broadcast("UBFCameraControlComponent::SetCameraMode::PC->ProjectDataOwner->OnCameraModeChanged", NewMode);
		}
		Pawn->SetActorTransform(GetModeTransform(NewMode));
	}
	MarkAsChanged();
}

void UBFCameraControlComponent::StoreCurrentModeTransform()
{
	const AActor* Owner = GetOwner();
	const bool bHasRoot = Owner != nullptr && Owner->GetRootComponent() != nullptr;
	SetModeTransform(ControlState.CameraMode, bHasRoot ? Owner->GetActorTransform() : FTransform::Identity);
}

void UBFCameraControlComponent::MarkAsChanged()
{
	const ABFCameraPawn* Pawn = GetCameraPawn();
	if (Pawn == nullptr)
	{
		return;
	}
	FBFProjectCameraViews Views;
	Pawn->GetCameraViews(Views);
	FBFScopedEvent Scope("UBFCameraControlComponent::MarkAsChanged::OnChanged");
	OnChanged.ExecuteIfBound(Views);
}

float UBFCameraControlComponent::GetOrthoWidth() const
{
	const ABFCameraPawn* Pawn = GetCameraPawn();
	return Pawn != nullptr && Pawn->CameraComponent != nullptr ? Pawn->CameraComponent->OrthoWidth : 0.0f;
}

FTransform UBFCameraControlComponent::GetModeTransform(EBFCameraMode Mode) const
{
	if (const FTransform* Stored = ControlState.ModeTransforms.Find(Mode))
	{
		return *Stored;
	}
	const AActor* Owner = GetOwner();
	return Owner != nullptr ? Owner->GetActorTransform() : FTransform::Identity;
}

UBFDataOwner* UBFCameraControlComponent::GetDataOwner() const
{
	const APawn* Pawn = GetOwner<APawn>();
	const ABFPlayerControllerV2* Controller = Pawn != nullptr ? Pawn->GetController<ABFPlayerControllerV2>() : nullptr;
	return Controller != nullptr ? Controller->ProjectDataOwner.Get() : nullptr;
}

ABFCameraPawn* UBFCameraControlComponent::GetCameraPawn() const { return GetOwner<ABFCameraPawn>(); }

IMPLEMENT_CLASS(UBFCameraControlComponent, "/Script/Brackenfold")
{
	Class.Property("OrbitDegreesPerPixel", &ThisClass::OrbitDegreesPerPixel, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("PanPlane", &ThisClass::PanPlane, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible);
}
