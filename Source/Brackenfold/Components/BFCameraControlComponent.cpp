/*
 * Switches the camera pawn between modes, sets up drags and moves the pawn every frame. A drag or
 * zoom first goes through UpdatePanPlane, which draws the point towards the focused content, lays
 * PanPlane through it facing the view and sets PanAnchor. UpdateOrbitPivot then intersects the
 * view's axis with that plane, so it has to run second. Orbit, pan and zoom steps work from
 * PanPlane and ControlState as the last set-up left them. First-person movement is queued in
 * PendingMoveOffset instead and applied by TickComponent, which also drives mouse turning and the
 * demo camera.
 */
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"

#include "Platform/Core/Math/Box.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Structures/BFProjectCameraViews.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"

#include <algorithm>
#include <cmath>

namespace
{
// Points farther from the origin than about 3.4e38 units are never anchored.
constexpr double MaxAnchorDistanceSquared = 1.156e77;

// 0..1 of how far Value lies past Start over Length; a zero Length makes it a step at Start.
float RampOrStep(float Value, float Start, float Length)
{
	// A zero Length would divide by zero, hence the separate step. Otherwise 150 with Start 100
	// and Length 200 gives 0.25, and 300 or more gives 1.
	if (Length == 0.0f)
	{
		return Value > Start ? 1.0f : 0.0f;
	}
	return std::clamp((Value - Start) / Length, 0.0f, 1.0f);
}
}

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
	// Has to come before CameraMode changes, since the transform is filed under the mode still
	// held in ControlState.
	StoreCurrentModeTransform();
	ControlState.CameraMode = NewMode;
	if (NewMode == EBFCameraMode::Plan)
	{
		// Only the rotation is replaced: the remembered position stays, while a tilt left by
		// orbiting in Plan is dropped. If Plan has no stored transform yet, the pawn's current
		// position is used.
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
			// Listeners run while the pawn still stands at its old place; CameraMode has already
			// changed.
			DataOwner->OnCameraModeChanged.Broadcast("UBFCameraControlComponent::SetCameraMode::PC->ProjectDataOwner->OnCameraModeChanged", NewMode);
		}
		Pawn->SetActorTransform(GetModeTransform(NewMode));
	}
	MarkAsChanged();
}

void UBFCameraControlComponent::ToggleCameraMode()
{
	// Value 0 steps to 1, value 1 to 2, which is replaced by Perspective, and value 2 wraps to 0.
	// NoMode is 3 and gives 1.
	const uint8 Next = static_cast<uint8>((static_cast<uint8>(ControlState.CameraMode) + 1) % 3);
	SetCameraMode(Next == 2 ? EBFCameraMode::Perspective : static_cast<EBFCameraMode>(Next));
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

FIntPoint UBFCameraControlComponent::GetViewportCenter() const
{
	int32 Width = 0;
	int32 Height = 0;
	if (const APlayerController* Controller = GetPlayerController())
	{
		Controller->GetViewportSize(Width, Height);
	}
	// Whole division drops the half pixel, 1921 giving 960. First-person turning measures from
	// this same value, so the rounding adds no drift.
	return FIntPoint(Width / 2, Height / 2);
}

void UBFCameraControlComponent::CenterMouseCursor() const
{
	if (APlayerController* Controller = GetPlayerController())
	{
		const FIntPoint Center = GetViewportCenter();
		Controller->SetMouseLocation(Center.X, Center.Y);
	}
}

void UBFCameraControlComponent::SetDemoVelocity(const FVector& Velocity)
{
	ControlState.DemoVelocity = Velocity;
	MarkAsChanged();
}

void UBFCameraControlComponent::SetDemoRotationRate(const FRotator& Rate)
{
	ControlState.DemoRotationRate = Rate;
	MarkAsChanged();
}

void UBFCameraControlComponent::BeginFirstPersonMode()
{
	if (GetCameraPawn() == nullptr)
	{
		return;
	}
	// Turning is measured from the viewport centre, so the cursor goes there first; otherwise its
	// present offset would be taken as a turn on the next tick.
	CenterMouseCursor();
	ControlState.CameraInteraction = EBFCameraInteraction::FirstPerson;
}

void UBFCameraControlComponent::EndFirstPersonMode()
{
	if (GetCameraPawn() != nullptr)
	{
		ControlState.CameraInteraction = EBFCameraInteraction::None;
	}
}

void UBFCameraControlComponent::SetPlanCameraHeight(float LevelTop)
{
	ABFCameraPawn* Pawn = GetCameraPawn();
	if (Pawn == nullptr)
	{
		return;
	}
	const float DefaultHeight = static_cast<float>(BFWorldAccess::GetTuneablesOfObject(this)->DefaultCameraSettings.PlanCameraTransform.GetTranslation().Z);
	FTransform Plan = GetModeTransform(EBFCameraMode::Plan);
	FVector Location = Plan.GetTranslation();
	// Replaces the height instead of adding to it, so repeated calls do not pile up: LevelTop 300
	// with a default height of 5000 gives 5300 each time.
	Location.Z = LevelTop + DefaultHeight;
	Plan.SetTranslation(Location);
	SetModeTransform(EBFCameraMode::Plan, Plan);
	if (ControlState.CameraMode == EBFCameraMode::Plan)
	{
		Pawn->SetActorTransform(Plan);
	}
}

void UBFCameraControlComponent::BeginCameraDrag(const FBFCursorContext& Cursor)
{
	ABFCameraPawn* Pawn = GetCameraPawn();
	if (Pawn == nullptr)
	{
		return;
	}
	// Without a plane hit, the camera's own position gives a Depth of 0 in UpdatePanPlane; when
	// nothing is in focus, such a point is moved to the origin.
	FVector Point = Cursor.Point.bHitPlane ? Cursor.Point.WorldLocation : Pawn->GetActorLocation();
	UpdatePanPlane(Point);
	ControlState.LastMousePosition = Cursor.ScreenPosition;
	ControlState.CameraInteraction = EBFCameraInteraction::None;
	UpdateOrbitPivot();
}

void UBFCameraControlComponent::UpdatePanPlane(FVector& Point)
{
	const ABFCameraPawn* Pawn = GetCameraPawn();
	if (Pawn == nullptr || Point.ContainsNaN() || Point.SizeSquared() > MaxAnchorDistanceSquared)
	{
		return;
	}
	const FVector Forward = Pawn->GetActorForwardVector();
	const float Depth = static_cast<float>(std::abs(Forward | (Point - Pawn->GetActorLocation())));
	PullTowardsFocusedContent(Point, Depth);
	// Points P on the plane satisfy Forward | P = W. The pull has to be finished by now, because
	// the plane and the anchor's fallback both use the shifted point.
	PanPlane = FPlane(Forward.X, Forward.Y, Forward.Z, Forward | Point);
	UpdatePanAnchor(Point);
	MarkAsChanged();
}

// Seen from the side at the camera's own height a point is drawn onto the centre of what is in
// focus; seen from above it keeps its place. Then anything far from that centre is pulled in.
void UBFCameraControlComponent::PullTowardsFocusedContent(FVector& Point, float Depth) const
{
	const ABFCameraPawn* Pawn = GetCameraPawn();
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	const UBFDataOwner* DataOwner = GetDataOwner();
	UBFFocusManager* FocusManager = DataOwner != nullptr ? DataOwner->GetFocusManager() : nullptr;
	FBox Bounds;
	const bool bHasBounds = FocusManager != nullptr && DataOwner->ProjectData != nullptr &&
		FocusManager->GetFocusChain(DataOwner->ProjectData).GetFocusedBounds(DataOwner->ProjectData, Bounds);

	FVector Reference(0.0, 0.0, 0.0);
	if (!bHasBounds)
	{
		if (Depth < 1.0f)
		{
			Point = FVector(0.0, 0.0, 0.0);
		}
	}
	else
	{
		const FVector Centre = Bounds.GetCenter();
		const FVector Forward = Pawn->GetActorForwardVector();
		const float Vertical = static_cast<float>(std::abs(Forward.Z));
		const float HeightOff = static_cast<float>(std::abs(Point.Z - Pawn->GetActorLocation().Z));
		const float H = RampOrStep(HeightOff, 0.0f, Tuneables->HeightOffPlaneThreshold);
		// Weight is the share of its own place the point keeps. Vertical 0.2 and H 0.5 give 0.5 *
		// 0.8 + 0.2 = 0.6, so a point at X 100 with the centre at X 0 ends at 60.
		const float Weight = H * (1.0f - Vertical) + Vertical;
		Point.X = (1.0f - Weight) * Centre.X + Weight * Point.X;
		Point.Y = (1.0f - Weight) * Centre.Y + Weight * Point.Y;
		// Taking the point's own Z keeps the pull below horizontal. Without bounds the reference
		// stays at the origin, and the height is pulled as well.
		Reference = FVector(Centre.X, Centre.Y, Point.Z);
	}
	const FVector2D Range = Tuneables->RangeFromGeometricCenter;
	// Range.Y is the length of the ramp, not its end: with 1000 and 500, a distance of 1250 moves
	// the point halfway, and from 1500 on it lands on the reference.
	const float Pull = RampOrStep(static_cast<float>(FVector::Dist(Point, Reference)), static_cast<float>(Range.X), static_cast<float>(Range.Y));
	Point += (Reference - Point) * Pull;
}

void UBFCameraControlComponent::UpdatePanAnchor(const FVector& Point)
{
	const ABFPlayerControllerV2* Controller = Cast<ABFPlayerControllerV2>(GetPlayerController());
	FVector Origin;
	FVector Direction;
	if (Controller != nullptr && Controller->DeprojectScreenPositionToWorld(Controller->MousePosition.X, Controller->MousePosition.Y, Origin, Direction))
	{
		// Point lies on the plane too, so with either value PanCamera moves the camera parallel to
		// the plane.
		ControlState.PanAnchor = IntersectPanPlane(Origin, Direction).value_or(Point);
		return;
	}
	ControlState.PanAnchor = Point;
}

void UBFCameraControlComponent::UpdateOrbitPivot()
{
	// Both callers have already checked the pawn. When the axis yields no point, the camera
	// becomes its own pivot at distance 0, and an orbit turns it on the spot.
	const ABFCameraPawn* Pawn = GetCameraPawn();
	const FVector Location = Pawn->GetActorLocation();
	ControlState.OrbitPivot = IntersectPanPlane(Location, Pawn->GetActorForwardVector()).value_or(Location);
	ControlState.OrbitDistance = static_cast<float>(FVector::Dist(Location, ControlState.OrbitPivot));
}

std::optional<FVector> UBFCameraControlComponent::IntersectPanPlane(const FVector& Origin, const FVector& Direction) const
{
	const FVector Normal(PanPlane.X, PanPlane.Y, PanPlane.Z);
	// Looking down from Z 500 at a plane through Z 100, Normal is (0, 0, -1) and W is -100, so T =
	// (-100 + 500) / 1 = 400. T may be negative: a plane behind the origin still counts. An unset
	// plane gives 0 / 0, which the check below turns into no result.
	const double T = (PanPlane.W * (Normal | Normal) - (Normal | Origin)) / (Normal | Direction);
	const FVector Hit = Origin + Direction * T;
	if (Hit.ContainsNaN())
	{
		return std::nullopt;
	}
	return Hit;
}

bool UBFCameraControlComponent::IsPanPlaneUnset() const
{
	// A unit normal has at least one component of about 0.577 or more in size, so a plane that was
	// set up does not pass this test.
	return std::abs(PanPlane.X) <= 1e-4 && std::abs(PanPlane.Y) <= 1e-4 && std::abs(PanPlane.Z) <= 1e-4;
}

FVector UBFCameraControlComponent::GetZoomTarget(const FBFCursorContext& Cursor) const
{
	return Cursor.Point.bHitPlane ? Cursor.Point.WorldLocation : GetCameraPawn()->GetActorLocation();
}

void UBFCameraControlComponent::BroadcastCameraMoved(std::string_view TraceName) { OnCameraMoved.Broadcast(TraceName); }

void UBFCameraControlComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	ABFCameraPawn* Pawn = GetCameraPawn();
	if (Pawn == nullptr)
	{
		return;
	}
	// Inputs queued between two ticks are applied as one move; clearing the sum keeps the camera
	// from going on after the input stops.
	if (!PendingMoveOffset.IsZero())
	{
		Pawn->AddActorWorldOffset(PendingMoveOffset);
		PendingMoveOffset = FVector(0.0, 0.0, 0.0);
		BroadcastCameraMoved("UBFCameraControlComponent::TickComponent::OnCameraMoved");
	}
	if (ControlState.CameraInteraction == EBFCameraInteraction::FirstPerson)
	{
		ExecuteFirstPersonCameraRotation(Pawn);
	}
	if (ControlState.CameraInteraction == EBFCameraInteraction::Demo)
	{
		TickDemoCamera(DeltaTime);
	}
}

// Turns about the orbit pivot at the demo rate, keeping the pivot in view, then drifts at the
// demo velocity in the camera's own frame.
void UBFCameraControlComponent::TickDemoCamera(float DeltaTime)
{
	ABFCameraPawn* Pawn = GetCameraPawn();
	const FRotator Rate = ControlState.DemoRotationRate.GetNormalized();
	if (std::abs(Rate.Pitch) > 1e-4 || std::abs(Rate.Yaw) > 1e-4 || std::abs(Rate.Roll) > 1e-4)
	{
		const FRotator Delta(Rate.Pitch * DeltaTime, Rate.Yaw * DeltaTime, Rate.Roll * DeltaTime);
		const FVector Away = (Pawn->GetActorLocation() - ControlState.OrbitPivot).GetSafeNormal(1e-8);
		const FVector Turned = Delta.RotateVector(Away);
		// The radius comes from OrbitDistance, not the present distance, so drift towards or away
		// from the pivot in the previous tick is undone by the turn.
		Pawn->SetActorLocation(ControlState.OrbitPivot + Turned * ControlState.OrbitDistance);
		Pawn->SetActorRotation((-Turned).Rotation());
	}
	Pawn->AddActorLocalOffset(ControlState.DemoVelocity * DeltaTime);
	MarkAsChanged();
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
	const ABFPlayerControllerV2* Controller = Cast<ABFPlayerControllerV2>(GetPlayerController());
	return Controller != nullptr ? Controller->ProjectDataOwner.Get() : nullptr;
}

ABFCameraPawn* UBFCameraControlComponent::GetCameraPawn() const { return GetOwner<ABFCameraPawn>(); }

APlayerController* UBFCameraControlComponent::GetPlayerController() const
{
	const APawn* Pawn = GetOwner<APawn>();
	return Pawn != nullptr ? Pawn->GetController<APlayerController>() : nullptr;
}

std::optional<FIntPoint> UBFCameraControlComponent::GetViewportSize() const
{
	const APlayerController* Controller = GetPlayerController();
	int32 Width = 0;
	int32 Height = 0;
	if (Controller != nullptr)
	{
		Controller->GetViewportSize(Width, Height);
	}
	// Both values stay 0 without a controller, so one test covers that case too. Callers divide by
	// these sizes and rely on neither being 0.
	if (Width <= 0 || Height <= 0)
	{
		return std::nullopt;
	}
	return FIntPoint(Width, Height);
}

IMPLEMENT_CLASS(UBFCameraControlComponent, "/Script/Brackenfold")
{
	Class.Property("OrbitDegreesPerPixel", &ThisClass::OrbitDegreesPerPixel, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("PanPlane", &ThisClass::PanPlane, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible);
}
