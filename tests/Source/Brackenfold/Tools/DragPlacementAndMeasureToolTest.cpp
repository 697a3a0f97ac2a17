// The base drag placement tool (the press, the drag threshold in screen pixels, the preview's undo
// step, backing out, the drawing order of the dragged polyline) and the measure tool built on it:
// length measures by two clicks, angle measures by a drag from the second point, backing out, and
// measures outside any level.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFProjectHistoryEntry.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Tools/BFBaseDragPlacementTool.h"
#include "Source/Brackenfold/Tools/BFMeasureTool.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "EditToolScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A drag tool whose preview is a polyline in the focused level, made on request.
class UEditTestDragTool : public UBFBaseDragPlacementTool
{
	// Goes with IMPLEMENT_CLASS below: without the pair the tool has no reflected class of its
	// own.
	DECLARE_CLASS(UEditTestDragTool, UBFBaseDragPlacementTool)

public:
	// Asks the base tool first and makes nothing when it refuses, so a second call in the same
	// drag returns null and leaves no stray polyline in the key plan.
	UBFPolyLineData* MakePreview(UBFKeyPlanData* KeyPlan)
	{
		if (!CreateDragPreview())
		{
			return nullptr;
		}
		UBFPolyLineData* Preview = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, {{0, 0}, {10, 0}});
		KeyPlan->KeyplanItems.Add(Preview);
		// Has to follow the creation: this tells the base tool which object to let go of on a
		// back-out and to keep out of the selection's and the snapping's hits.
		SetPreviewDataObject(Preview);
		return Preview;
	}
};

// Starts the drag tool in the constructor and counts its finishes, so a test can tell a second
// back-out's finish from the first.
class DragPlacementTool : public FEditToolScene
{
protected:
	DragPlacementTool()
	{
		Tool = Start<UEditTestDragTool>();
		Tool->OnToolFinished.AddLambda([this]() { ++Finished; });
	}
	// Plan point and screen point are given apart, so a test can set any number of plan units per
	// pixel.
	void CursorAt(const FVector2D& Ground, const FVector2D& Screen) { Tool->SetCurrentCursor(At(Ground, Screen)); }

	UEditTestDragTool* Tool = nullptr;
	int Finished = 0;
};

// Plays the user's part for the measure tool: a trace sets the cursor, a press and release in
// place is a click, and the results are looked up in the project by their role.
class MeasureTool : public FEditToolScene
{
protected:
	MeasureTool()
	{
		Tool = Start<UBFMeasureTool>();
		Tool->OnToolFinished.AddLambda([this]() { ++Finished; });
	}
	// A trace at the plan point, its screen position 1 pixel per unit.
	void Move(const FVector2D& Ground) { Trace(Tool, Ground, {}); }
	void Click(const FVector2D& Ground)
	{
		// The trace comes first, since the press and the release carry no position and use the
		// cursor the tool last got.
		Move(Ground);
		Tool->BeginDrag();
		Tool->EndDrag();
	}
	// The live measures of the project (it may have been replaced by an undo) of the role.
	std::vector<UBFPolyLineData*> Measures(const UClass* Role) const
	{
		std::vector<UObject*> Inners;
		// Nested objects too, because a measure may sit under a key plan or straight under a
		// design option.
		GetObjectsWithOuter(Project(), Inners, /*bIncludeNestedObjects=*/true);
		std::vector<UBFPolyLineData*> Found;
		for (UObject* Object : Inners)
		{
			auto* Polyline = Cast<UBFPolyLineData>(Object);
			// A deleted measure can still be found under its outer for a while, hence the checks
			// for deletion before it counts.
			if (Polyline != nullptr && IsValid(Polyline) && !Polyline->IsBeingDeleted() && Polyline->GetRoleComponent() != nullptr
				&& Polyline->GetRoleComponent()->IsA(Role))
			{
				Found.push_back(Polyline);
			}
		}
		return Found;
	}

	UBFMeasureTool* Tool = nullptr;
	int Finished = 0;
};
}

IMPLEMENT_CLASS(UEditTestDragTool, "/Script/BrackenfoldTests") {}

TEST_F(DragPlacementTool, APressAndReleaseInPlaceLeavesNoPreview)
{
	CursorAt({0, 0}, {500, 400});
	EXPECT_FALSE(Tool->IsBeyondDragThreshold()) << "no drag under way";
	Tool->BeginDrag();
	EXPECT_TRUE(Tool->bIsDragging);
	EXPECT_EQ(Tool->DragKeyPlan, KeyPlan) << "the focused level's key plan at the press";
	Tool->EndDrag();
	EXPECT_FALSE(Tool->bIsDragging);
	EXPECT_EQ(Tool->PreviewDataObject, nullptr);
	// 400 pixels from the press, far past the threshold, yet without a drag under way the answer
	// stays false.
	CursorAt({100000, 0}, {900, 400});
	EXPECT_FALSE(Tool->IsBeyondDragThreshold()) << "after the release, whatever the distance";
}

TEST_F(DragPlacementTool, TheDragThresholdIsInScreenPixelsAtAnyZoom)
{
	// The limit is 3 pixels and itself still counts as a click: 3.0 is within, 3.01 beyond. In
	// plan units that is 15 at 5 units per pixel and 0.3 at 0.1, so a threshold in plan units
	// would fail one of the zooms.
	const struct
	{
		float UnitsPerPixel;
		double Pixels;
		bool bBeyond;
	} Cases[] = {{5.0f, 3.0, false}, {5.0f, 3.01, true}, {0.1f, 3.0, false}, {0.1f, 3.01, true}, {0.1f, 0.5, false}};
	for (const auto& Case : Cases)
	{
		CursorAt({0, 0}, {500, 400});
		Tool->BeginDrag();
		CursorAt({Case.Pixels * Case.UnitsPerPixel, 0}, {500 + Case.Pixels, 400});
		EXPECT_EQ(Tool->IsBeyondDragThreshold(), Case.bBeyond) << Case.Pixels << " px at " << Case.UnitsPerPixel << " units per pixel";
		// Ends the drag so that the next case's press measures from its own start.
		Tool->EndDrag();
	}
}

TEST_F(DragPlacementTool, BackingOutRevertsOnlyAPreviewsStep)
{
	UBFProjectHistoryData* History = Owner()->ProjectHistory;
	const size_t Before = History->HistoryStack.size();
	Tool->BackOut();
	EXPECT_EQ(History->HistoryStack.size(), Before) << "no preview: the history is untouched";
	EXPECT_EQ(Finished, 1);
	EXPECT_TRUE(Tool->bIgnoreMouseMoveTraces);

	UBFPolyLineData* Preview = Tool->MakePreview(KeyPlan);
	ASSERT_NE(Preview, nullptr);
	EXPECT_EQ(Tool->MakePreview(KeyPlan), nullptr) << "one preview per drag";
	// One step for two calls: the refused one opened none.
	EXPECT_EQ(History->HistoryStack.size(), Before + 1);
	EXPECT_EQ(History->HistoryStack.back().Description, "Added geometry by dragging");
	EXPECT_TRUE(Selection()->SelectionFilter.IgnoredObjects.Contains(Preview));
	EXPECT_TRUE(Tools()->SnappableFilters.IgnoredObjects.Contains(Preview));
	Tool->BackOut();
	EXPECT_EQ(History->HistoryStack.size(), Before) << "the preview's step is reverted";
	EXPECT_EQ(Tool->PreviewDataObject, nullptr);
	EXPECT_NE(Project()->GetOuter(), nullptr);
	EXPECT_EQ(Finished, 2);
}

TEST_F(DragPlacementTool, BringToFrontSetsTheFlagAndRaisesAPreviewOnce)
{
	Tools()->bNewPolyLinesWithHighestPriority = false;
	Tool->HandleBringToFront();
	EXPECT_TRUE(Tools()->bNewPolyLinesWithHighestPriority) << "without a preview only the flag";

	Tools()->bNewPolyLinesWithHighestPriority = false;
	// A second line in the key plan gives the preview something to lie in front of or behind.
	Line({{0, 500}, {10, 500}});
	UBFPolyLineData* Preview = Tool->MakePreview(KeyPlan);
	// Sent back first, so that the raise which follows has a lower priority to be compared with.
	Tool->HandleSendToBack();
	const int32 Low = Preview->GetPriority();
	Tool->HandleBringToFront();
	const int32 Raised = Preview->GetPriority();
	Tool->HandleBringToFront();
	EXPECT_GT(Raised, Low);
	EXPECT_EQ(Preview->GetPriority(), Raised) << "the second press changes nothing";
	Tool->HandleSendToBack();
	// Priorities are whole numbers, so below Low + 1 means at most Low.
	EXPECT_LT(Preview->GetPriority(), Low + 1);
	EXPECT_FALSE(Tools()->bNewPolyLinesWithHighestPriority);
}

TEST_F(MeasureTool, ClickMoveClickLeavesOneLengthMeasure)
{
	// An entry put in by hand, so that the empty stack afterwards is the click's doing.
	Owner()->ProjectHistory->RedoStack.emplace_back();
	Click({0, 0});
	EXPECT_TRUE(Owner()->ProjectHistory->RedoStack.empty()) << "the first measure of a visit clears redo too";
	EXPECT_EQ(Owner()->ProjectHistory->HistoryStack.back().Description, "New length measure data created");
	EXPECT_EQ(Tool->MeasureStage, 2);
	EXPECT_EQ(Tool->PreviewDataObject, Tool->CurrentLengthMeasureData) << "kept out of snapping while its end follows";
	// A move between the clicks takes the open end along but adds no point: the finished measure
	// has two.
	Move({300, 200});
	Click({300, 400});
	EXPECT_EQ(Tool->MeasureStage, 1);
	const std::vector<UBFPolyLineData*> Lengths = Measures(UBFLengthMeasurePolylineRole::StaticClass());
	ASSERT_EQ(Lengths.size(), 1u);
	EXPECT_EQ(Points(Lengths[0]), (std::vector<FVector2D>{{0, 0}, {300, 400}}));
	EXPECT_FALSE(Lengths[0]->IsTransient()) << "the measure stays in the project";
	FBFOverlayManager::UpdateMeasurementValues(Lengths[0]);
	// The sides are 300 and 400, so the length is the square root of 90000 + 160000, which is 500.
	EXPECT_FLOAT_EQ(Cast<UBFLengthMeasurePolylineRole>(Lengths[0]->GetRoleComponent())->Distance, 500.0f);
	EXPECT_EQ(Tool->PreviewDataObject, nullptr);

	Owner()->ProjectHistory->RedoStack.emplace_back();
	Click({1000, 0});
	EXPECT_TRUE(Owner()->ProjectHistory->RedoStack.empty()) << "as every later one";
}

TEST_F(MeasureTool, OnlyKeptObjectsAreHoveredAndOnlyWhileMeasuring)
{
	UBFPolyLineData* Kept = Line({{0, 0}, {1000, 0}});
	UBFPolyLineData* Widget = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, {{0, 0}, {0, 500}},
		NAME_None, /*bTransient=*/true);
	FBFSelectionKey Hovered;
	Trace(Tool, {0, 0}, {NodeKey(Widget, 0)});
	EXPECT_FALSE(Selection()->GetFirstHoveredKey(Hovered)) << "a transient widget";
	// The widget comes first in the trace and is passed over, so the kept line behind it is
	// hovered.
	Trace(Tool, {0, 0}, {NodeKey(Widget, 0), NodeKey(Kept, 0)});
	ASSERT_TRUE(Selection()->GetFirstHoveredKey(Hovered));
	EXPECT_EQ(Hovered.MainObject, Kept);

	UBFSelectTool* Select = Start<UBFSelectTool>();
	Trace(Select, {0, 0}, {NodeKey(Widget, 0)});
	ASSERT_TRUE(Selection()->GetFirstHoveredKey(Hovered)) << "the measure's kind ends with it";
	EXPECT_EQ(Hovered.MainObject, Widget);
}

TEST_F(MeasureTool, ADragFromTheSecondPointMakesAnAngleMeasureInstead)
{
	Click({0, 0});
	// Counted with the length's step in place: the angle takes that step out and adds its own, so
	// the number stays.
	const size_t Steps = StepCount();
	Move({1000, 0});
	Tool->BeginDrag();
	FBFCursorContext Dragged = At({1000, 500}, {510, 400});
	Tool->HandleMouseMoveTrace(Dragged, FBFAppSnapState());
	EXPECT_EQ(Tool->MeasureStage, 3);
	EXPECT_EQ(StepCount(), Steps) << "the length's step gave way to the angle's";
	EXPECT_EQ(NewestStep(), "New angle measure data created +key plan");
	Dragged = At({800, 600}, {520, 400});
	Tool->HandleMouseMoveTrace(Dragged, FBFAppSnapState());
	// The release takes the last traced point, (800, 600), not the (1000, 500) that turned the
	// length into an angle.
	Tool->EndDrag();
	EXPECT_TRUE(Measures(UBFLengthMeasurePolylineRole::StaticClass()).empty()) << "the unfinished length goes";
	const std::vector<UBFPolyLineData*> Angles = Measures(UBFAngleMeasurePolylineRole::StaticClass());
	ASSERT_EQ(Angles.size(), 1u);
	// The first click is the corner of the angle and so stands in the middle.
	EXPECT_EQ(Points(Angles[0]), (std::vector<FVector2D>{{1000, 0}, {0, 0}, {800, 600}})) << "press, first and release point";
	EXPECT_EQ(Tool->MeasureStage, 1);

	Click({0, 2000});
	Move({500, 2000});
	Tool->BeginDrag();
	FBFCursorContext Jitter = At({520, 2000}, {502, 400});
	Tool->HandleMouseMoveTrace(Jitter, FBFAppSnapState());
	Tool->EndDrag();
	EXPECT_EQ(Measures(UBFAngleMeasurePolylineRole::StaticClass()).size(), 1u) << "a drag under the threshold is a click";
	const std::vector<UBFPolyLineData*> Lengths = Measures(UBFLengthMeasurePolylineRole::StaticClass());
	ASSERT_EQ(Lengths.size(), 1u);
	// The length ends at 520, where the button came up, not at the 500 of the press.
	EXPECT_EQ(Points(Lengths[0]), (std::vector<FVector2D>{{0, 2000}, {520, 2000}})) << "ending the length at the release";
}

TEST_F(MeasureTool, EscapeDeletesTheOpenMeasureAndLeaves)
{
	Click({0, 0});
	Click({100, 0});
	// Two clicks finish a measure, so this third one opens the second, which is the one backing
	// out removes.
	Click({0, 500});
	const size_t Steps = StepCount();
	Tool->BackOut();
	EXPECT_EQ(Finished, 1);
	EXPECT_EQ(StepCount(), Steps - 1) << "the open measure's step is reverted";
	EXPECT_EQ(Measures(UBFLengthMeasurePolylineRole::StaticClass()).size(), 1u) << "the finished measure stays";
	EXPECT_EQ(Tool->MeasureStage, 1);
	EXPECT_EQ(Tool->CurrentLengthMeasureData, nullptr);
	EXPECT_EQ(Tool->CurrentInferencePoint, nullptr);
}

TEST_F(MeasureTool, APointOutsideAnyLevelIsPlaced)
{
	// Takes the focus off the level, so the measure needs another owner than a key plan.
	FocusOption();
	Click({0, 0});
	Click({0, 700});
	const std::vector<UBFPolyLineData*> Lengths = Measures(UBFLengthMeasurePolylineRole::StaticClass());
	ASSERT_EQ(Lengths.size(), 1u);
	EXPECT_EQ(Lengths[0]->GetOuter(), Option) << "under the design option at the focus tip";
	EXPECT_EQ(Points(Lengths[0]), (std::vector<FVector2D>{{0, 0}, {0, 700}}));
}
