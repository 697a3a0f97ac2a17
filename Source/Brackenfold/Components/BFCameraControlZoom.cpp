// The zooms of the camera control component: steps toward or away from the point under the
// cursor (accelerating while they keep one direction, or the older law of a tenth of the way),
// and the framing of a rectangle drawn on the screen.
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"

#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// How far along a ray that misses the pan plane its point is taken.
constexpr double MissedPlaneDistance = 500000.0;

// False without a camera component, so code behind a true result may use CameraComponent untested.
bool IsOrthographic(const ABFCameraPawn* Pawn)
{
	return Pawn->CameraComponent != nullptr && Pawn->CameraComponent->ProjectionMode == ECameraProjectionMode::Orthographic;
}
}

void UBFCameraControlComponent::Zoom(const FBFCursorContext& Cursor, float Power)
{
	if (GetCameraPawn() == nullptr)
	{
		return;
	}
	const FVector Target = GetZoomTarget(Cursor);
	// UpdatePanPlane shifts its argument, so it gets a copy and ZoomAccelerated still aims at the
	// unshifted target. ZoomLegacy depends on the call as well: it works from the PanAnchor set
	// there.
	FVector PlanePoint = Target;
	UpdatePanPlane(PlanePoint);
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::ZoomWithAcceleration))
	{
		ZoomAccelerated(Cursor, Target, Power);
	}
	else
	{
		ZoomLegacy(Cursor, Power);
	}
}

void UBFCameraControlComponent::ZoomAccelerated(const FBFCursorContext& Cursor, const FVector& Target, float Power)
{
	ABFCameraPawn* Pawn = GetCameraPawn();
	const APlayerController* Controller = GetPlayerController();
	FVector Origin;
	FVector Direction(0.0, 0.0, 0.0);
	if (Controller != nullptr)
	{
		Controller->DeprojectScreenPositionToWorld(static_cast<float>(Cursor.ScreenPosition.X), static_cast<float>(Cursor.ScreenPosition.Y), Origin, Direction);
	}
	Direction = Direction.GetSafeNormal(1e-8);

	const bool bZoomOut = Power >= 0.0f;
	if (bZoomOut != bLastZoomOut)
	{
		ZoomAcceleration = 0.0f;
	}
	bLastZoomOut = bZoomOut;
	// The first step in a direction is 0.1, then 0.11, 0.12 and so on up to 0.5; a change of
	// direction starts again at 0.1.
	const float Step = std::max(std::min(std::clamp(ZoomAcceleration, 0.0f, 1.0f) + 0.01f, 0.5f), 0.1f);
	ZoomAcceleration = Step;
	// At Step 0.1, Power 1 gives 1.1 and Power -1 gives 1 / 1.1, about 0.909.
	const float Factor = std::pow(1.0f + Step, Power);

	const FVector Location = Pawn->GetActorLocation();
	if (IsOrthographic(Pawn))
	{
		// Scaled about the target, which keeps its place on the screen.
		UCameraComponent* Camera = Pawn->CameraComponent;
		Camera->SetOrthoWidth(Camera->OrthoWidth * Factor);
		const FVector Right = Pawn->GetActorRightVector();
		const FVector Up = Pawn->GetActorUpVector();
		const float Across = static_cast<float>((Target - Location) | Right);
		const float Along = static_cast<float>((Target - Location) | Up);
		// A target 200 to the right with Factor 1.1 moves the camera 20 to the left; the target is
		// then 220 away in a view 1.1 times as wide, the same spot on the screen.
		Pawn->AddActorWorldOffset(Right * (Across * (1.0f - Factor)) + Up * (Along * (1.0f - Factor)));
		return;
	}
	// The distance along the cursor's ray becomes Depth * Factor, so 1000 at 1.1 backs off by 100.
	// Factor stays above 0, so zooming in does not pass a target ahead; the floor keeps a target
	// behind the camera from reversing the move.
	const float Depth = std::max(static_cast<float>(Direction | (Target - Location)), 1e-4f);
	Pawn->AddActorWorldOffset(Direction * (Depth - Depth * Factor));
}

void UBFCameraControlComponent::ZoomLegacy(const FBFCursorContext& Cursor, float Power)
{
	ABFCameraPawn* Pawn = GetCameraPawn();
	ControlState.LastMousePosition = Cursor.ScreenPosition;
	ControlState.CameraInteraction = EBFCameraInteraction::None;
	UpdateOrbitPivot();

	const FVector Location = Pawn->GetActorLocation();
	const bool bOrthographic = IsOrthographic(Pawn);
	const double HalfFOVTangent = bOrthographic ? std::tan(0.5 * Pawn->CameraComponent->FieldOfView * 0.017453292f) : 0.0;
	// The height a perspective camera would see the ortho width from.
	const double Height = bOrthographic ? Pawn->CameraComponent->OrthoWidth / HalfFOVTangent : Location.Z;
	const double Base = bOrthographic ? 0.0 : ControlState.PanAnchor.Z;
	// Zooming out slows down above a height of 20000.
	const double Speed = Power >= 0.0f ? 0.1f * std::pow(static_cast<double>(0.9999f), std::max(Height - 20000.0, 0.0)) : 0.1f;
	// Zooming out at height 30000, Speed is about 0.1 * 0.9999^10000 = 0.037, while zooming in
	// uses 0.1 at any height. Power -1 thus covers a tenth of the way to the anchor.
	const double Fraction = Speed * Power;
	FVector Move((Location.X - ControlState.PanAnchor.X) * Fraction, (Location.Y - ControlState.PanAnchor.Y) * Fraction, (Height - Base) * Fraction);
	if (bOrthographic)
	{
		// An orthographic view zooms by its width, not its height. The tangent cancels out: the
		// new width is OrthoWidth * (1 + Fraction), so 1000 becomes 1100 for a Fraction of 0.1.
		Move.Z = 0.0;
		Pawn->CameraComponent->SetOrthoWidth(static_cast<float>(HalfFOVTangent * (Height + (Height - Base) * Fraction)));
	}
	Pawn->AddActorWorldOffset(Move);
	MarkAsChanged();
	BroadcastCameraMoved("UBFCameraControlComponent::Zoom::OnCameraMoved");
}

// Unlike IntersectPanPlane, this yields a point even for a miss and takes only hits ahead of the
// ray's origin. Corners of a rectangle that reach past the plane's horizon therefore still get a
// place.
FVector UBFCameraControlComponent::DeprojectToPanPlane(const FVector2D& ScreenPoint) const
{
	const APlayerController* Controller = GetPlayerController();
	FVector Origin;
	FVector Direction;
	if (Controller == nullptr || !Controller->DeprojectScreenPositionToWorld(ScreenPoint.X, ScreenPoint.Y, Origin, Direction))
	{
		const AActor* Owner = GetOwner();
		return Owner != nullptr ? Owner->GetActorLocation() + Owner->GetActorForwardVector() * MissedPlaneDistance : FVector(0.0, 0.0, 0.0);
	}
	const FVector Normal(PanPlane.X, PanPlane.Y, PanPlane.Z);
	const float Denominator = static_cast<float>(Normal | Direction);
	if (std::abs(Denominator) > 1e-4f)
	{
		const float T = static_cast<float>((PanPlane.W - (Normal | Origin)) / Denominator);
		if (T > 0.0f && std::isfinite(T))
		{
			return Origin + Direction * T;
		}
	}
	return Origin + Direction * MissedPlaneDistance;
}

void UBFCameraControlComponent::ZoomToRectangle(const FIntRect& Rect, const FBFCursorContext& Cursor)
{
	ABFCameraPawn* Pawn = GetCameraPawn();
	if (Pawn == nullptr || GetPlayerController() == nullptr)
	{
		return;
	}
	// A click frames nothing; a viewport without pixels has nothing to frame in.
	const std::optional<FIntPoint> Viewport = GetViewportSize();
	// Both sides have to be 0 to count as a click; a rectangle that is a bare line is still
	// framed.
	if (!Viewport || (Rect.Width() == 0 && Rect.Height() == 0))
	{
		return;
	}
	FBFProjectCameraViews Views;
	Pawn->GetCameraViews(Views);
	FVector PlanePoint = GetZoomTarget(Cursor);
	UpdatePanPlane(PlanePoint);
	if (ControlState.CameraMode == EBFCameraMode::Plan)
	{
		FramePlanRectangle(Rect, *Viewport);
	}
	else if (ControlState.CameraMode == EBFCameraMode::Perspective)
	{
		FramePerspectiveRectangle(Rect, *Viewport);
	}
	// Comes after the framing, when the pawn stands at its new place; a mode with no framing of
	// its own gets here too.
	Pawn->AddToCameraHistory();
}

// The rectangle's centre becomes the view's centre, and the rectangle fills two thirds of the view
// in its tighter direction.
void UBFCameraControlComponent::FramePlanRectangle(const FIntRect& Rect, const FIntPoint& Viewport)
{
	ABFCameraPawn* Pawn = GetCameraPawn();
	UCameraComponent* Camera = Pawn->CameraComponent;
	const float Width = static_cast<float>(Viewport.X);
	const float Height = static_cast<float>(Viewport.Y);
	const float CenterX = static_cast<float>(Rect.Max.X - Rect.Min.X) * 0.5f + static_cast<float>(Rect.Min.X);
	const float CenterY = static_cast<float>(Rect.Max.Y - Rect.Min.Y) * 0.5f + static_cast<float>(Rect.Min.Y);
	// Taken before the width changes, as the move is in the old scale. In a 1000 by 500 viewport
	// with ortho width 2000 a pixel is 2 units, so a centre 200 pixels right of and 100 above the
	// middle moves the camera 400 right and 200 up.
	const float UnitsPerPixel = Camera->OrthoWidth / Width;
	const float OffsetX = CenterX - Width * 0.5f;
	const float OffsetY = CenterY - Height * 0.5f;
	Pawn->AddActorWorldOffset(Pawn->GetActorRightVector() * (UnitsPerPixel * OffsetX) - Pawn->GetActorUpVector() * (UnitsPerPixel * OffsetY));
	// In that same viewport a 200 by 100 rectangle has Fill 0.2, and the width becomes 2000 * 1.5
	// * 0.2 = 600, of which the rectangle's 400 units are two thirds. The differences keep their
	// sign, so Max must not lie below Min.
	const float Fill = std::max(static_cast<float>(Rect.Max.Y - Rect.Min.Y) / Height, static_cast<float>(Rect.Max.X - Rect.Min.X) * (1.0f / Width));
	Camera->SetOrthoWidth(Camera->OrthoWidth * 1.5f * Fill);
}

// Looks at the rectangle's centre on the pan plane from far enough back that its four corner
// points lie inside the view. The field of view is the horizontal one, as the projection has it.
void UBFCameraControlComponent::FramePerspectiveRectangle(const FIntRect& Rect, const FIntPoint& Viewport)
{
	ABFCameraPawn* Pawn = GetCameraPawn();
	const float HorizontalTangent = std::tan(Pawn->CameraComponent->FieldOfView * 0.008726646f);
	const float VerticalTangent = HorizontalTangent * static_cast<float>(Viewport.Y) / static_cast<float>(Viewport.X);
	const float CenterX = static_cast<float>(Rect.Max.X - Rect.Min.X) * 0.5f + static_cast<float>(Rect.Min.X);
	const float CenterY = static_cast<float>(Rect.Max.Y - Rect.Min.Y) * 0.5f + static_cast<float>(Rect.Min.Y);
	const FVector Center = DeprojectToPanPlane(FVector2D(CenterX, CenterY));
	const FVector Toward = Center - Pawn->GetActorLocation();
	const FVector Direction = Toward.Size() < 1e-4 ? FVector(0.0, 0.0, 0.0) : Toward.GetSafeNormal();
	FRotator Rotation = Direction.Rotation();
	Rotation.Roll = 0.0;
	const FQuat Axes = Rotation.Quaternion();
	const FVector Forward = Axes.GetForwardVector();
	const FVector Right = Axes.GetRightVector();
	const FVector Up = Axes.GetUpVector();

	const std::array<FVector2D, 4> Corners = {FVector2D(Rect.Min.X, Rect.Min.Y), FVector2D(Rect.Max.X, Rect.Min.Y),
		FVector2D(Rect.Max.X, Rect.Max.Y), FVector2D(Rect.Min.X, Rect.Max.Y)};
	float Back = 0.0f;
	for (const FVector2D& Corner : Corners)
	{
		const FVector Offset = DeprojectToPanPlane(Corner) - Center;
		const float Ahead = static_cast<float>(Offset | Forward);
		// A corner is in view when its offset is at most the tangent times its distance from the
		// camera, Back + Ahead. For 300 right, 100 up and 50 ahead with tangents 1 and 0.5625, the
		// needs are 250 and about 128, so Back is at least 250.
		const float Need = std::max(static_cast<float>(std::abs(Offset | Right)) / HorizontalTangent - Ahead,
			static_cast<float>(std::abs(Offset | Up)) / VerticalTangent - Ahead);
		Back = std::max(Back, Need);
	}
	// The pawn may move only now: the corners above had to be deprojected from the view in which
	// the rectangle was drawn.
	Pawn->SetActorRotation(Rotation);
	Pawn->SetActorLocation(Center - Forward * Back);
}
