#include "Source/Brackenfold/Actors/BFCameraPawn.h"

#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"

ABFCameraPawn::ABFCameraPawn()
{
	PrimaryActorTick.bCanEverTick = true;
	CameraComponent = CreateDefaultSubobject<UCameraComponent>("CameraComponent");
	SetRootComponent(CameraComponent);
	ControlComponent = CreateDefaultSubobject<UBFCameraControlComponent>("CameraControlComponent");
}

void ABFCameraPawn::GetCameraViews(FBFProjectCameraViews& OutViews) const
{
	if (ControlComponent != nullptr)
	{
		ControlComponent->StoreCurrentModeTransform();
	}
	if (CameraComponent != nullptr)
	{
		FMinimalViewInfo& Settings = OutViews.CameraSettings;
		Settings.FOV = CameraComponent->FieldOfView;
		Settings.OrthoWidth = CameraComponent->OrthoWidth;
		Settings.OrthoNearClipPlane = CameraComponent->OrthoNearClipPlane;
		Settings.OrthoFarClipPlane = CameraComponent->OrthoFarClipPlane;
		Settings.AspectRatio = CameraComponent->AspectRatio;
		Settings.PostProcessBlendWeight = CameraComponent->PostProcessBlendWeight;
		Settings.bConstrainAspectRatio = CameraComponent->bConstrainAspectRatio;
		Settings.bUseFieldOfViewForLOD = CameraComponent->bUseFieldOfViewForLOD;
	}
	if (ControlComponent != nullptr)
	{
		OutViews.PerspectiveCameraTransform = ControlComponent->GetModeTransform(EBFCameraMode::Perspective);
		OutViews.PlanCameraTransform = ControlComponent->GetModeTransform(EBFCameraMode::Plan);
		OutViews.ParallelCameraTransform = ControlComponent->GetModeTransform(EBFCameraMode::Parallel);
	}
}

void ABFCameraPawn::SetCameraViews(const FBFProjectCameraViews& Views)
{
	if (CameraComponent != nullptr)
	{
		const FMinimalViewInfo& Settings = Views.CameraSettings;
		CameraComponent->SetFieldOfView(Settings.FOV);
		CameraComponent->SetOrthoWidth(Settings.OrthoWidth);
		CameraComponent->SetOrthoNearClipPlane(Settings.OrthoNearClipPlane);
		CameraComponent->SetOrthoFarClipPlane(Settings.OrthoFarClipPlane);
		CameraComponent->SetAspectRatio(Settings.AspectRatio);
		CameraComponent->SetPostProcessBlendWeight(Settings.PostProcessBlendWeight);
		CameraComponent->SetConstraintAspectRatio(Settings.bConstrainAspectRatio);
		CameraComponent->SetUseFieldOfViewForLOD(Settings.bUseFieldOfViewForLOD);
	}
	if (ControlComponent == nullptr)
	{
		return;
	}
	ControlComponent->ResetControlState();
	ControlComponent->SetModeTransform(EBFCameraMode::Perspective, Views.PerspectiveCameraTransform);
	ControlComponent->SetModeTransform(EBFCameraMode::Plan, Views.PlanCameraTransform);
	ControlComponent->SetModeTransform(EBFCameraMode::Parallel, Views.ParallelCameraTransform);
	ControlComponent->SetCameraMode(EBFCameraMode::Perspective);
	ControlComponent->MarkAsChanged();
}

void ABFCameraPawn::AddToCameraHistory()
{
	while (CameraHistory.size() > static_cast<std::size_t>(MaxCameraHistory))
	{
		CameraHistory.erase(CameraHistory.begin());
	}
	FBFProjectCameraViews Views;
	GetCameraViews(Views);
	const EBFCameraMode Mode = ControlComponent != nullptr ? ControlComponent->GetCameraMode() : EBFCameraMode::Perspective;
	if (!CameraHistory.empty() && CameraHistory.back().CameraMode == Mode && CameraHistory.back().Views.Equals(Views))
	{
		return;
	}
	CameraHistory.push_back({Mode, Views});
}

IMPLEMENT_CLASS(ABFCameraPawn, "/Script/Brackenfold")
{
	constexpr uint64 Visible = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	Class.Property("CameraComponent", &ThisClass::CameraComponent, Visible);
	Class.Property("ControlComponent", &ThisClass::ControlComponent, Visible);
}
