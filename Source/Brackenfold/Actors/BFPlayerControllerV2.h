// ABFPlayerControllerV2: the application's player controller and the spine of the scene. It owns
// the application-wide components (data owner, tools manager, state-machine component,
// crash-reporter manager, the caches of the page's models and images), ticks the shared-state
// document first in every frame and turns the mouse into a cursor context on the work plane. A
// context that differs from the last one told goes out through OnMouseTraceMove (the tools manager
// snaps it in place) and OnMouseMove; OnScreenMouseMove follows every frame. While the application
// waits for the HTML application (IoSuspense) only the document is ticked. Its own input component
// belongs to the current interaction state: each state binds there and empties it wholesale when
// it goes, so nothing else may bind there.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"

#include <optional>

class UBFDataOwner;
class UBFImageAssetCache;
class UBFMeshAssetCache;
class UBFSentryManager;
class UBFToolsManagerComponent;
class UQXFSMComponent;

class ABFPlayerControllerV2 : public APlayerController
{
	DECLARE_CLASS(ABFPlayerControllerV2, APlayerController)

public:
	ABFPlayerControllerV2();

	// With IoSuspense on, the controller starts suspended, showing the slashed circle.
	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	// Key and mouse-button input marks user activity.
	using APlayerController::InputKey;
	bool InputKey(const FInputKeyParams& Params) override;

	// The cursor context under the screen position on the work plane; none without a camera pawn,
	// when the deprojection fails or when the ray misses the work plane.
	std::optional<FBFCursorContext> TraceUnderScreenPosition(const FVector2D& ScreenPosition);

	// Whether two traces count as the same cursor: their plane points and screen positions agree
	// to 0.0001 at single precision. Nothing else of the contexts is compared.
	static bool IsSameTrace(const FBFCursorContext& A, const FBFCursorContext& B);
	// The trace last told through OnMouseTraceMove, shared by every controller of the process.
	static FBFCursorContext& GetPreviousBroadcastTrace();

	TObjectPtr<UQXFSMComponent> FSMComponent;
	TObjectPtr<UBFDataOwner> ProjectDataOwner;
	TObjectPtr<UBFToolsManagerComponent> ToolsManager;
	TObjectPtr<UBFMeshAssetCache> MeshAssetCache;
	TObjectPtr<UBFImageAssetCache> ImageAssetCache;
	TObjectPtr<UBFSentryManager> SentryManager;
	// Mouse traces run only while set.
	bool bPerformMouseTraces = false;
	// While set, interaction waits for the HTML application: no mouse traces, no idle power saving.
	bool bIsInSuspense = false;
	bool bDebugShowSelectionRadiusInWorld = false;

	TBFNamedEvent<FVector2D> OnMouseMove;
	TBFNamedEvent<FBFCursorContext&> OnMouseTraceMove;
	TBFNamedEvent<FVector2D> OnMouseMoveInvalidContext;
	TBFNamedEvent<FVector2D> OnScreenMouseMove;

	// The cursor context of the last successful trace, snapped by the tools manager.
	FBFCursorContext LastMouseTrace;
	// The last mouse position read from the viewport, in pixels.
	FVector2D MousePosition = FVector2D(0.0, 0.0);

protected:
	// Runs the shared-state document's frame.
	virtual void TickSharedStateDocument();
	// The field of view whose tangent is not usable (zero or not finite) leaves the Plan ray's
	// origin where the deprojection put it; told once.
	static bool ReportUnusableFieldOfView(float FOV);
};
