/*
 * Checks how the player controller turns a screen position into a ray and a point on the work
 * plane, and what it broadcasts about it each frame. The fixture brings up the engine loop with a
 * project and a camera looking straight down from 1000. Some tests call the deprojection and trace
 * methods directly, while the frame tests move the mouse or the work plane, tick the loop and
 * compare what the listeners, the active tool and the activity tracker received. A trace is
 * broadcast only when it differs from the previous one, which is held in a static that the fixture
 * clears.
 */
#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/Engine/LocalPlayer.h"
#include "Platform/Framework/Engine/Viewport.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Source/Brackenfold/Scene/CameraSceneFixture.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

// A tool that keeps the contexts it is handed.
class USceneFrameTool : public UBFTool
{
	DECLARE_CLASS(USceneFrameTool, UBFTool)

public:
	void HandleMouseMoveTrace(FBFCursorContext& Cursor, const FBFAppSnapState& SnapState) override
	{
		(void)SnapState;
		// Stores a copy, so what a test compares later is the context as it was at the time of the
		// call.
		Traces.push_back(Cursor);
	}

	std::vector<FBFCursorContext> Traces;
};

IMPLEMENT_CLASS(USceneFrameTool, "/Script/BrackenfoldTests")
{
}

namespace
{
constexpr double Tolerance = 1e-6;

// Starts the same scene as the camera fixture but leaves the default camera views alone and keeps
// the canvas at hand, so that tests can raise the work plane.
class PlayerControllerFrame : public ::testing::Test
{
public:
	explicit PlayerControllerFrame(std::string_view Flags = {})
		: FeatureFlags(Flags)
	{
		// The last broadcast trace is static. Left over from an earlier test, it could equal this
		// test's first trace and suppress the broadcast.
		ABFPlayerControllerV2::GetPreviousBroadcastTrace() = FBFCursorContext();
		FEngineLoopSettings Settings;
		Settings.GameInstanceClass = UBFGameInstance::StaticClass();
		Settings.GameModeClass = ACameraSceneGameMode::StaticClass();
		Settings.ViewportClientClass = UBFGameViewportClient::StaticClass();
		Settings.Clock = &Clock;
		Loop.Init(Settings);
		Controller = Cast<ABFPlayerControllerV2>(Loop.GetWorld()->GetFirstPlayerController());
		UBFDataOwner* Owner = Controller->ProjectDataOwner;
		UBFProjectData* Project = Owner->CreateEmptyProjectData();
		UBFTopLevelDesignOptionData* Option = NewObject<UBFTopLevelDesignOptionData>(Project);
		Option->Canvas = NewObject<UBFDesignCanvas>(Option);
		Project->RegisterCreatedObject(Option);
		Project->RegisterCreatedObject(Option->Canvas);
		Project->AddDesignOption(Option);
		Owner->SetProjectData(Project, false, true);
		Canvas = Option->Canvas;
		// A pitch of -90 with no yaw puts +Y on the right of the screen, which the expected rays
		// rely on.
		LookDownFrom(FVector(0.0, 0.0, 1000.0));
	}

	// Ends the loop while the clock it points to still exists.
	~PlayerControllerFrame() override { Loop.Exit(); }

	ABFCameraPawn* Pawn() const { return Controller->GetPawn<ABFCameraPawn>(); }
	FViewport* Viewport() const { return Loop.GetViewportClient()->GetGameViewport(); }

	void LookDownFrom(const FVector& Location) const
	{
		Pawn()->SetActorLocation(Location);
		Pawn()->SetActorRotation(FRotator(-90.0, 0.0, 0.0));
	}

	void Frame()
	{
		Clock.Advance(1.0 / 60.0);
		Loop.Tick();
	}

	// Built first and destroyed last, so the flags hold for the loop's whole life. The clock comes
	// next for the same reason.
	FBFScopedFeatureFlags FeatureFlags;
	FTestEngineClock Clock;
	FEngineLoop Loop;
	ABFPlayerControllerV2* Controller = nullptr;
	UBFDesignCanvas* Canvas = nullptr;
};

void ExpectVector(const FVector& Actual, const FVector& Expected, const char* What)
{
	EXPECT_NEAR(Actual.X, Expected.X, 1e-3) << What;
	EXPECT_NEAR(Actual.Y, Expected.Y, 1e-3) << What;
	EXPECT_NEAR(Actual.Z, Expected.Z, 1e-3) << What;
}
}

TEST_F(PlayerControllerFrame, DeprojectionLooksThroughThePawnsCamera)
{
	FVector Origin;
	FVector Direction;
	ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(640.0, 360.0, Origin, Direction));
	ExpectVector(Direction, FVector(0.0, 0.0, -1.0), "centre");
	// In perspective the ray starts on the near plane and not at the camera, so its height is 1000
	// less that distance.
	ExpectVector(Origin, FVector(0.0, 0.0, 1000.0 - ULocalPlayer::NearClippingPlane), "on the near plane");
	EXPECT_NEAR(Direction.Size(), 1.0, Tolerance);

	ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(0.0, 360.0, Origin, Direction));
	// Half of the 90 degree field of view is 45 degrees, so the ray leans as far to the side as it
	// goes down, each part being the square root of one half.
	ExpectVector(Direction, FVector(0.0, -std::sqrt(0.5), -std::sqrt(0.5)), "the left edge, 45 degrees off at FOV 90");

	Pawn()->CameraComponent->SetProjectionMode(ECameraProjectionMode::Orthographic);
	Pawn()->CameraComponent->SetOrthoWidth(1280.0f);
	ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(0.0, 360.0, Origin, Direction));
	// An ortho width of 1280 puts the left edge 640 to the side. The ray starts at the camera's
	// height and does not lean.
	ExpectVector(Origin, FVector(0.0, -640.0, 1000.0), "ortho: half the width aside");
	ExpectVector(Direction, FVector(0.0, 0.0, -1.0), "ortho: parallel");

	// Created outside the scene, this controller has no player to supply a view.
	ABFPlayerControllerV2* Loose = NewObject<ABFPlayerControllerV2>();
	EXPECT_FALSE(Loose->DeprojectScreenPositionToWorld(640.0, 360.0, Origin, Direction)) << "no local player, no viewport";
	// The direction still held the ortho ray from above, so zero shows that a failed call
	// overwrites it.
	EXPECT_EQ(Direction, FVector(0.0, 0.0, 0.0));
	EXPECT_FALSE(Loose->TraceUnderScreenPosition(FVector2D(640.0, 360.0)).has_value());
}

TEST_F(PlayerControllerFrame, PlanTracesStartWhereAPerspectiveCameraWouldSeeTheOrthoWidth)
{
	Pawn()->ControlComponent->SetCameraMode(EBFCameraMode::Plan);
	Pawn()->CameraComponent->SetOrthoWidth(1000.0f);
	Pawn()->CameraComponent->SetFieldOfView(90.0f);
	const std::optional<FBFCursorContext> Trace = Controller->TraceUnderScreenPosition(FVector2D(640.0, 360.0));
	ASSERT_TRUE(Trace.has_value());
	// The origin comes from the ortho width and the field of view, not from the camera's height:
	// half of 1000 over tan 45 degrees is 500.
	EXPECT_NEAR(Trace->RayOrigin.Z, 500.0, 1e-6);
	ExpectVector(Trace->RayDirection, FVector(0.0, 0.0, -1.0), "plan looks straight down");
	EXPECT_NEAR(Trace->Point.WorldLocation.Z, 0.0, 1e-4);
}

TEST_F(PlayerControllerFrame, AnUnusableFieldOfViewKeepsThePlanRayOriginAndIsToldOnce)
{
	// Set up before the first trace so that it catches whatever the loop below reports.
	FBFRecordedReports Reports;
	Pawn()->ControlComponent->SetCameraMode(EBFCameraMode::Plan);
	FVector Origin;
	FVector Direction;
	ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(640.0, 360.0, Origin, Direction));
	// Zero makes the tangent in the height formula zero and the division unbounded, and NaN would
	// spread through it. Both must fall back to the origin that plain deprojection gives.
	for (const float FOV : {0.0f, std::nanf("")})
	{
		Pawn()->CameraComponent->SetFieldOfView(FOV);
		const std::optional<FBFCursorContext> Trace = Controller->TraceUnderScreenPosition(FVector2D(640.0, 360.0));
		ASSERT_TRUE(Trace.has_value()) << FOV;
		EXPECT_TRUE(std::isfinite(Trace->RayOrigin.Z)) << FOV;
		EXPECT_NEAR(Trace->RayOrigin.Z, Origin.Z, 1e-6) << FOV;
	}
	// The count covers both bad values together, so the second one must not add a report of its
	// own.
	EXPECT_LE(Reports.Take().size(), 1u) << "told at most once a run";
}

TEST(PlayerControllerTrace, ContextsMatchAtSinglePrecisionOnPlaneAndScreenOnly)
{
	FBFCursorContext Base;
	Base.Point.Plane = FPlane(0.0, 0.0, 1.0, 100.0);
	Base.Point.Point2D = FVector2D(10.0, 20.0);
	Base.ScreenPosition = FVector2D(300.0, 200.0);
	struct FCase
	{
		const char* What;
		// A plain function pointer is enough, since the lambdas capture nothing and get the
		// context to alter as their argument.
		void (*Change)(FBFCursorContext&);
		bool bSame;
	};
	// The limits differ by field. A plane component 0.0001 off already makes a new trace, while
	// the plane point and the screen position still match at 0.0001 and differ at 0.00011.
	const FCase Cases[] = {
		{"W 0.00009 apart", [](FBFCursorContext& C) { C.Point.Plane.W += 0.00009; }, true},
		{"W 0.0001 apart", [](FBFCursorContext& C) { C.Point.Plane.W = 100.0001; }, false},
		{"normal 0.0001 apart", [](FBFCursorContext& C) { C.Point.Plane.X = 0.0001; }, false},
		{"2D 0.0001 apart", [](FBFCursorContext& C) { C.Point.Point2D.X = 10.0001; }, true},
		{"2D 0.00011 apart", [](FBFCursorContext& C) { C.Point.Point2D.Y = 20.00011; }, false},
		{"screen 0.0001 apart", [](FBFCursorContext& C) { C.ScreenPosition.X = 300.0001; }, true},
		{"screen 0.00011 apart", [](FBFCursorContext& C) { C.ScreenPosition.Y = 200.00011; }, false},
		{"ray, view and snap ignored",
			[](FBFCursorContext& C) {
				// The work plane, the point on it and the screen position stay put, so a changed
				// ray, view or snapped point does not count as a new trace.
				C.RayOrigin = FVector(1.0, 2.0, 3.0);
				C.RayDirection = FVector(0.0, 1.0, 0.0);
				C.FOV = 30.0f;
				C.ViewportWidth = 5.0f;
				C.SnappedPoint = FBFPlanePoint(FVector2D(99.0, 99.0), C.Point.Plane);
			},
			true},
	};
	for (const FCase& Case : Cases)
	{
		// Each case starts from a new copy of the base, so a single change is judged at a time.
		FBFCursorContext Changed = Base;
		Case.Change(Changed);
		EXPECT_EQ(ABFPlayerControllerV2::IsSameTrace(Base, Changed), Case.bSame) << Case.What;
	}
}

TEST_F(PlayerControllerFrame, TheFrameTicksTheDocumentTracesOnChangesAndTellsTheScreenLast)
{
	// With the feature on, the controller begins suspended and shows the slashed cursor until
	// something releases it.
	EXPECT_TRUE(Controller->bIsInSuspense) << "IoSuspense starts suspended";
	EXPECT_EQ(Controller->CurrentMouseCursor, EMouseCursor::SlashedCircle);

	// One list for all four events keeps their order as well as their number, so the comparison
	// below also shows that the screen event comes last.
	std::vector<std::string> Heard;
	Controller->OnMouseTraceMove.AddLambda([&Heard](FBFCursorContext&) { Heard.push_back("trace"); });
	Controller->OnMouseMove.AddLambda([&Heard](FVector2D) { Heard.push_back("move"); });
	Controller->OnMouseMoveInvalidContext.AddLambda([&Heard](FVector2D) { Heard.push_back("invalid"); });
	Controller->OnScreenMouseMove.AddLambda([&Heard](FVector2D Position) { Heard.push_back("screen " + std::to_string(int(Position.X))); });
	// Tracing is turned on and the mouse is inside the viewport before the suspended frames, so
	// suspense is what keeps the list empty.
	Controller->bPerformMouseTraces = true;
	Viewport()->SetMousePosition(FIntPoint(640, 360));
	Frame();
	Frame();
	EXPECT_TRUE(Heard.empty()) << "suspended: only the document ticks";

	UBFToolsManagerComponent* Tools = Controller->ToolsManager;
	USceneFrameTool* Tool = Cast<USceneFrameTool>(Tools->BeginUsingTool(USceneFrameTool::StaticClass(), FText()));
	// The tool is begun and then started before suspense ends, so it is already active for the
	// first trace.
	Tools->StartActiveTool(Controller->LastMouseTrace);
	Controller->bIsInSuspense = false;
	// Holding the shared pointer keeps the tracker alive for the whole test.
	const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin();
	ASSERT_NE(Tracker, nullptr);

	struct FStep
	{
		const char* What;
		void (*Act)(PlayerControllerFrame&);
		std::vector<std::string> Expected;
		bool bActivity;
	};
	// The steps build on each other and cannot be reordered. Leaving the viewport keeps the last
	// position, so 700 is still told. Coming back to the same pixel repeats the last trace and
	// broadcasts nothing. The raised plane changes the trace although the mouse is still.
	const FStep Steps[] = {
		{"first trace", [](PlayerControllerFrame&) {}, {"trace", "move", "screen 640"}, true},
		{"still", [](PlayerControllerFrame&) {}, {"screen 640"}, false},
		{"moved", [](PlayerControllerFrame& T) { T.Viewport()->SetMousePosition(FIntPoint(700, 360)); }, {"trace", "move", "screen 700"}, true},
		{"out of the viewport", [](PlayerControllerFrame& T) { T.Viewport()->ClearMousePosition(); }, {"screen 700"}, false},
		{"back where it left", [](PlayerControllerFrame& T) { T.Viewport()->SetMousePosition(FIntPoint(700, 360)); }, {"screen 700"}, false},
		{"work plane raised under a still mouse", [](PlayerControllerFrame& T) { T.Canvas->CanvasSelectionPlaneZ = 50.0f; },
			{"trace", "move", "screen 700"}, true},
	};
	std::size_t Told = 0;
	for (const FStep& Step : Steps)
	{
		Heard.clear();
		Step.Act(*this);
		// Read after the step's action and before the frame, so only activity marked by the frame
		// itself counts.
		const int64 Before = Tracker->GetLastActivityTime().GetTicks();
		// The tracker's time does not come from the test clock, so a short real wait is needed for
		// a new mark to differ from the old one.
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
		Frame();
		EXPECT_EQ(Heard, Step.Expected) << Step.What;
		EXPECT_EQ(Tracker->GetLastActivityTime().GetTicks() != Before, Step.bActivity) << Step.What;
		Told += Step.bActivity ? 1 : 0;
		// The tool gets exactly one context for each broadcast trace. This is an assert because
		// back() below needs an entry.
		ASSERT_EQ(Tool->Traces.size(), Told) << Step.What;
		if (Step.bActivity)
		{
			EXPECT_TRUE(Tool->Traces.back().Point.Equals(Controller->LastMouseTrace.Point)) << Step.What;
			// The static must now hold the trace just sent, since the next frame is compared with
			// it.
			EXPECT_TRUE(ABFPlayerControllerV2::IsSameTrace(ABFPlayerControllerV2::GetPreviousBroadcastTrace(), Controller->LastMouseTrace));
		}
	}
	EXPECT_NEAR(Controller->LastMouseTrace.Point.WorldLocation.Z, 50.0, 1e-3) << "the trace is on the raised plane";

	const int64 BeforeKey = Tracker->GetLastActivityTime().GetTicks();
	std::this_thread::sleep_for(std::chrono::milliseconds(2));
	// Sent straight to the controller with no frame ticked, so the new mark can only come from the
	// key.
	Controller->InputKey(EKeys::LeftMouseButton, IE_Pressed);
	EXPECT_NE(Tracker->GetLastActivityTime().GetTicks(), BeforeKey) << "a key marks activity without a trace";
}

namespace
{
// Turns the feature off through the base constructor, before the loop starts and the controller
// picks its initial state.
class PlayerControllerFrameWithoutSuspense : public PlayerControllerFrame
{
public:
	PlayerControllerFrameWithoutSuspense()
		: PlayerControllerFrame("-disablefeatures=IoSuspense")
	{
	}
};
}

TEST_F(PlayerControllerFrameWithoutSuspense, SuspenseIsIgnoredWithoutTheFeature)
{
	EXPECT_FALSE(Controller->bIsInSuspense);
	// Set by hand to show that the value is ignored: with the feature on, the same frame would
	// broadcast nothing.
	Controller->bIsInSuspense = true;
	Controller->bPerformMouseTraces = true;
	Viewport()->SetMousePosition(FIntPoint(10, 10));
	int32 Traces = 0;
	Controller->OnMouseTraceMove.AddLambda([&Traces](FBFCursorContext&) { ++Traces; });
	Frame();
	EXPECT_EQ(Traces, 1);
}
