/*
 * Carries camera state between a project's views, the camera component and the control component.
 * GetCameraViews reads the state out and SetCameraViews writes it back; the history is built on
 * that pair. Views from a loaded project arrive through the data owner's event and pass
 * SetCameraViewsFromOutside, which swaps unusable values for defaults before applying them.
 */
#include "Source/Brackenfold/Actors/BFCameraPawn.h"

#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <cmath>

namespace
{
// Keeps the default where the value is not usable, and says so.
template <typename T>
void KeepUsable(T& Value, const T& Default, bool bUsable, const char* What)
{
	if (!bUsable)
	{
		BF_REPORT_FAILED_ASSERTION("ABFCameraPawn::SetCameraViewsFromOutside: unusable %s, the default is kept", What);
		Value = Default;
	}
}
}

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
		// Runs before the mode transforms are read below; otherwise the active mode's slot could
		// still hold the place the pawn had before its last movement.
		ControlComponent->StoreCurrentModeTransform();
	}
	// Without a camera component the settings in OutViews stay as the caller passed them.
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
	// The reset comes first so that the three transforms land in the fresh state.
	ControlComponent->ResetControlState();
	ControlComponent->SetModeTransform(EBFCameraMode::Perspective, Views.PerspectiveCameraTransform);
	ControlComponent->SetModeTransform(EBFCameraMode::Plan, Views.PlanCameraTransform);
	ControlComponent->SetModeTransform(EBFCameraMode::Parallel, Views.ParallelCameraTransform);
	// Ends in Perspective whatever mode was active before, so a caller that wants another mode
	// sets it after this method returns, as PopCameraHistory does.
	ControlComponent->SetCameraMode(EBFCameraMode::Perspective);
	ControlComponent->MarkAsChanged();
}

void ABFCameraPawn::AddToCameraHistory()
{
	// The trim runs before the append and also when the append is then skipped. With 33 entries
	// held, one is dropped and the new one brings the count back to 33; with 32 nothing is
	// dropped.
	while (CameraHistory.size() > static_cast<std::size_t>(MaxCameraHistory))
	{
		CameraHistory.erase(CameraHistory.begin());
	}
	FBFProjectCameraViews Views;
	GetCameraViews(Views);
	const EBFCameraMode Mode = ControlComponent != nullptr ? ControlComponent->GetCameraMode() : EBFCameraMode::Perspective;
	// Only the newest entry is compared, so a camera seen earlier can be stored again. The mode is
	// compared as well because the views hold all three transforms without telling which one was
	// shown.
	if (!CameraHistory.empty() && CameraHistory.back().CameraMode == Mode && CameraHistory.back().Views.Equals(Views))
	{
		return;
	}
	CameraHistory.push_back({Mode, Views});
}

void ABFCameraPawn::PopCameraHistory()
{
	// Without a control component the entry stays in the history, since its mode could not be
	// restored.
	if (CameraHistory.empty() || ControlComponent == nullptr)
	{
		return;
	}
	// Taken as a copy, because pop_back destroys the stored entry before its views are applied.
	const FBFCameraHistoryEntry Entry = CameraHistory.back();
	CameraHistory.pop_back();
	SetCameraViews(Entry.Views);
	ControlComponent->SetCameraMode(Entry.CameraMode);
}

void ABFCameraPawn::SetPlanHeightFromFocus(const FBFFocusChain& FocusChain, const UBFProjectData* ProjectData)
{
	if (ProjectData == nullptr || ControlComponent == nullptr)
	{
		return;
	}
	// Walks from the last entry to the first, as the innermost focus is at the end. Entries with
	// an invalid guid, or whose guid gives no level, are passed over, so something focused inside
	// a level still leads to that level.
	for (auto It = FocusChain.Entries.rbegin(); It != FocusChain.Entries.rend(); ++It)
	{
		if (!It->GetGuid().IsValid())
		{
			continue;
		}
		if (UBFLevelData* Level = ProjectData->FindObjectByGuid<UBFLevelData>(It->GetGuid()))
		{
			// Elevation plus height is the top of the level: an elevation of 300 and a height of
			// 250 put the camera height at 550.
			ControlComponent->SetPlanCameraHeight(Level->GetElevation() + Level->GetLevelHeight());
			return;
		}
	}
}

void ABFCameraPawn::SetCameraViewsFromOutside(const FBFProjectCameraViews& Views)
{
	const FBFProjectCameraViews& Defaults = BFWorldAccess::GetTuneablesOfObject(this)->DefaultCameraSettings;
	// Starts as a full copy, so the members not checked below, such as the clip planes and the
	// aspect ratio, go through as they came.
	FBFProjectCameraViews Usable = Views;
	KeepUsable(Usable.PerspectiveCameraTransform, Defaults.PerspectiveCameraTransform, !Views.PerspectiveCameraTransform.ContainsNaN(), "perspective transform");
	KeepUsable(Usable.PlanCameraTransform, Defaults.PlanCameraTransform, !Views.PlanCameraTransform.ContainsNaN(), "plan transform");
	KeepUsable(Usable.ParallelCameraTransform, Defaults.ParallelCameraTransform, !Views.ParallelCameraTransform.ContainsNaN(), "parallel transform");
	const float FOV = Views.CameraSettings.FOV;
	// Both bounds are exclusive: 179 is kept, 180 falls back to the default. A NaN fails the
	// comparisons and falls back too.
	KeepUsable(Usable.CameraSettings.FOV, Defaults.CameraSettings.FOV, FOV > 0.0f && FOV < 180.0f, "field of view");
	const float OrthoWidth = Views.CameraSettings.OrthoWidth;
	// Infinity would pass the test against zero, hence the extra finite check.
	KeepUsable(Usable.CameraSettings.OrthoWidth, Defaults.CameraSettings.OrthoWidth, OrthoWidth > 0.0f && std::isfinite(OrthoWidth), "ortho width");
	SetCameraViews(Usable);
}

void ABFCameraPawn::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UBFDataOwner* DataOwner = BFWorldAccess::GetDataOwnerOrNull(this);
	if (DataOwner == nullptr)
	{
		return;
	}
	// Held weakly: a pawn that is gone is skipped.
	DataOwner->OnNewOrLoadedProject.AddWeakLambda(this, [this, WeakOwner = TWeakObjectPtr<UBFDataOwner>(DataOwner)]() {
		// The weak binding covers only the pawn, so the owner is resolved separately at each call.
		const UBFDataOwner* Owner = WeakOwner.Get();
		if (Owner != nullptr && Owner->ProjectData != nullptr && Owner->ProjectData->AppState != nullptr)
		{
			SetCameraViewsFromOutside(Owner->ProjectData->AppState->CameraViews);
		}
	});
}

IMPLEMENT_CLASS(ABFCameraPawn, "/Script/Brackenfold")
{
	constexpr uint64 Visible = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	Class.Property("CameraComponent", &ThisClass::CameraComponent, Visible);
	Class.Property("ControlComponent", &ThisClass::ControlComponent, Visible);
}
