// Zoom to the selection (the select tool's bounds, the framing in orthographic and perspective
// views, the camera history) and the double-click that backs the focus out.
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Framework/Engine/Viewport.h"
#include "Source/Brackenfold/BFInputActionNames.h"

#include <cmath>

namespace
{
class ZoomAndFocus : public FSelectStateScene
{
protected:
	ZoomAndFocus()
	{
		// The expected widths and distances depend on the viewport's shape, so its size is fixed
		// here to the one Aspect() assumes.
		ViewportClient()->GetGameViewport()->SetSizeXY(FIntPoint(1920, 1080));
		// Node 0 of this line, at (100, 200), is the point that the single-node tests select and
		// expect to see centred.
		Line = AddLine({{100, 200}, {400, 200}});
	}

	// The aspect factor of a 1920 by 1080 viewport, in single precision.
	static float Aspect() { return 1920.0f / 1080.0f * 1.05f; }

	UBFPolyLineData* Line = nullptr;
};
}

TEST_F(ZoomAndFocus, OneSelectedNodeGivesATwentyUnitBox)
{
	Select({NodeKey(Line, 0)});
	const FBox Box = UBFSelectTool::GetSelectionBounds(Tools(), Project());
	ASSERT_TRUE(Box.IsValid);
	// A lone node has no extent, so the size comes from a margin of 10 on each side, on all three
	// axes: X runs from 90 to 110 and Y from 190 to 210.
	EXPECT_EQ(Box.Max - Box.Min, FVector(20.0));
	EXPECT_DOUBLE_EQ(Box.GetCenter().X, 100.0);
	EXPECT_DOUBLE_EQ(Box.GetCenter().Y, 200.0);
}

TEST_F(ZoomAndFocus, AnOrthographicZoomCentresAndKeepsAtLeastAThousandUnitsTimesTheAspect)
{
	Pawn()->CameraComponent->SetProjectionMode(ECameraProjectionMode::Orthographic);
	// The height is read before the zoom because an orthographic zoom may move the camera in X and
	// Y but has to leave Z alone. The framing is done by OrthoWidth.
	const double Height = Pawn()->GetActorLocation().Z;
	const size_t Recorded = Pawn()->GetCameraHistory().size();
	Select({NodeKey(Line, 0)});
	Action(BFInputActions::ZoomSelected);
	// The node's 20 unit box is below the floor of 1000, so the floor is used: 1000 * 1.8667 is
	// about 1866.67.
	EXPECT_FLOAT_EQ(Pawn()->CameraComponent->OrthoWidth, 1000.0f * Aspect());
	EXPECT_DOUBLE_EQ(Pawn()->GetActorLocation().X, 100.0);
	EXPECT_DOUBLE_EQ(Pawn()->GetActorLocation().Y, 200.0);
	EXPECT_DOUBLE_EQ(Pawn()->GetActorLocation().Z, Height);
	EXPECT_EQ(Pawn()->GetCameraHistory().size(), Recorded + 1);

	// Wider than the floor: the box's own size, times the aspect.
	UBFPolyLineData* Long = AddLine({{0, 0}, {3000, 0}});
	// The segment is 3000 long and gains 10 at each end. Its 3020 exceeds the floor and gives a
	// width of about 5637.33.
	Select({SegmentKey(Long, 0)});
	Action(BFInputActions::ZoomSelected);
	EXPECT_FLOAT_EQ(Pawn()->CameraComponent->OrthoWidth, 3020.0f * Aspect());
}

TEST_F(ZoomAndFocus, APerspectiveZoomBacksOffAlongTheViewToSeeTheBox)
{
	Pawn()->CameraComponent->SetProjectionMode(ECameraProjectionMode::Perspective);
	Select({NodeKey(Line, 0)});
	Action(BFInputActions::ZoomSelected);
	const FBox Box = UBFSelectTool::GetSelectionBounds(Tools(), Project());
	FBFProjectCameraViews Views;
	Pawn()->GetCameraViews(Views);
	// The radius is half the box's diagonal, which for a 20 unit cube is about 17.32. Dividing by
	// the tangent of half the view angle gives the distance at which a sphere of that radius fits.
	// With a 90 degree view the tangent is 1, and the aspect factor makes the distance about
	// 32.33.
	const float Radius = static_cast<float>((Box.Max - Box.GetCenter()).Size());
	const float Expected = Radius / std::tan(Views.CameraSettings.FOV * 0.5f * static_cast<float>(M_PI) / 180.0f) * Aspect();
	EXPECT_NEAR((Pawn()->GetActorLocation() - Box.GetCenter()).Size(), Expected, 1e-2);
}

TEST_F(ZoomAndFocus, ADoubleClickOnEmptySpaceOutsideTheFocusBacksOut)
{
	// The ray starts far from the line and points straight up, so the double-click meets nothing.
	Controller->LastMouseTrace.RayOrigin = FVector(1e6, 1e6, 1e5);
	Controller->LastMouseTrace.RayDirection = FVector(0, 0, 1);
	Action(BFInputActions::SelectExclusive, IE_DoubleClick);
	EXPECT_EQ(Tools()->FocusManager->GetFocusChain(Project()).GetTipObject(Project()), Placement);
}

TEST_F(ZoomAndFocus, ASelectionOfProductsOnlyIsFramedThroughItsLevelsPlacement)
{
	// The beam's positions below are relative to its level, so moving the placement by 1000 in X
	// shows whether the bounds are taken through it.
	Placement->SetTransform(FTransform(FVector(1000, 0, 0)));
	if (Level->CalculatedStructuralPlan == nullptr)
	{
		Level->CalculatedStructuralPlan = NewObject<UBFCalculatedStructuralPlan>(Level);
	}
	FBFProductInstance Beam;
	Beam.InstanceId = FGuid::NewGuid();
	Beam.LevelId = Level->GetObjectId();
	Beam.PhysicalPositions = {FVector(0, 0, 300), FVector(600, 0, 300)};
	Level->CalculatedStructuralPlan->Instances.Add(Beam);
	// With the drivers cleared, the box can come from the product alone.
	Selection()->ClearDriverSelection();
	// A key of an instance that is not there adds nothing.
	ASSERT_TRUE(Selection()->AddSelectedProductObject(FBFProductInstanceKey{Beam.InstanceId, Level->GetObjectId()}));
	Selection()->AddSelectedProductObject(FBFProductInstanceKey{FGuid::NewGuid(), Level->GetObjectId()});

	const FBox Box = UBFSelectTool::GetSelectionBounds(Tools(), Project());
	ASSERT_TRUE(Box.IsValid);
	// The beam runs from X 0 to 600 at Z 300. The placement shifts it to 1000 to 1600 and the
	// margin of 10 widens it to 990 to 1610, with Y from -10 to 10 and Z from 290 to 310.
	EXPECT_EQ(Box.Min, FVector(990, -10, 290));
	EXPECT_EQ(Box.Max, FVector(1610, 10, 310));

	Pawn()->CameraComponent->SetProjectionMode(ECameraProjectionMode::Orthographic);
	Action(BFInputActions::ZoomSelected);
	// The centre is (990 + 1610) / 2 = 1300. The box is 620 wide, so the width below is again the
	// floor.
	EXPECT_DOUBLE_EQ(Pawn()->GetActorLocation().X, 1300.0);
	EXPECT_DOUBLE_EQ(Pawn()->GetActorLocation().Y, 0.0);
	EXPECT_FLOAT_EQ(Pawn()->CameraComponent->OrthoWidth, 1000.0f * Aspect());
}
