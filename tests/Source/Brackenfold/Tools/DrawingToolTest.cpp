// The base drawing tool on its own: the preview under the axis lock and the typed length and
// angle, the switches between typed inputs, the measure widgets while drawing and along a hovered
// edge before the first click, and a distance typed into one of those starting the drawing there.
// The tool's requests are answered as a drawing state would: a new open polyline in the focused
// level's key plan.
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Tools/BFDrawable.h"
#include "Source/Brackenfold/Tools/BFPolyLineDrawTool.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "ToolSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class DrawingTool : public FToolSceneFixture
{
protected:
	DrawingTool()
	{
		// A new world's first half second counts as a camera zoom, in which traces are not followed.
		Tools()->LastZoomTime = -1.0e9;
		Tool = Start<UBFPolyLineDrawTool>();
		Tool->RequestNewDrawable.AddLambda([this](FBFCursorContext) {
			Drawn = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFGuidePolylineRole::StaticClass(), false, {});
			KeyPlan->KeyplanItems.Add(Drawn);
			Tool->BeginDrawing(Tool->GetFocusedPlaceable(), Drawn->CreateDrawable());
		});
	}

	void Move(const FVector2D& Point)
	{
		FBFCursorContext Context;
		Context.Point = FBFPlanePoint(Point, FPlane(0.0, 0.0, 1.0, 0.0));
		Tool->HandleMouseMoveTrace(Context, FBFAppSnapState());
	}
	void ClickAt(const FVector2D& Point)
	{
		Move(Point);
		Tool->HandleClick();
	}
	FVector2D Preview() const { return Tool->CurrentNode != nullptr ? Tool->CurrentNode->GetNodeCoords() : FVector2D(-1.0, -1.0); }
	// (0, 0) and (1000, 0) committed, the preview following the cursor.
	void DrawFirstSegment()
	{
		ClickAt({0, 0});
		ClickAt({1000, 0});
	}
	// The widgets that exist, by their role.
	std::vector<std::string> WidgetNames() const
	{
		std::vector<std::string> Names;
		for (UBFPolyLineData* Widget : {Tool->PrevLengthMeasureData.Get(), Tool->AngleMeasureData.Get(), Tool->SnappedLineStartWidget.Get(),
				 Tool->SnappedLineEndWidget.Get()})
		{
			if (Widget != nullptr)
			{
				Names.push_back(Widget->GetRoleComponent()->GetClass()->GetName());
			}
		}
		return Names;
	}
	// The edge (0, 0)-(1000, 0) as the snapping offers it.
	FBFSnappableLineSegment EdgeSnap(UBFPolyLineData* Edge) const
	{
		FBFSnappableLineSegment Segment;
		Segment.Key = SegmentKey(Edge, 0);
		Segment.Start = {0, 0};
		Segment.End = {1000, 0};
		return Segment;
	}
	// What the page's overlay edit does: the role's value set and announced.
	static void Type(UBFPolyLineData* Widget, float Distance)
	{
		auto* Role = Cast<UBFLengthMeasurePolylineRole>(Widget->GetRoleComponent());
		ASSERT_NE(Role, nullptr);
		Role->Distance = Distance;
		Role->OnBrackenfoldPropertyChanged(Role->GetClass()->FindPropertyByName("Distance"));
	}

	UBFPolyLineDrawTool* Tool = nullptr;
	UBFPolyLineData* Drawn = nullptr;
};
}

TEST_F(DrawingTool, ThePreviewFollowsTheAxisLockAndTheTypedValues)
{
	const struct
	{
		const char* Name;
		bool bAxisLock;
		std::optional<float> Angle;
		std::optional<float> Length;
		FVector2D Cursor;
		FVector2D Expected;
	} Cases[] = {
		{"axis lock, equal offsets: the vertical", true, {}, {}, {1300, 300}, {1000, 300}},
		{"axis lock, wider than high: the horizontal", true, {}, {}, {1300, 200}, {1300, 0}},
		{"angle 180: on the x axis", false, 180.0f, {}, {1300, 400}, {1300, 0}},
		{"angle 90: perpendicular", false, 90.0f, {}, {1300, 400}, {1000, 400}},
		{"angle 90 and length 500", false, 90.0f, 500.0f, {1300, 400}, {1000, 500}},
		{"an angle overrides the axis lock", true, 90.0f, {}, {1300, 200}, {1000, 200}},
		{"length 0: on the previous node", false, {}, 0.0f, {1300, 400}, {1000, 0}},
	};
	DrawFirstSegment();
	for (const auto& Case : Cases)
	{
		Tool->bIsAxisLocked = Case.bAxisLock;
		Tool->bAngleConstraintActive = Case.Angle.has_value();
		Tool->AngleConstraint = Case.Angle.value_or(180.0f);
		Tool->bLengthConstraintActive = Case.Length.has_value();
		Tool->LengthConstraint = Case.Length.value_or(10000.0f);
		Move(Case.Cursor);
		EXPECT_NEAR(Preview().X, Case.Expected.X, 1e-3) << Case.Name;
		EXPECT_NEAR(Preview().Y, Case.Expected.Y, 1e-3) << Case.Name;
	}

	// The next click commits the constrained point and the typed values start over.
	Tool->bIsAxisLocked = false;
	Tool->bAngleConstraintActive = true;
	Tool->AngleConstraint = 90.0f;
	Tool->bLengthConstraintActive = true;
	Tool->LengthConstraint = 500.0f;
	Move({1300, 400});
	Tool->HandleClick();
	ASSERT_EQ(Drawn->NumNodes(), 4);
	EXPECT_NEAR(Drawn->GetNodes()[2]->GetNodeCoords().Y, 500.0, 1e-3);
	EXPECT_FALSE(Tool->bLengthConstraintActive);
	EXPECT_FALSE(Tool->bAngleConstraintActive);
	EXPECT_EQ(Tool->LengthConstraint, 10000.0f);
	EXPECT_EQ(Tool->AngleConstraint, 180.0f);

	// The first back-out with a typed value only drops it.
	Tool->bLengthConstraintActive = true;
	int32 Finished = 0;
	Tool->OnToolFinished.AddLambda([&Finished]() { ++Finished; });
	Tool->BackOut();
	EXPECT_FALSE(Tool->bLengthConstraintActive);
	EXPECT_EQ(Finished, 0);
	EXPECT_EQ(Drawn->NumNodes(), 4);
	Tool->BackOut();
	EXPECT_EQ(Finished, 1);
	EXPECT_EQ(Drawn->NumNodes(), 3) << "the preview goes, the committed nodes stay";
}

TEST_F(DrawingTool, AnAngleOverAZeroLengthSegmentKeepsThePreviewOnItsNode)
{
	ClickAt({500, 500});
	ClickAt({500, 500});
	Tool->bAngleConstraintActive = true;
	Tool->AngleConstraint = 90.0f;
	Move({900, 100});
	EXPECT_NEAR(Preview().X, 500.0, 1e-9);
	EXPECT_NEAR(Preview().Y, 500.0, 1e-9);
	Tool->bLengthConstraintActive = true;
	Tool->LengthConstraint = 300.0f;
	Move({900, 100});
	EXPECT_NEAR(Preview().X, 500.0, 1e-9);
	EXPECT_NEAR(Preview().Y, 500.0, 1e-9);
}

TEST_F(DrawingTool, TheConstraintModeMovesBetweenDrawingAndTheTypedInputsByState)
{
	using EState = EBFDrawingToolState;
	ClickAt({0, 0});
	Move({1000, 0});
	ASSERT_EQ(Tool->ToolState, EState::Drawing);
	// With two nodes there is no angle to type.
	Tool->ToggleConstraintMode();
	EXPECT_EQ(Tool->ToolState, EState::LengthInput);
	Tool->ToggleConstraintMode();
	EXPECT_EQ(Tool->ToolState, EState::Drawing);

	Tool->HandleClick();
	Move({1000, 500});
	Tool->ToggleConstraintMode();
	EXPECT_EQ(Tool->ToolState, EState::LengthInput);
	EXPECT_EQ(Tool->AngleMeasureData, nullptr) << "the length input forgets the angle widget";
	Tool->ToggleConstraintMode();
	EXPECT_EQ(Tool->ToolState, EState::AngleInput);
	EXPECT_EQ(Tool->PrevLengthMeasureData, nullptr);
	Tool->ToggleConstraintMode();
	EXPECT_EQ(Tool->ToolState, EState::Drawing);
	EXPECT_NE(Tool->PrevLengthMeasureData, nullptr) << "recreated by the refresh";

	// Typing freezes the preview; leaving the input applies the typed length.
	Tool->ToggleConstraintMode();
	Type(Tool->PrevLengthMeasureData, 250.0f);
	EXPECT_TRUE(Tool->bLengthConstraintActive);
	Move({1000, 900});
	EXPECT_NEAR(Preview().Y, 500.0, 1e-6) << "mouse moves are ignored while typing";
	Tool->FinishConstraintInput();
	EXPECT_EQ(Tool->ToolState, EState::Drawing);
	EXPECT_NEAR(Preview().Y, 250.0, 1e-3);

	// Suppressed preview: nothing happens.
	Tool->bPreviewSuppressed = true;
	Tool->ToggleConstraintMode();
	EXPECT_EQ(Tool->ToolState, EState::Drawing);
}

TEST_F(DrawingTool, TheLengthWidgetComesWithTheFirstClickAndTheAngleWidgetWithTheThirdNode)
{
	EXPECT_TRUE(WidgetNames().empty());
	ClickAt({0, 0});
	EXPECT_EQ(WidgetNames(), std::vector<std::string>{"BFLengthMeasurePolylineRole"});
	Move({1000, 0});
	const std::vector<TObjectPtr<UBFNodeData>>& Nodes = Tool->PrevLengthMeasureData->GetNodes();
	EXPECT_EQ(Nodes[1]->GetNodeCoords(), FVector2D(1000, 0));
	EXPECT_TRUE(Tool->PrevLengthMeasureData->IsTransient());
	Tool->HandleClick();
	EXPECT_EQ(WidgetNames(), (std::vector<std::string>{"BFLengthMeasurePolylineRole", "BFAngleMeasurePolylineRole"}));
	EXPECT_EQ(Tool->AngleMeasureData->NumNodes(), 3);

	// While the preview is suppressed neither exists.
	Tool->bPreviewSuppressed = true;
	Tool->UpdateMeasureWidgets({0, 0});
	EXPECT_TRUE(WidgetNames().empty());
}

TEST_F(DrawingTool, AHoveredEdgeShowsTwoWidgetsAndATypedDistanceStartsTheDrawingThere)
{
	UBFPolyLineData* Edge = Line({{0, 0}, {1000, 0}});
	const FBFSnappableLineSegment Segment = EdgeSnap(Edge);
	ASSERT_TRUE(Tools()->AddLineSnap(Edge, Segment));
	Move({400, 0});
	ASSERT_NE(Tool->SnappedLineStartWidget, nullptr);
	ASSERT_NE(Tool->SnappedLineEndWidget, nullptr);
	EXPECT_EQ(Tool->SnappedLineStartWidget->GetNodes()[0]->GetNodeCoords(), FVector2D(0, 0));
	EXPECT_EQ(Tool->SnappedLineStartWidget->GetNodes()[1]->GetNodeCoords(), FVector2D(400, 0));
	EXPECT_EQ(Tool->SnappedLineEndWidget->GetNodes()[0]->GetNodeCoords(), FVector2D(400, 0));
	EXPECT_EQ(Tool->SnappedLineEndWidget->GetNodes()[1]->GetNodeCoords(), FVector2D(1000, 0));
	EXPECT_EQ(Tool->GetNearestSnappedLineWidget(), Tool->SnappedLineStartWidget);

	// 250 typed into the start widget, then Enter: the drawing starts 250 from the edge's start.
	Tool->ToggleConstraintMode();
	ASSERT_EQ(Tool->ToolState, EBFDrawingToolState::SnapDistanceInput);
	Type(Tool->SnappedLineStartWidget, 250.0f);
	EXPECT_EQ(Tool->SnapStartDistance, 250.0f);
	Tool->FinishConstraintInput();
	ASSERT_NE(Drawn, nullptr);
	EXPECT_EQ(Tool->ToolState, EBFDrawingToolState::Drawing);
	ASSERT_EQ(Drawn->NumNodes(), 2);
	EXPECT_NEAR(Drawn->GetNodes()[0]->GetNodeCoords().X, 250.0, 1e-3);
	EXPECT_NEAR(Drawn->GetNodes()[0]->GetNodeCoords().Y, 0.0, 1e-3);
	EXPECT_EQ(Tool->SnappedLineStartWidget, nullptr) << "drawing removes the edge's widgets";
}

TEST_F(DrawingTool, ASnappedPointOrNoEdgeShowsNoEdgeWidgets)
{
	UBFPolyLineData* Edge = Line({{0, 0}, {1000, 0}});
	const FBFSnappableLineSegment Segment = EdgeSnap(Edge);
	ASSERT_TRUE(Tools()->AddLineSnap(Edge, Segment));
	Move({400, 0});
	ASSERT_NE(Tool->SnappedLineStartWidget, nullptr) << "the edge alone shows them";

	// A point snapped beside the edge (its end node) takes them away.
	FBFSnappablePoint Point;
	Point.Key = SegmentKey(Edge, 0);
	Point.Key.SubObject2 = nullptr;
	Point.Key.KeyType = EBFSelectionKeyType::Point;
	Point.Location = {0, 0};
	ASSERT_TRUE(Tools()->AddPointSnap(Edge, Point));
	Move({400, 0});
	EXPECT_EQ(Tool->SnappedLineStartWidget, nullptr);
	EXPECT_EQ(Tool->SnappedLineEndWidget, nullptr);

	// Nothing snapped: none either, and no edge is remembered.
	Tools()->RemovePointSnap(Edge, {Point});
	Tools()->RemoveLineSnap(Edge, {Segment});
	Move({400, 0});
	EXPECT_EQ(Tool->SnappedLineStartWidget, nullptr);
	EXPECT_FALSE(Tool->SnappedEdgeKey.has_value());
}

TEST_F(DrawingTool, EveryWidgetIsGoneWhenTheToolEnds)
{
	DrawFirstSegment();
	const std::vector<FBFDataObjectKey> Annotations = Tool->Annotations;
	ASSERT_EQ(Annotations.size(), 2u);
	Tools()->BeginUsingTool(UBFSelectTool::StaticClass(), FText());
	for (const FBFDataObjectKey& Key : Annotations)
	{
		EXPECT_EQ(Project()->FindObjectByGuid(Key.GetGuid()), nullptr);
	}
}
