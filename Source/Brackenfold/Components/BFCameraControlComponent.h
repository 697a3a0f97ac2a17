// UBFCameraControlComponent: the navigation half of the camera pawn ("CameraControlComponent"). It
// holds the camera mode and the transform remembered for each mode, switches between them, sets up
// the pivot, anchor and plane that orbit, pan and zoom work from, moves the camera for them, and
// tells of changes: OnChanged with the pawn's views, OnCameraMoved after a movement, the data
// owner's OnCameraModeChanged with a new mode. Every operation needs the camera pawn as owner.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Core/Math/IntRect.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Components/ActorComponent.h"
#include "Source/Brackenfold/Components/BFCameraControlState.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Enums/BFOrdinalPanDirection.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

#include <optional>

class ABFCameraPawn;
class APlayerController;
class UBFDataOwner;
struct FBFCursorContext;
struct FBFProjectCameraViews;

class UBFCameraControlComponent : public UActorComponent
{
	DECLARE_CLASS(UBFCameraControlComponent, UActorComponent)

public:
	UBFCameraControlComponent();

	EBFCameraMode GetCameraMode() const { return ControlState.CameraMode; }
	// A different mode: the outgoing mode's transform is stored, the projection follows the mode,
	// the data owner hears of it, the pawn moves to the new mode's transform (Plan always looks
	// straight down, north up) and the views are told through OnChanged.
	void SetCameraMode(EBFCameraMode NewMode);
	// Perspective goes to Plan; Plan and Parallel go to Perspective.
	void ToggleCameraMode();
	// The pawn's current transform (identity without a root) becomes the current mode's.
	void StoreCurrentModeTransform();
	// Tells the pawn's current views through OnChanged, when bound.
	void MarkAsChanged();
	// The camera component's OrthoWidth; 0 without the camera pawn.
	float GetOrthoWidth() const;
	// Half the viewport size in whole pixels.
	FIntPoint GetViewportCenter() const;
	void CenterMouseCursor() const;

	void SetCameraState(EBFCameraInteraction Value) { ControlState.CameraInteraction = Value; }
	void SetDemoVelocity(const FVector& Velocity);
	void SetDemoRotationRate(const FRotator& Rate);
	void BeginFirstPersonMode();
	void EndFirstPersonMode();

	// The level top plus the default plan height becomes the plan camera's height; the pawn
	// follows at once in Plan. No notification.
	void SetPlanCameraHeight(float LevelTop);

	// Sets up a drag from the cursor: the pan plane through its point (the camera when it has
	// none), the orbit pivot where the view's axis meets that plane, and the last mouse position.
	void BeginCameraDrag(const FBFCursorContext& Cursor);
	// The plane through the point (adjusted in place towards the focused content), perpendicular
	// to the view, and the anchor under the mouse on it. Non-finite or far-off points change nothing.
	void UpdatePanPlane(FVector& Point);

	// Turns the camera about the orbit pivot by the mouse's motion since the last step.
	void OrbitCamera(const FVector2D& Mouse);
	// Moves the camera so that the pan anchor lies under the mouse again.
	void PanCamera(const FVector2D& Mouse);
	// Plan only: half the visible height in the direction.
	void PerformOrthographicOrdinalPan(EBFOrdinalPanDirection Direction);
	// Turns the camera towards the cursor's offset from the viewport centre, then centres the cursor.
	void ExecuteFirstPersonCameraRotation(ABFCameraPawn* Pawn);
	// Queues a step along the view (X) and to the right (Y); both are clamped to [-1, 1] in place.
	void AddFirstPersonMovement(FVector2D& Input, bool bSlow);

	// Power < 0 zooms in, > 0 out, by its magnitude in steps.
	void Zoom(const FBFCursorContext& Cursor, float Power);
	// Frames the screen rectangle; a click (no width and no height) changes nothing.
	void ZoomToRectangle(const FIntRect& Rect, const FBFCursorContext& Cursor);
	// Where the screen point's ray meets the pan plane; far along the ray when it does not.
	FVector DeprojectToPanPlane(const FVector2D& ScreenPoint) const;

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Replaced whole by the pawn when it applies camera views.
	void ResetControlState(const FBFCameraControlState& State = FBFCameraControlState()) { ControlState = State; }
	const FBFCameraControlState& GetControlState() const { return ControlState; }
	void SetModeTransform(EBFCameraMode Mode, const FTransform& Transform) { ControlState.ModeTransforms.Add(Mode, Transform); }
	// The transform remembered for the mode; the pawn's current one when none is.
	FTransform GetModeTransform(EBFCameraMode Mode) const;

	// The data owner of the player controller that possesses the pawn; null when there is none.
	UBFDataOwner* GetDataOwner() const;

	float OrbitDegreesPerPixel = 0.2f;
	bool bLastZoomOut = false;
	float ZoomAcceleration = 0.0f;
	FVector PendingMoveOffset = FVector(0.0, 0.0, 0.0);
	FPlane PanPlane = FPlane(0.0, 0.0, 0.0, 0.0);
	TDelegate<void(const FBFProjectCameraViews&)> OnChanged;
	TBFNamedEvent<> OnCameraMoved;

private:
	ABFCameraPawn* GetCameraPawn() const;
	APlayerController* GetPlayerController() const;
	// The viewport size in pixels; unset without a viewport or for an empty one.
	std::optional<FIntPoint> GetViewportSize() const;
	// No drag was set up: every component of the pan plane's normal lies within 1e-4 of zero.
	bool IsPanPlaneUnset() const;
	// Where the ray meets the pan plane: t = (W (N.N) - N.O) / (N.D); unset for a ray along it.
	std::optional<FVector> IntersectPanPlane(const FVector& Origin, const FVector& Direction) const;
	// The orbit pivot and distance where the view's axis meets the pan plane.
	void UpdateOrbitPivot();
	// The zoom target: the cursor's plane point when it has one, else the camera.
	FVector GetZoomTarget(const FBFCursorContext& Cursor) const;
	void BroadcastCameraMoved(std::string_view TraceName);

	// The steps of UpdatePanPlane.
	void PullTowardsFocusedContent(FVector& Point, float Depth) const;
	void UpdatePanAnchor(const FVector& Point);

	// The two laws of Zoom and the framing of ZoomToRectangle.
	void ZoomAccelerated(const FBFCursorContext& Cursor, const FVector& Target, float Power);
	void ZoomLegacy(const FBFCursorContext& Cursor, float Power);
	void FramePlanRectangle(const FIntRect& Rect, const FIntPoint& Viewport);
	void FramePerspectiveRectangle(const FIntRect& Rect, const FIntPoint& Viewport);

	void TickDemoCamera(float DeltaTime);

	FBFCameraControlState ControlState;
};
