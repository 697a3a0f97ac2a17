// The cross section tool and state: what the tool writes into the world's global material
// parameters (and skips without them), the state's entry and exit, and the wheel's push, decay,
// highlight and turn of the plane.
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include "Platform/Framework/Engine/MaterialParameterCollectionInstance.h"
#include "Platform/Framework/Engine/SectionPlaneParameters.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/FSMStates/BFFSMCrossSectionState.h"
#include "Source/Brackenfold/Tools/BFCrossSectionTool.h"

#include <cmath>

namespace
{
// Drives the cross section tool first by hand and then through its state, and checks the result in
// the world's parameter collection instance, which is where the tool's setters write. Scalar and
// Vector read that instance by parameter name; Enter presses the shortcut and Wheel sends one zoom
// step. The state keeps a rest position and a highlight distance of its own, so the wheel tests
// compare its fields with the written parameters to tell a passing push from a lasting change.
class CrossSection : public FSelectStateScene
{
protected:
	// Looks the instance up through the tuneable on each call, so a test that clears
	// GlobalMaterialParameters has to take the pointer first.
	UMaterialParameterCollectionInstance* Parameters() const
	{
		return Controller->GetWorld()->GetParameterCollectionInstance(Tuneables()->GlobalMaterialParameters);
	}
	float Scalar(FName Name) const
	{
		// Starts at -1 so that a failed lookup which leaves it alone can't pass for a cut that is
		// off, which reads 0.
		float Value = -1.0f;
		EXPECT_TRUE(Parameters()->GetScalarParameterValue(Name, Value)) << Name.ToString();
		return Value;
	}
	FVector Vector(FName Name) const
	{
		FLinearColor Value;
		EXPECT_TRUE(Parameters()->GetVectorParameterValue(Name, Value)) << Name.ToString();
		// The plane's vectors travel in the red, green and blue of a colour whose alpha is
		// expected to be 1.
		EXPECT_EQ(Value.A, 1.0f) << Name.ToString();
		return FVector(Value.R, Value.G, Value.B);
	}
	UBFFSMCrossSectionState* Section() const { return State<UBFFSMCrossSectionState>(); }

	void Enter()
	{
		Action(BFInputActions::CrossSectionToolShortcut);
		ASSERT_EQ(Current(), Section());
	}
	// One wheel step away from the user: the update of the same frame applies it.
	void Wheel() { Action(BFInputActions::ZoomCameraOut, IE_Released); }
};

// Compares by component within a tolerance, for the pushed and turned values that come out of
// float arithmetic; the exact EXPECT_EQ stays for values written as they are.
void ExpectNear(const FVector& Actual, const FVector& Expected, double Tolerance = 1e-4)
{
	EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
	EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
	EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
}
}

TEST_F(CrossSection, TheToolSwitchesTheCutOnWhileItRunsAndWritesTheOriginFlat)
{
	ASSERT_NE(Parameters(), nullptr) << "the game world holds an instance of the global parameters";
	EXPECT_EQ(Scalar(SectionPlaneParameters::Enabled), 0.0f);
	Tools()->BeginUsingTool(UBFCrossSectionTool::StaticClass(), FText());
	auto* Tool = Cast<UBFCrossSectionTool>(Tools()->ActiveTool.Get());
	ASSERT_NE(Tool, nullptr);
	// BeginUsingTool makes the tool active, but the cut is expected on after this start.
	Tools()->StartActiveTool(FBFCursorContext());
	EXPECT_EQ(Scalar(SectionPlaneParameters::Enabled), 1.0f);
	EXPECT_EQ(Tool->ToolDisplayName.ToString(), "Cross Section");

	// No site placement on the canvas: nothing clamps the origin; its height is dropped.
	Tool->SetPlaneOriginClamped(FVector(1.0e6, -2.5e5, 75.0));
	// Exact equality holds although the parameter stores floats: 1.0e6 and -2.5e5 are whole
	// numbers that a float represents exactly.
	EXPECT_EQ(Vector(SectionPlaneParameters::PlaneOrigin), FVector(1.0e6, -2.5e5, 0.0));
	EXPECT_EQ(Tool->PlaneOrigin, FVector(1.0e6, -2.5e5, 0.0));
	Tool->SetPlaneNormal(FVector(1.0, 0.0, 0.0));
	EXPECT_EQ(Vector(SectionPlaneParameters::PlaneNormal), FVector(1.0, 0.0, 0.0));
	Tool->SetIntersectionDistance(7.5f);
	EXPECT_EQ(Scalar(SectionPlaneParameters::IntersectionDistance), 7.5f);

	// Another tool ends it: the cut goes off, the plane stays.
	Tools()->BeginUsingTool(UBFSelectTool::StaticClass(), FText());
	EXPECT_EQ(Scalar(SectionPlaneParameters::Enabled), 0.0f);
	EXPECT_EQ(Vector(SectionPlaneParameters::PlaneNormal), FVector(1.0, 0.0, 0.0));
}

TEST_F(CrossSection, WithoutTheWorldsParametersTheToolChangesNothing)
{
	// Taken before the tuneable is cleared: Parameters() could no longer find the instance, and
	// this one still shows that the cut was not switched on.
	UMaterialParameterCollectionInstance* Kept = Parameters();
	Tuneables()->GlobalMaterialParameters = nullptr;
	Tools()->BeginUsingTool(UBFCrossSectionTool::StaticClass(), FText());
	auto* Tool = Cast<UBFCrossSectionTool>(Tools()->ActiveTool.Get());
	Tools()->StartActiveTool(FBFCursorContext());
	Tool->SetPlaneNormal(FVector(1.0, 0.0, 0.0));
	Tool->SetPlaneOrigin(FVector(5.0, 5.0, 5.0), false);
	Tool->SetIntersectionDistance(3.0f);
	// The setters skip the tool's own fields too, so the (1, 0, 0) and (5, 5, 5) passed above
	// leave no trace.
	EXPECT_EQ(Tool->PlaneNormal, FVector::ZeroVector);
	EXPECT_EQ(Tool->PlaneOrigin, FVector::ZeroVector);
	float Enabled = -1.0f;
	ASSERT_TRUE(Kept->GetScalarParameterValue(SectionPlaneParameters::Enabled, Enabled));
	EXPECT_EQ(Enabled, 0.0f);
}

TEST_F(CrossSection, TheShortcutEntersTheModeWithThePlaneAtRestAndItsReleaseLeavesIt)
{
	Enter();
	EXPECT_EQ(Scalar(SectionPlaneParameters::Enabled), 1.0f);
	EXPECT_EQ(Vector(SectionPlaneParameters::PlaneNormal), FVector(0.0, 1.0, 0.0));
	EXPECT_EQ(Vector(SectionPlaneParameters::PlaneOrigin), FVector(0.0, 0.0, 0.0));
	EXPECT_TRUE(Tools()->ActiveTool->IsA<UBFCrossSectionTool>());

	Action(BFInputActions::CrossSectionToolShortcut, IE_Released);
	Frame();
	EXPECT_EQ(Current(), Select());
	EXPECT_EQ(Scalar(SectionPlaneParameters::Enabled), 0.0f) << "the select tool's start ends the cut";

	// Each pass enters afresh, because the key before it has already led back to the select state.
	for (const FName& Key : {BFInputActions::EscapeAction, BFInputActions::AbortAction})
	{
		Enter();
		Action(Key, IE_Released);
		Frame();
		EXPECT_EQ(Current(), Select()) << Key.ToString();
	}
}

TEST_F(CrossSection, AWheelStepPushesThePlaneWhichDriftsBackAndWidensTheHighlightForAMoment)
{
	Enter();
	const FVector CameraBefore = Pawn()->GetActorLocation();
	const float Before = Section()->HighlightDistance;
	Wheel();
	// The resting normal is (0, 1, 0), so a push of 20 along it shows in Y alone.
	ExpectNear(Vector(SectionPlaneParameters::PlaneOrigin), FVector(0.0, 20.0, 0.0));
	EXPECT_NEAR(Scalar(SectionPlaneParameters::IntersectionDistance), Before + 15.0f, 1e-4);
	Frame(30);
	ExpectNear(Vector(SectionPlaneParameters::PlaneOrigin), FVector(0.0, 19.5, 0.0));
	EXPECT_EQ(Section()->PlaneOrigin, FVector::ZeroVector) << "the rest position stays";
	Frame(600);
	EXPECT_NEAR(Scalar(SectionPlaneParameters::IntersectionDistance), 13.0f, 1e-3);

	// Many steps at once: the highlight is held at 50.
	for (int32 Step = 0; Step < 5; ++Step)
	{
		// Called straight on the state, so five steps arrive before the next frame. At the 15 per
		// step seen above, 13 would grow to 88 without the limit.
		Section()->HandleZoomCamera(1.0f);
	}
	Frame(2);
	EXPECT_LE(Section()->HighlightDistance, 50.0f);
	EXPECT_LE(Scalar(SectionPlaneParameters::IntersectionDistance), 50.0f);
	EXPECT_EQ(Pawn()->GetActorLocation(), CameraBefore) << "the wheel does not zoom";
}

TEST_F(CrossSection, WithTheRotateKeyHeldAWheelStepTurnsThePlaneForGoodAndAgainOnTheNextVisit)
{
	Enter();
	Action(BFInputActions::ToggleBetweenCrossSection, IE_Pressed);
	EXPECT_TRUE(Section()->bRotateMode);
	Wheel();
	// The resting normal (0, 1, 0) turned by 10 degrees about Z: X is -sin 10° and Y is cos 10°,
	// to five places, which the 1e-4 tolerance covers.
	const FVector Turned(-0.17365, 0.98481, 0.0);
	ExpectNear(Vector(SectionPlaneParameters::PlaneNormal), Turned);
	// Turning does not push.
	ExpectNear(Vector(SectionPlaneParameters::PlaneOrigin), FVector::ZeroVector);
	Action(BFInputActions::ToggleBetweenCrossSection, IE_Released);
	EXPECT_FALSE(Section()->bRotateMode);
	Frame(60);
	ExpectNear(Vector(SectionPlaneParameters::PlaneNormal), Turned);

	Action(BFInputActions::EscapeAction, IE_Released);
	Frame();
	ASSERT_EQ(Current(), Select());
	Enter();
	ExpectNear(Section()->PlaneNormal, Turned);
	ExpectNear(Vector(SectionPlaneParameters::PlaneNormal), Turned);
}
