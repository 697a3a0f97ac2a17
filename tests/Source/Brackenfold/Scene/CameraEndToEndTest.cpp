// The camera in the running engine loop: the mouse moves over the viewport, the player controller
// reads it each frame, and a stand-in for the camera states turns the frame's mouse into orbit
// and pan steps; the project's views follow every change, and each frame's points reach the
// point components.
#include "tests/Source/Brackenfold/Scene/CameraSceneFixture.h"

#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Source/Brackenfold/Actors/BFRenderSettingsActor.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFAppState.h"

namespace
{
// Chosen by a test and read by the mouse-move lambda on every move, so switching it takes effect
// from the next move.
enum class EDrag
{
	None,
	Orbit,
	Pan,
};

// Ties together the mouse, the control component and the project's app state. The lambdas bound in
// the constructor capture this fixture, so the tests steer them through Drag and read the outcome
// from Changes and the project's views.
class CameraEndToEnd : public CameraScene
{
public:
	CameraEndToEnd()
	{
		Controller->bPerformMouseTraces = true;
		Controller->bIsInSuspense = false;
		// As the workspace state binds it: the views go into the project's app state.
		Control()->OnChanged.BindLambda([this](const FBFProjectCameraViews& Views) {
			Project->AppState->CameraViews = Views;
			++Changes;
		});
		// With Drag at None a move is ignored, so a test can first place the cursor without moving
		// the camera.
		Controller->OnScreenMouseMove.AddLambda([this](FVector2D Mouse) {
			if (Drag == EDrag::Orbit)
			{
				Control()->OrbitCamera(Mouse);
			}
			else if (Drag == EDrag::Pan)
			{
				Control()->PanCamera(Mouse);
			}
		});
		Points = Loop.GetWorld()->SpawnActor<ABFRenderSettingsActor>();
	}

	// Setting the position alone does nothing visible: the controller reads the mouse during the
	// frame, and only then do LastMouseTrace and the orbit or pan step follow.
	void MoveMouse(int32 X, int32 Y)
	{
		Viewport()->SetMousePosition(FIntPoint(X, Y));
		Frame();
	}

	// Starts from the last trace, so a MoveMouse to the starting point has to come first. The
	// camera itself takes its first step with the next move.
	void BeginDrag(EDrag Kind)
	{
		Control()->BeginCameraDrag(Controller->LastMouseTrace);
		Drag = Kind;
	}

	// Compares what OnChanged last handed over with what the pawn reports now, so it fails if the
	// camera moved without a notice.
	void ExpectProjectHoldsTheViews(const char* What) const
	{
		FBFProjectCameraViews Current;
		Pawn()->GetCameraViews(Current);
		EXPECT_TRUE(Project->AppState->CameraViews.Equals(Current)) << What;
	}

	EDrag Drag = EDrag::None;
	int32 Changes = 0;
	ABFRenderSettingsActor* Points = nullptr;
};
}

TEST_F(CameraEndToEnd, DragsZoomsPlanAndAStepBack)
{
	const FTransform Start = Tuneables()->DefaultCameraSettings.PerspectiveCameraTransform;
	EXPECT_TRUE(Pawn()->GetActorTransform().Equals(Start, 1e-9)) << "the default views";
	Pawn()->AddToCameraHistory();

	MoveMouse(640, 360);
	ASSERT_TRUE(Controller->LastMouseTrace.HasCursorHit());
	BeginDrag(EDrag::Orbit);
	// Read after BeginDrag, because the pivot belongs to the drag just begun. The orbit must keep
	// this distance.
	const double Distance = FVector::Dist(Pawn()->GetActorLocation(), Control()->GetControlState().OrbitPivot);
	for (int32 Step = 1; Step <= 5; ++Step)
	{
		// Five small steps end at (680, 345), so an error that builds up from step to step would
		// show in the distance below.
		MoveMouse(640 + 8 * Step, 360 - 3 * Step);
	}
	Drag = EDrag::None;
	EXPECT_FALSE(Pawn()->GetActorTransform().Equals(Start, 1e-3)) << "the orbit moved the camera";
	EXPECT_NEAR(FVector::Dist(Pawn()->GetActorLocation(), Control()->GetControlState().OrbitPivot), Distance, 1e-3);
	ExpectProjectHoldsTheViews("after the orbit");
	Pawn()->AddToCameraHistory();

	MoveMouse(500, 400);
	BeginDrag(EDrag::Pan);
	// Copied before the moves, as the point the cursor must still be over when the pan ends.
	const FVector Anchor = Control()->GetControlState().PanAnchor;
	MoveMouse(560, 430);
	MoveMouse(620, 300);
	Drag = EDrag::None;
	const std::optional<FBFCursorContext> Under = Controller->TraceUnderScreenPosition(FVector2D(620.0, 300.0));
	ASSERT_TRUE(Under.has_value());
	FVector Origin;
	FVector Direction;
	ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(620.0, 300.0, Origin, Direction));
	const FPlane& Plane = Control()->PanPlane;
	const FVector Normal(Plane.X, Plane.Y, Plane.Z);
	// Cuts the cursor's ray with the pan plane, whose points P satisfy Normal | P = W. For the
	// plane Z = 0, an origin at height 500 and a direction with Z = -0.5, the factor is (0 - 500)
	// / -0.5 = 1000.
	ExpectVectorNear(Origin + Direction * ((Plane.W - (Normal | Origin)) / (Normal | Direction)), Anchor, 1e-3, "the anchor under the cursor");
	ExpectProjectHoldsTheViews("after the pan");

	const FVector BeforeZoom = Pawn()->GetActorLocation();
	// No frame runs between the two zooms, so both aim at the same traced point.
	Control()->Zoom(Controller->LastMouseTrace, -1.0f);
	Control()->Zoom(Controller->LastMouseTrace, -1.0f);
	EXPECT_LT(FVector::Dist(Pawn()->GetActorLocation(), Controller->LastMouseTrace.Point.WorldLocation),
		FVector::Dist(BeforeZoom, Controller->LastMouseTrace.Point.WorldLocation)) << "closer to the point under the cursor";
	MoveMouse(620, 301);
	// No frame runs between this call and the comparison, so the project must hold the zoomed
	// views by the time it returns.
	Control()->MarkAsChanged();
	ExpectProjectHoldsTheViews("after the zooms");

	const int32 ChangesBeforePlan = Changes;
	Control()->SetCameraMode(EBFCameraMode::Plan);
	// The newest snapshot is now one taken in Plan. Going back to Perspective before the pop makes
	// the restored mode visible.
	Pawn()->AddToCameraHistory();
	EXPECT_GT(Changes, ChangesBeforePlan);
	ExpectProjectHoldsTheViews("in Plan");
	Control()->SetCameraMode(EBFCameraMode::Perspective);

	Pawn()->PopCameraHistory();
	EXPECT_EQ(Control()->GetCameraMode(), EBFCameraMode::Plan) << "the step back ends where the snapshot was";
	ExpectProjectHoldsTheViews("after the step back");

	// The count goes up, down to nothing and up again: the 0 shows that points of an earlier frame
	// do not linger, and the 1 that drawing resumes after an empty frame.
	for (int32 Count : {3, 0, 1})
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Cast<UBFGameInstance>(Loop.GetWorld()->GetGameInstance())
				->GlobalLineRenderer->DrawPoint(FVector(Index * 10.0, 0.0, 0.0), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f), 2.0f, 0);
		}
		Frame();
		EXPECT_EQ(Points->GetForegroundPointMeshComponent()->GetInstanceCount(), Count);
	}
}
