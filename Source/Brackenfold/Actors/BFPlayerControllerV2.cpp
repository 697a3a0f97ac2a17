/*
 * Runs the controller's frame: the shared-state document first, then the mouse. The mouse position
 * becomes a ray in TraceUnderScreenPosition, the selection data turns the ray into a cursor
 * context, and IsSameTrace compares that with the last one broadcast to choose which events go
 * out. The previous trace is a function-level static, while the position and the latest trace are
 * held by the controller.
 */
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"

#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/Engine/LocalPlayer.h"
#include "Platform/Framework/Kismet/GameplayStatics.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Components/BFSentryManager.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Components/QXFSMComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFImageAssetCache.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"
#include "Source/BrackenfoldCrdt/Public/BFSharedStateDataOwner.h"
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <atomic>
#include <cmath>
#include <numbers>

namespace
{
// Cursor contexts closer than this, at single precision, are the same trace.
constexpr float TraceTolerance = 0.0001f;

// The difference is taken in double and narrowed to float before the test. This one is exclusive
// and Within is inclusive, so they part only where the narrowed difference equals the tolerance. A
// NaN fails both, so a trace holding one never counts as unchanged.
bool WithinStrictly(double A, double B) { return static_cast<float>(std::fabs(A - B)) < TraceTolerance; }
bool Within(double A, double B) { return static_cast<float>(std::fabs(A - B)) <= TraceTolerance; }
}

ABFPlayerControllerV2::ABFPlayerControllerV2()
{
	PrimaryActorTick.bCanEverTick = true;
	// An early tick group, so handlers of the mouse events can queue points before the render
	// settings actor, which ticks in a late group, collects them.
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	PrimaryActorTick.bTickEvenWhenPaused = false;
	ProjectDataOwner = CreateDefaultSubobject<UBFDataOwner>("DataOwnerObject");
	ToolsManager = CreateDefaultSubobject<UBFToolsManagerComponent>("ToolsManagerComp");
	FSMComponent = CreateDefaultSubobject<UQXFSMComponent>("FSMComponent");
	SentryManager = CreateDefaultSubobject<UBFSentryManager>("SentryManagerComponent");
	MeshAssetCache = CreateDefaultSubobject<UBFMeshAssetCache>("MeshAssetCache");
	ImageAssetCache = CreateDefaultSubobject<UBFImageAssetCache>("ImageAssetCache");
}

void ABFPlayerControllerV2::BeginPlay()
{
	Super::BeginPlay();
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::IoSuspense))
	{
		CurrentMouseCursor = EMouseCursor::SlashedCircle;
		bIsInSuspense = true;
	}
}

void ABFPlayerControllerV2::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// The class default object has no world to trace in and must not drive the document.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return;
	}
	TickSharedStateDocument();
	// Both conditions are needed: with the feature off, a set flag does not stop the mouse. The
	// return also skips OnScreenMouseMove at the end.
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::IoSuspense) && bIsInSuspense)
	{
		return;
	}
	float MouseX = 0.0f;
	float MouseY = 0.0f;
	// When the mouse position cannot be read, MousePosition keeps its last value, and that value
	// is what OnScreenMouseMove sends below.
	if (bPerformMouseTraces && GetMousePosition(MouseX, MouseY))
	{
		MousePosition = FVector2D(MouseX, MouseY);
		// A trace that finds nothing leaves both the latest and the previous trace untouched, so a
		// cursor that leaves the work plane and comes back to the same spot is not told as a move.
		if (const std::optional<FBFCursorContext> Trace = TraceUnderScreenPosition(MousePosition))
		{
			LastMouseTrace = *Trace;
			FBFCursorContext& PreviousBroadcastTrace = GetPreviousBroadcastTrace();
			if (!IsSameTrace(LastMouseTrace, PreviousBroadcastTrace))
			{
				FBFUserActivityTracker::MarkActivityIfInstalled();
				// Taken before the handlers run: what they add (the snapped point) never takes part
				// in the next comparison.
				PreviousBroadcastTrace = LastMouseTrace;
				// Goes out before OnMouseMove, so handlers of the latter that read LastMouseTrace
				// find it with the changes made by handlers of this event.
				OnMouseTraceMove.Broadcast("ABFPlayerControllerV2::Tick::OnMouseTraceMove", LastMouseTrace);
				OnMouseMove.Broadcast("ABFPlayerControllerV2::Tick::OnMouseMove", MousePosition);
			}
			else if (!LastMouseTrace.GetEffectivePoint().bHitPlane)
			{
				// Reached only while the cursor is unchanged and its effective point is off the
				// plane; a changed cursor takes the branch above even when it is off the plane.
				OnMouseMoveInvalidContext.Broadcast("ABFPlayerControllerV2::Tick::OnMouseMoveInvalidContext", MousePosition);
			}
		}
	}
	OnScreenMouseMove.Broadcast("ABFPlayerControllerV2::Tick::OnScreenMouseMove", MousePosition);
}

bool ABFPlayerControllerV2::InputKey(const FInputKeyParams& Params)
{
	// Marked before the input is handled, so a key that nothing is bound to still counts as
	// activity.
	FBFUserActivityTracker::MarkActivityIfInstalled();
	return Super::InputKey(Params);
}

// Builds the world ray for the position, moves its origin in Plan mode, and passes it to the
// selection data together with the projection, field of view and viewport size. The selection data
// decides whether the ray hits.
std::optional<FBFCursorContext> ABFPlayerControllerV2::TraceUnderScreenPosition(const FVector2D& ScreenPosition)
{
	FVector RayOrigin;
	FVector RayDirection;
	if (!UGameplayStatics::DeprojectScreenToWorld(this, ScreenPosition, RayOrigin, RayDirection))
	{
		return std::nullopt;
	}
	const ABFCameraPawn* Pawn = GetPawn<ABFCameraPawn>();
	const UBFCameraControlComponent* Control = Pawn != nullptr ? Pawn->ControlComponent.Get() : nullptr;
	if (Control == nullptr)
	{
		return std::nullopt;
	}
	const EBFCameraMode CameraMode = Control->GetCameraMode();
	const float OrthoWidth = Control->GetOrthoWidth();

	const ULocalPlayer* Player = GetLocalPlayer();
	const UGameViewportClient* ViewportClient = Player != nullptr ? Player->ViewportClient.Get() : nullptr;
	FSceneViewProjectionData ProjectionData;
	if (ViewportClient == nullptr || !Player->GetProjectionData(ViewportClient->GetGameViewport(), ProjectionData))
	{
		BF::ReportFailedAssertion(ESentryLevel::Error, "BFPlayerControllerV2", 162, "Assertion Failed");
		// A missing projection does not end the trace: it is reported, and the work goes on with
		// default projection data.
		ProjectionData = FSceneViewProjectionData();
	}

	if (CameraMode == EBFCameraMode::Plan)
	{
		// The height from which a perspective camera of the same field of view sees the ortho width.
		FBFProjectCameraViews PlanViews;
		Pawn->GetCameraViews(PlanViews);
		const float FOV = PlanViews.CameraSettings.FOV;
		// Degrees times pi over 360 is half the field of view in radians. At 90 degrees the
		// tangent is 1, so an ortho width of 2000 gives a height of 1000.
		const double Tangent = std::tan(static_cast<double>(FOV) * std::numbers::pi / 360.0);
		// A field of view of 0 has a tangent of 0, which would make the division below infinite.
		if (Tangent != 0.0 && std::isfinite(Tangent))
		{
			// Only Z is replaced, as a world height; X and Y stay under the cursor.
			RayOrigin.Z = OrthoWidth * 0.5 / Tangent;
		}
		else
		{
			ReportUnusableFieldOfView(FOV);
		}
	}

	FVector2D ViewportSize(0.0, 0.0);
	if (ViewportClient != nullptr)
	{
		ViewportClient->GetViewportSize(ViewportSize);
	}
	FBFProjectCameraViews Views;
	Pawn->GetCameraViews(Views);
	const UBFSelectionData* Selection = ToolsManager != nullptr ? ToolsManager->SelectionData.Get() : nullptr;
	if (Selection == nullptr)
	{
		return std::nullopt;
	}
	FBFCursorContext Context = Selection->MakeCursorContext(ScreenPosition, RayOrigin, RayDirection, ProjectionData, Views.CameraSettings.FOV,
		static_cast<float>(ViewportSize.X), static_cast<float>(ViewportSize.Y));
	if (!Context.HasCursorHit())
	{
		return std::nullopt;
	}
	return Context;
}

bool ABFPlayerControllerV2::IsSameTrace(const FBFCursorContext& A, const FBFCursorContext& B)
{
	// The planes are compared by their raw components, so the same plane with its normal flipped
	// counts as a different trace.
	const FPlane& PlaneA = A.Point.Plane;
	const FPlane& PlaneB = B.Point.Plane;
	return WithinStrictly(PlaneA.X, PlaneB.X) && WithinStrictly(PlaneA.Y, PlaneB.Y) && WithinStrictly(PlaneA.Z, PlaneB.Z)
		&& WithinStrictly(PlaneA.W, PlaneB.W) && Within(A.Point.Point2D.X, B.Point.Point2D.X) && Within(A.Point.Point2D.Y, B.Point.Point2D.Y)
		&& Within(A.ScreenPosition.X, B.ScreenPosition.X) && Within(A.ScreenPosition.Y, B.ScreenPosition.Y);
}

FBFCursorContext& ABFPlayerControllerV2::GetPreviousBroadcastTrace()
{
	// Starts from an all-zero plane. A plane with a unit normal differs from it by more than the
	// tolerance, so the first trace on such a plane is broadcast.
	static FBFCursorContext PreviousBroadcastTrace = [] {
		FBFCursorContext Zero;
		Zero.Point.Plane = FPlane(0.0, 0.0, 0.0, 0.0);
		return Zero;
	}();
	return PreviousBroadcastTrace;
}

void ABFPlayerControllerV2::TickSharedStateDocument()
{
	FSharedStateDocument* Document = FSharedStateDocument::Get();
	if (Document == nullptr)
	{
		return;
	}
	// The shared pointer keeps the tracker alive until the document's tick is done.
	const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin();
	// Without a tracker the elapsed time is zero, as if the user had just been active.
	const FTimespan SinceActivity = Tracker != nullptr ? Tracker->GetTimeSinceLastActivity() : FTimespan(0);
	Document->Tick(ProjectDataOwner.Get(), bIsInSuspense, SinceActivity);
}

bool ABFPlayerControllerV2::ReportUnusableFieldOfView(float FOV)
{
	static std::atomic<bool> bReported = false;
	// The exchange lets exactly one caller through, even across threads. The flag covers the whole
	// process and not a single value, so a different bad field of view later on is not reported.
	if (bReported.exchange(true))
	{
		return false;
	}
	BF_REPORT_FAILED_ASSERTION("Field of view %f gives no plan camera height; the ray keeps its origin.", static_cast<double>(FOV));
	return true;
}

IMPLEMENT_CLASS(ABFPlayerControllerV2, "/Script/Brackenfold")
{
	constexpr uint64 Visible = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	Class.Property("FSMComponent", &ThisClass::FSMComponent, Visible);
	Class.Property("ProjectDataOwner", &ThisClass::ProjectDataOwner, Visible);
	Class.Property("ToolsManager", &ThisClass::ToolsManager, Visible);
	Class.Property("MeshAssetCache", &ThisClass::MeshAssetCache, Visible);
	Class.Property("ImageAssetCache", &ThisClass::ImageAssetCache, Visible);
	Class.Property("SentryManager", &ThisClass::SentryManager, Visible);
	Class.Property("bPerformMouseTraces", &ThisClass::bPerformMouseTraces, Editable);
	Class.Property("bIsInSuspense", &ThisClass::bIsInSuspense, Editable);
	Class.Property("bDebugShowSelectionRadiusInWorld", &ThisClass::bDebugShowSelectionRadiusInWorld, Editable);
}
