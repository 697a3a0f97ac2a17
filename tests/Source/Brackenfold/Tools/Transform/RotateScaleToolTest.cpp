// The rotate and scale tools in their three clicks: the step they record, the measure they show,
// typed input that pauses and resumes, and the back-out that reverts.
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Tools/BFRotateTool.h"
#include "Source/Brackenfold/Tools/BFScaleTool.h"
#include "tests/Source/Brackenfold/Tools/Transform/TransformToolScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Drives the rotate and scale tools directly, with cursor contexts in place of mouse input. A
// gesture goes origin, reference point, then traces that change the selected lines at once.
// ResetTool ends it and keeps the result, while BackOut ends it and puts the lines back. The tests
// read the lines again by object id after a trace and compare the history size with the one taken
// before the tool started.
class RotateScaleTools : public FTransformToolScene
{
protected:
	RotateScaleTools()
	{
		// The lines differ only by 100 in Y, so B shows what happens off the axis through the
		// origin: a scale along X must leave its Y at 100.
		A = Line({{100, 0}, {200, 0}});
		B = Line({{100, 100}, {200, 100}});
		Selection()->SetObjectsSelected({SegmentKey(A, 0), SegmentKey(B, 0)});
	}

	UBFPolyLineData* A = nullptr;
	UBFPolyLineData* B = nullptr;
};

// The reference at (50, 0) lies at 0 degrees and the cursor at (0, 50) at 90, so (x, y) goes to
// (-y, x): A's (200, 0) becomes (0, 200) and B's (100, 100) becomes (-100, 100).
TEST_F(RotateScaleTools, TheRotateToolTurnsTheSelectionInThreeClicksAsOneStep)
{
	const size_t Before = HistorySize();
	auto* Tool = Start<UBFRotateTool>();
	EXPECT_EQ(Tool->ToolDisplayName.ToString(), "Scale") << "the rotate tool shows the scale tool's name";
	Tool->SetRotationOrigin(At({0, 0}), false);
	EXPECT_TRUE(Tool->IsChoosingReference());
	EXPECT_EQ(LastStep(), "Rotating 2 selected objects");
	ASSERT_NE(Tool->GetAngleMeasureData(), nullptr);
	// Before the reference is set a trace moves only the measure: its third node takes the cursor
	// point.
	Trace(Tool, {50, 0});
	EXPECT_EQ(Tool->GetAngleMeasureData()->GetNodes()[2]->GetNodeCoords(), FVector2D(50, 0)) << "the reference follows";
	Tool->SetReferencePoint(At({50, 0}));
	EXPECT_EQ(Tool->ToolState, 3);
	Trace(Tool, {0, 50});
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), {{0, 100}, {0, 200}})) << Describe(PointsOf(A->GetObjectId()));
	EXPECT_TRUE(SamePoints(PointsOf(B->GetObjectId()), {{-100, 100}, {-100, 200}}));
	// Ending after a trace keeps the turn, so the whole gesture adds a single history step.
	Tool->ResetTool();
	EXPECT_TRUE(Tool->IsIdle());
	EXPECT_EQ(HistorySize(), Before + 1);
}

TEST_F(RotateScaleTools, TypedInputPausesAndResumesAndABackOutReverts)
{
	const size_t Before = HistorySize();
	auto* Tool = Start<UBFRotateTool>();
	Tool->ToggleAngleInput();
	EXPECT_TRUE(Tool->IsIdle()) << "idle: nothing to type";
	Tool->SetRotationOrigin(At({0, 0}), false);
	Tool->SetReferencePoint(At({50, 0}));
	Trace(Tool, {0, 50});
	Tool->ToggleAngleInput();
	EXPECT_TRUE(Tool->IsTransforming()) << "paused for the angle";
	auto* Angle = Cast<UBFAngleMeasurePolylineRole>(Tool->GetAngleMeasureData()->GetRoleComponent());
	// The field is written directly, so the change has to be announced by hand. The property is
	// found by name, and a rename of the field must be carried into the string.
	Angle->Angle = 180.0f;
	Angle->OnBrackenfoldPropertyChanged(Angle->GetClass()->FindPropertyByName("Angle"));
	// The typed angle counts from the reference, not from the 90 degrees already turned: 180 takes
	// (100, 0) to (-100, 0), where 90 + 180 would give (0, -100).
	Tool->FinishIfTransforming();
	EXPECT_EQ(Tool->ToolState, 3);
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), {{-100, 0}, {-200, 0}})) << Describe(PointsOf(A->GetObjectId()));
	Tool->FinishIfTransforming();
	EXPECT_EQ(Tool->ToolState, 3) << "only a pause resumes";
	Tool->BackOut();
	EXPECT_TRUE(Tool->IsIdle());
	EXPECT_EQ(HistorySize(), Before);
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), {{100, 0}, {200, 0}}));
}

TEST_F(RotateScaleTools, TheScaleToolStretchesAlongTheReferenceAndTakesATypedDistance)
{
	auto* Tool = Start<UBFScaleTool>();
	EXPECT_EQ(Tool->ToolDisplayName.ToString(), "Scale");
	Tool->SetScaleOrigin(At({0, 0}), false);
	EXPECT_EQ(LastStep(), "Scaling 2 selected objects");
	ASSERT_NE(Tool->GetLengthMeasureData(), nullptr);
	ASSERT_TRUE(Tool->GetPlanePointOverride(true).has_value());
	Tool->SetReferencePoint(At({10, 0}));
	Trace(Tool, {20, 0});
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), {{200, 0}, {400, 0}})) << Describe(PointsOf(A->GetObjectId()));
	EXPECT_TRUE(SamePoints(PointsOf(B->GetObjectId()), {{200, 100}, {400, 100}})) << "only along the reference direction";
	// The points stay as the last trace left them; a factor of 0.5 / 10 would have shrunk the
	// lines almost to nothing.
	Trace(Tool, {0.5, 0});
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), {{200, 0}, {400, 0}})) << "within 1 unit of the origin nothing scales";

	Tool->ToggleLengthInput();
	ASSERT_TRUE(Tool->IsTransforming());
	auto* Length = Cast<UBFLengthMeasurePolylineRole>(Tool->GetLengthMeasureData()->GetRoleComponent());
	// A typed 5 over the reference distance of 10 is half the starting size, so A's 200 ends at
	// 100 although the trace before had doubled it to 400.
	Length->Distance = 5.0f;
	Length->OnBrackenfoldPropertyChanged(Length->GetClass()->FindPropertyByName("Distance"));
	Tool->ToggleLengthInput();
	EXPECT_EQ(Tool->ToolState, 3);
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), {{50, 0}, {100, 0}})) << "half the reference distance in all";
	Tool->ResetTool();
	EXPECT_FALSE(Tool->GetPlanePointOverride(true).has_value());
}

TEST_F(RotateScaleTools, WithoutASelectionTheToolsFinishAtOnce)
{
	Selection()->ClearDriverSelection();
	for (UClass* Class : {UBFRotateTool::StaticClass(), UBFScaleTool::StaticClass()})
	{
		int32 Finished = 0;
		UBFTool* Tool = Tools()->BeginUsingTool(Class, FText());
		Tool->OnToolFinished.AddLambda([&Finished]() { ++Finished; });
		Tools()->StartActiveTool(FBFCursorContext());
		// Counted before EndActiveTool, so the one finish comes from starting the tool and not
		// from ending it.
		EXPECT_EQ(Finished, 1) << Class->GetName();
		Tools()->EndActiveTool();
	}
}
}
