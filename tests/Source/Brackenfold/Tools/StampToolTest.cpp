// The stamp tool with a stand-in owner: the footprint and its stamps (closed deck partitions, so
// that the building's boundary is no like-kind edge), the edge and corner it lies against, the
// quarter turns, the built-in placement test, the array drag, the width and depth input, the
// footprints it refuses, and the undo steps of its previews.
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Tools/BFStampTool.h"
#include "EditToolScene.h"
#include "tests/Support/RecordedReports.h"
#include "tests/Source/Brackenfold/Utils/Geometry/GeometryTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using geometry_tests::FPoints;
using geometry_tests::Rectangle;

// Runs the stamp tool with the fixture in the place of the owning state: Begin binds the tool's
// delegates to lambdas that keep the footprint, make and remove closed deck partitions and count
// how often the tool finishes. The tests move the cursor with Move, which makes or shifts the
// preview, and call the tool's key and drag methods directly. What comes out is read from the
// preview, the tool's own fields, the key plan and the undo steps. The delegates must be bound
// before StartActiveTool, since the tool checks its footprint as it starts.
class StampTool : public FEditToolScene
{
protected:
	StampTool()
	{
		// The key plan's boundary, which the stamp must lie within, in place of its empty one.
		KeyPlan->KeyplanItems.Remove(KeyPlan->GetBoundaryPolyline());
		// A closed square of 40000 a side around the origin, wide enough for the cursor positions
		// used in these tests.
		Line(Rectangle(-20000, -20000, 20000, 20000), UBFBoundaryPolylineRole::StaticClass(), /*bClosed=*/true);
		// Only the layers a test shows give other-kind edges.
		FBFVisibilityManager::SetLayerFlags(AllLayers(), false, std::nullopt);
		// Comes last, so that the tool starts with the boundary and the hidden layers in place.
		Begin();
	}

	static std::vector<EBFVisibilityLayerName> AllLayers()
	{
		std::vector<EBFVisibilityLayerName> Layers;
		// Starts at 1 and so leaves out the enumerator with the value zero; Count is the end and
		// no layer itself.
		for (int32 Index = 1; Index < static_cast<int32>(EBFVisibilityLayerName::Count); ++Index)
		{
			Layers.push_back(static_cast<EBFVisibilityLayerName>(Index));
		}
		return Layers;
	}

	// Starts a fresh tool and points Tool at it, so a pointer kept from before the call belongs to
	// the previous tool. Tests that need another footprint set it before calling this.
	void Begin()
	{
		Tool = Cast<UBFStampTool>(Tools()->BeginUsingTool(UBFStampTool::StaticClass(), FText()));
		Tool->GetStampPointsFunc.BindLambda([this] { return Footprint; });
		Tool->SetStampPointsFunc.BindLambda([this](const FPoints& Points) { Footprint = Points; });
		Tool->GetCollisionAttributesFunc.BindLambda([] { return EBFPolylineAttributes::CollisionDeckPartitionTool; });
		Tool->CreateStampFunc.BindLambda([this](const FPoints& Points, UBFKeyPlanData* Plan) {
			EXPECT_EQ(Plan, KeyPlan);
			// Stamps are closed while the lines that tests draw with Like are open by default;
			// PlacedCount tells them apart by this.
			return Like(Points, /*bClosed=*/true);
		});
		// Does both halves of a removal, the deletion mark and leaving the key plan, because tests
		// check the one as well as the other.
		Tool->RemoveStampFunc.BindLambda([this](UBFPolyLineData* Polyline) {
			Polyline->MarkForDeletion();
			KeyPlan->KeyplanItems.Remove(Polyline);
		});
		Tool->OnToolFinished.AddLambda([this] { ++Finished; });
		Tools()->StartActiveTool(FBFCursorContext());
	}

	// A line of the stamp's own kind.
	UBFPolyLineData* Like(const FPoints& Points, bool bClosed = false)
	{
		return Line(Points, UBFDeckPartitionPolylineRole::StaticClass(), bClosed);
	}
	void Move(const FVector2D& Ground) { Trace(Tool, Ground); }
	UBFPolyLineData* Preview() const { return Tool->GetPreviewPolyline(); }
	// Empty without a preview, so a missing preview can be compared like any other outline.
	FPoints PreviewPoints() const { return Preview() != nullptr ? Points(Preview()) : FPoints(); }
	// The live stamps in the key plan besides the preview.
	int32 PlacedCount() const
	{
		int32 Count = 0;
		for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetAllItems())
		{
			const auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
			// The preview is in the key plan too and has the same role and shape, so it has to be
			// left out by its pointer.
			if (Polyline != nullptr && Polyline != Preview() && Polyline->IsClosed() && Polyline->GetRoleComponent()->IsA<UBFDeckPartitionPolylineRole>())
			{
				++Count;
			}
		}
		return Count;
	}

	static void ExpectPoints(const FPoints& Actual, const FPoints& Expected, const std::string& Case)
	{
		// Ends this helper on a difference in size, so that the loop below does not read past the
		// end of Actual.
		ASSERT_EQ(Actual.size(), Expected.size()) << Case;
		for (size_t Index = 0; Index < Expected.size(); ++Index)
		{
			EXPECT_NEAR(Actual[Index].X, Expected[Index].X, 1e-3) << Case << " point " << Index;
			EXPECT_NEAR(Actual[Index].Y, Expected[Index].Y, 1e-3) << Case << " point " << Index;
		}
	}

	// 200 wide and 100 deep; the expected outlines in the tests follow from these two numbers.
	FPoints Footprint = Rectangle(0, 0, 200, 100);
	UBFStampTool* Tool = nullptr;
	int32 Finished = 0;
};
}

TEST_F(StampTool, WithoutAnEdgeTheBackEdgeIsCentredOnTheCursorAtEachQuarterTurn)
{
	ASSERT_EQ(Finished, 0);
	Move({1000, 1000});
	EXPECT_FALSE(Tool->bEdgeFound);
	for (int32 Turn = 0; Turn < 4; ++Turn)
	{
		// An odd turn swaps the extents: turn 1 covers x 950 to 1050 and y 1000 to 1200. The lower
		// side stays on the cursor's y at each turn, so the stamp is set anew on its back edge
		// rather than spun about its middle.
		const double Width = Turn % 2 == 0 ? 200 : 100;
		const double Depth = Turn % 2 == 0 ? 100 : 200;
		const FBox2D Box = UBFStampTool::BoundsOf(PreviewPoints());
		EXPECT_EQ(Tool->QuarterTurns, Turn);
		EXPECT_NEAR(Box.Min.X, 1000 - Width / 2, 1e-6) << Turn;
		EXPECT_NEAR(Box.Max.X, 1000 + Width / 2, 1e-6) << Turn;
		EXPECT_NEAR(Box.Min.Y, 1000, 1e-6) << Turn;
		EXPECT_NEAR(Box.Max.Y, 1000 + Depth, 1e-6) << Turn;
		// The next round reads the preview without moving the cursor, so the turn itself has to
		// update it.
		Tool->ChangeStampAlignment();
	}
	EXPECT_EQ(Tool->QuarterTurns, 0) << "four turns come round";
}

TEST_F(StampTool, ALikeKindEdgeWinsUnlessAnotherIsNearerByTheBias)
{
	FBFVisibilityManager::SetLayerFlags({EBFVisibilityLayerName::Program}, true, std::nullopt);
	Like({{0, 0}, {1000, 0}});
	// The other kind: a room's wall to the right of the cursor, at the row's distance.
	const struct
	{
		double OtherDistance;
		// The like-kind edge is 10 from the cursor. A wall at 2.0 is nearer by 8 and still loses,
		// which leaves the stamp at 0 degrees; at 1.9 it is nearer by 8.1 and wins, which turns
		// the stamp to 90.
		float Rotation;
	} Rows[] = {{2.0, 0.0f}, {1.9, 90.0f}};
	for (const auto& Row : Rows)
	{
		UBFPolyLineData* Wall = Line({{500 + Row.OtherDistance, -500}, {500 + Row.OtherDistance, 500}});
		Move({500, 10});
		EXPECT_NEAR(Tool->StampRotation, Row.Rotation, 1e-3) << "like-kind at 10, other kind at " << Row.OtherDistance;
		// Each row is to meet a single wall, so this one goes before the next is drawn.
		Wall->MarkForDeletion();
		KeyPlan->KeyplanItems.Remove(Wall);
		Move({0, 0});
	}
}

TEST_F(StampTool, ItSnapsToAnEdgeOnlyWhenNarrowerThanItsDistance)
{
	Like({{-1000, 0}, {1000, 0}});
	const struct
	{
		double CursorY;
		double BackY;
	} Rows[] = {{90, 0}, {150, 150}};
	for (const auto& Row : Rows)
	{
		Move({0, Row.CursorY});
		EXPECT_TRUE(Tool->bEdgeFound);
		EXPECT_NEAR(UBFStampTool::BoundsOf(PreviewPoints()).Min.Y, Row.BackY, 1e-6) << "100 deep at " << Row.CursorY;
	}
}

TEST_F(StampTool, NearACornerItSlidesIntoIt)
{
	Like({{0, 1000}, {0, 0}, {1000, 0}});
	const struct
	{
		double CursorX;
		double Left;
	} Rows[] = {{150, 0}, {500, 400}, {850, 800}};
	for (const auto& Row : Rows)
	{
		// The cursor's y of 50 is less than the stamp's depth, so the back edge lies on y 0 in all
		// three rows.
		Move({Row.CursorX, 50});
		ExpectPoints(PreviewPoints(), Rectangle(Row.Left, 0, Row.Left + 200, 100), "cursor at x " + std::to_string(Row.CursorX));
	}
	// Read after the last row, while the stamp still lies against the end at x 1000.
	EXPECT_EQ(Tools()->Overlays.GetLines(EBFOverlayType::StampToolCornerWidget).size(), 8u) << "the corner's circle";
}

TEST_F(StampTool, TheQuarterTurnStaysNearestThePreviousAngle)
{
	// An edge turned by 9.9 degrees: the stamp's own rotation is 350.1.
	const double Radians = -9.9 * 3.14159265358979 / 180.0;
	const FVector2D Direction(std::cos(Radians), std::sin(Radians));
	Like({Direction * -1000.0, Direction * 1000.0});
	// Sets the remembered angle by hand, as an earlier placement would have left it.
	Tool->PreviousAngle = 10;
	Tool->bHasPreviousAngle = true;
	// The cursor stands 500 off the edge along its normal, too far to snap; the edge still gives
	// the stamp its direction.
	Move(FVector2D(-Direction.Y, Direction.X) * 500.0);
	EXPECT_NEAR(Tool->StampRotation, -9.9, 1e-3);
	// The plain differences from 10 are 340, 70, 160 and 250, so one turn has the smallest, and
	// its 80 becomes the angle remembered for the next choice.
	EXPECT_EQ(Tool->QuarterTurns, 1) << "350, 80, 170, 260 against 10";
	EXPECT_EQ(Tool->PreviousAngle, 80);
}

TEST_F(StampTool, OnlyAStampExactlyOverAnOutlineIsRefused)
{
	const FPoints Existing = Rectangle(0, 0, 200, 100);
	Like(Existing, /*bClosed=*/true);
	const struct
	{
		const char* Case;
		FPoints Points;
		// Overlap alone is no reason to refuse here. An outline is refused when its corners fall
		// on those of an existing one within a small tolerance, in whichever direction they run; a
		// shift of 0.5 still counts as the same, a shift of 50 does not.
		bool bValid;
	} Rows[] = {
		{"identical", Existing, false},
		{"within a unit", Rectangle(0.5, -0.5, 200.5, 99.5), false},
		{"the other way round", {Existing[3], Existing[2], Existing[1], Existing[0]}, false},
		{"partly overlapping", Rectangle(50, 0, 250, 100), true},
		{"elsewhere", Rectangle(5000, 0, 5200, 100), true},
	};
	for (const auto& Row : Rows)
	{
		EXPECT_EQ(Tool->IsStampPlacementValid(Row.Points), Row.bValid) << Row.Case;
	}
}

TEST_F(StampTool, TheArrayFillsTheCellsItsMarqueeCoversAndEmptiesThoseItLeaves)
{
	Move({1000, 1000});
	ExpectPoints(PreviewPoints(), Rectangle(900, 1000, 1100, 1100), "the dragged stamp");
	Tool->BeginDrag();
	Move({1001, 1001});
	// The cell size is the stamp's bounds. A drag that has not left the stamp's own cell fixes the
	// size but makes no copies.
	EXPECT_EQ(Tool->ArrayCellSize, FVector2D(200, 100));
	EXPECT_EQ(PlacedCount(), 0);

	// Columns start at x 900 and are 200 wide, rows start at y 1000 and are 100 deep. The cursor
	// at (1450, 1250) is therefore in column 2 and row 2, and cell (2, 2) begins at 900 + 400 and
	// 1000 + 200.
	Move({1450, 1250});
	EXPECT_EQ(Tool->ArrayCells.Num(), 8) << "three by three cells, the dragged one aside; none behind the stamp";
	EXPECT_EQ(PlacedCount(), 8);
	const TObjectPtr<UBFPolyLineData>* Corner = Tool->ArrayCells.Find(FIntPoint(2, 2));
	ASSERT_NE(Corner, nullptr);
	ExpectPoints(Points(*Corner), Rectangle(1300, 1200, 1500, 1300), "cell (2, 2)");
	ExpectPoints(PreviewPoints(), Rectangle(900, 1000, 1100, 1100), "the dragged stamp stays");

	// Back in column 1 and row 0, so of the eight copies just the one beside the stamp remains.
	Move({1150, 1050});
	ASSERT_EQ(Tool->ArrayCells.Num(), 1);
	EXPECT_EQ(PlacedCount(), 1) << "the copies of the cells left behind are removed";
	ExpectPoints(Points(*Tool->ArrayCells.Find(FIntPoint(1, 0))), Rectangle(1100, 1000, 1300, 1100), "cell (1, 0)");

	// Until here the dragged stamp is the preview and is not counted; placing it turns the count
	// of 1 into 2.
	Tool->EndDrag();
	EXPECT_EQ(Preview(), nullptr);
	EXPECT_EQ(PlacedCount(), 2) << "the dragged stamp is placed with its copy";
}

TEST_F(StampTool, TypedDepthAndWidthBecomeTheFootprintAndEscapeRollsThemBack)
{
	Move({1000, 1000});
	Tool->ConstrainStampSize();
	UBFPolyLineData* Dimensions = Tool->GetStampDimensionsData();
	ASSERT_NE(Dimensions, nullptr);
	EXPECT_EQ(Points(Dimensions), PreviewPoints()) << "the dimension polyline lies over the stamp";
	auto* Role = Cast<UBFDepthWidthMeasurePolylineRole>(Dimensions->GetRoleComponent());
	ASSERT_NE(Role, nullptr);

	// The page edits the values: the stamp follows each edit.
	Role->Depth = 300.0f;
	Role->Width = 500.0f;
	Role->OnBrackenfoldPropertyChanged(Role->GetClass()->FindPropertyByName("Width"));
	EXPECT_EQ(Footprint, Rectangle(0, 0, 500, 300));
	// The stamp is centred on x 1000, where the input began, so its left side is at 1000 - 250.
	// Had it followed the cursor, it would be at 950.
	Move({1200, 1000});
	EXPECT_NEAR(UBFStampTool::BoundsOf(PreviewPoints()).Min.X, 750, 1e-6) << "the cursor is not followed during the input";

	Tool->BackOut();
	EXPECT_EQ(Finished, 0) << "Escape ends the input, not the tool";
	EXPECT_EQ(Tool->GetStampDimensionsData(), nullptr);
	EXPECT_TRUE(Dimensions->IsBeingDeleted());
	EXPECT_EQ(Footprint, Rectangle(0, 0, 200, 100));

	// Leaves edge mode first, so that the check for mode 0 after confirming shows a real change.
	Tool->ChangeStampMode();
	Tool->ConstrainStampSize();
	Role = Cast<UBFDepthWidthMeasurePolylineRole>(Tool->GetStampDimensionsData()->GetRoleComponent());
	Role->Depth = 300.0f;
	Role->Width = 500.0f;
	// No property notification was sent for these values, so confirming has to read them from the
	// role itself.
	Tool->ConfirmStampConstraints();
	EXPECT_EQ(Footprint, Rectangle(0, 0, 500, 300));
	EXPECT_EQ(Tool->StampMode, 0);
	EXPECT_EQ(Tool->GetStampDimensionsData(), nullptr);
}

TEST_F(StampTool, EnterAndTabSwitchBetweenTheModes)
{
	Move({1000, 1000});
	const struct
	{
		bool bEnter;
		uint8 Mode;
	} Steps[] = {{true, 2}, {false, 1}, {false, 2}, {true, 0}};
	for (const auto& Step : Steps)
	{
		if (Step.bEnter)
		{
			Tool->ChangeStampMode();
		}
		else
		{
			Tool->ChangeStampAlignment();
		}
		EXPECT_EQ(Tool->StampMode, Step.Mode) << (Step.bEnter ? "Enter" : "Tab");
	}
	EXPECT_EQ(Tool->QuarterTurns, 0) << "Tab turns the stamp only in edge mode";
}

TEST_F(StampTool, AFootprintThatCannotBeStampedEndsTheToolWithAReport)
{
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	const struct
	{
		const char* Case;
		FPoints Points;
		bool bEnds;
	} Rows[] = {
		{"none", {}, true},
		{"two points", {{0, 0}, {100, 100}}, true},
		{"not finite", {{0, 0}, {NaN, 0}, {100, 100}}, true},
		{"no width", {{0, 0}, {0, 100}, {0, 50}}, true},
		{"no depth", {{0, 0}, {100, 0}, {50, 0}}, true},
		{"too large", Rectangle(0, 0, 2.0e6, 100), true},
		{"a frame", Rectangle(0, 0, 400, 200), false},
	};
	for (const auto& Row : Rows)
	{
		// Made before Begin and renewed for each row, so it catches the report of this start and
		// no earlier one.
		FBFRecordedReports Reports;
		Footprint = Row.Points;
		// Counts from zero for the row. Ending the tool from outside does not count as finishing:
		// the first row ends a running tool here and still expects exactly one.
		Finished = 0;
		Tools()->EndActiveTool();
		Begin();
		EXPECT_EQ(Finished, Row.bEnds ? 1 : 0) << Row.Case;
		EXPECT_EQ(Reports.Take().size(), Row.bEnds ? 1u : 0u) << Row.Case;
		// The cursor still moves over a tool that refused its footprint, and that must not bring
		// up a preview.
		Move({1000, 1000});
		EXPECT_EQ(Preview() != nullptr, !Row.bEnds) << Row.Case;
	}
}

TEST_F(StampTool, HoveringBetweenValidAndInvalidPlacesAddsNoUndoStep)
{
	// Judges by the first corner: with the cursor near x 1000 it is positive and the place is
	// valid, at -1000 it is negative.
	Tool->IsValidPlacementFunc.BindLambda([](const FPoints& Points) { return Points.front().X > 0; });
	// The preview is real key plan data with an undo step of its own. Without taking that step
	// back on removal, three rounds would leave three steps for stamps that nobody placed.
	const size_t Before = StepCount();
	for (int32 Round = 0; Round < 3; ++Round)
	{
		Move({1000.0 + Round, 1000.0});
		ASSERT_NE(Preview(), nullptr);
		EXPECT_EQ(NewestStep(), "Added geometry by dragging +key plan");
		EXPECT_EQ(StepCount(), Before + 1);
		UBFPolyLineData* Removed = Preview();
		Move({-1000, 1000});
		EXPECT_EQ(Preview(), nullptr);
		EXPECT_TRUE(Removed->IsBeingDeleted());
		EXPECT_EQ(StepCount(), Before) << "the removed preview takes its step with it";
		EXPECT_FALSE(Tools()->Overlays.GetLines(EBFOverlayType::StampToolInvalid).empty());
	}
}

TEST_F(StampTool, AtTheEndAnUnplacedPreviewGoesWithItsStepAndAPlacedStampStays)
{
	FPoints PlacedAt;
	Tool->OnStampPlacedFunc.BindLambda([&PlacedAt](UBFPolyLineData* Polyline, UBFKeyPlanData*) { PlacedAt = Points(Polyline); });
	int32 Released = 0;
	Tool->OnDragReleasedFunc.BindLambda([&Released](UBFStampTool*) { ++Released; });
	const size_t Before = StepCount();
	Move({1000, 1000});
	// A drag that begins and ends in one place is a plain click: it puts down the single stamp.
	Tool->BeginDrag();
	Tool->EndDrag();
	EXPECT_EQ(PlacedAt, Rectangle(900, 1000, 1100, 1100));
	EXPECT_EQ(Released, 1);
	EXPECT_EQ(Preview(), nullptr);

	Move({3000, 1000});
	UBFPolyLineData* Unplaced = Preview();
	ASSERT_NE(Unplaced, nullptr);
	// One step is the placed stamp's and the other belongs to the new preview.
	EXPECT_EQ(StepCount(), Before + 2);
	Tools()->EndActiveTool();
	EXPECT_TRUE(Unplaced->IsBeingDeleted());
	EXPECT_FALSE(KeyPlan->KeyplanItems.Contains(Unplaced));
	EXPECT_EQ(StepCount(), Before + 1) << "the placed stamp's step stays";
	EXPECT_EQ(PlacedCount(), 1);
}

TEST_F(StampTool, ItWorksOnTheLevelTopForTopOfLevelStamps)
{
	using EPlane = EBFSelectionPlaneMode;
	EXPECT_EQ(Tool->GetSelectionPlaneMode(false), EPlane::Wysiwyg);
	Tool->GetCollisionAttributesFunc.BindLambda([] { return EBFPolylineAttributes::CollisionFrameStampTool; });
	EXPECT_EQ(Tool->GetSelectionPlaneMode(true), EPlane::LevelBottom);
	// The attributes are asked for at each call, so binding another answer changes the plane of
	// the running tool without a restart.
	Tool->GetCollisionAttributesFunc.BindLambda(
		[] { return EBFPolylineAttributes::CollisionFrameStampTool | EBFPolylineAttributes::TopOfLevel; });
	EXPECT_EQ(Tool->GetSelectionPlaneMode(true), EPlane::LevelTop);
}

// The kept query, with the array copies it passes over, judges as queries over a rebuilt cache do:
// cells over outlines drawn during the drag are refused, and with a footprint smaller
// than the coincidence tolerance the copies of earlier moves refuse later cells and the preview.
TEST_F(StampTool, TheKeptQueryAndItsCopiesJudgeAsQueriesMadeAnew)
{
	// Plays the same drags with the kept query or without it and returns what was seen after each
	// move. The second run must meet the same key plan as the first, so each run removes its
	// outlines and stamps at the end.
	const auto Run = [this](bool bReuse) {
		Tools()->BeginUsingTool(nullptr, FText());
		Footprint = Rectangle(0, 0, 200, 100);
		Begin();
		// Set after Begin, which makes a new tool, and before the first move of the run.
		Tool->bReuseSpatialQueries = bReuse;
		std::vector<UBFPolyLineData*> Drawn;
		std::vector<FPoints> Seen;
		// Notes the preview, a grid of 12 by 12 cells and the number of stamps, 146 values a move.
		// Missing cells are noted as empty outlines, so that equal positions in the two lists mean
		// the same cell.
		const auto Step = [&](const FVector2D& Cursor) {
			Move(Cursor);
			Seen.push_back(PreviewPoints());
			for (int32 I = -3; I <= 8; ++I)
			{
				for (int32 J = -3; J <= 8; ++J)
				{
					const TObjectPtr<UBFPolyLineData>* Cell = Tool->ArrayCells.Find(FIntPoint(I, J));
					Seen.push_back(Cell != nullptr ? Points(*Cell) : FPoints());
				}
			}
			Seen.push_back({FVector2D(PlacedCount(), 0)});
		};
		Step({1000, 1000});
		Tool->BeginDrag();
		Step({1001, 1001});
		// Outlines drawn during the drag, where cells will come.
		Drawn.push_back(Like(Rectangle(1100, 1100, 1300, 1200), /*bClosed=*/true));
		Step({1450, 1250});
		EXPECT_EQ(Tool->ArrayCells.Num(), 7) << "three by three cells but the dragged one and the one over the outline";
		EXPECT_EQ(Tool->ArrayCells.Find(FIntPoint(1, 1)), nullptr);
		Step({1700, 1450});
		Step({1150, 1050});
		// Exactly cell (2, 0), which the marquee has just left, so the next move has to find it
		// taken by something drawn after the drag began.
		Drawn.push_back(Like(Rectangle(1300, 1000, 1500, 1100), /*bClosed=*/true));
		Step({1450, 1250});
		Tool->EndDrag();

		// Cells of 0.8 by 0.6 lie less than a unit apart, so a copy counts as coinciding with its
		// neighbours. The cursor then runs out, back and out again, so that later cells are judged
		// against copies left by earlier moves.
		Footprint = Rectangle(0, 0, 0.8, 0.6);
		Step({5000, 5000});
		Tool->BeginDrag();
		for (const FVector2D& Cursor : std::vector<FVector2D>{{5000.1, 5000.1}, {5001.7, 5001.3}, {5003.3, 5002.5}, {5000.9, 5000.7}, {5004.1, 5003.1}})
		{
			Step(Cursor);
		}
		Tool->EndDrag();
		Tools()->BeginUsingTool(nullptr, FText());
		for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetAllItems())
		{
			auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
			if (Polyline != nullptr && Polyline->IsClosed() && Polyline->GetRoleComponent()->IsA<UBFDeckPartitionPolylineRole>()
				&& std::find(Drawn.begin(), Drawn.end(), Polyline) == Drawn.end())
			{
				Drawn.push_back(Polyline);
			}
		}
		// Removal waits until the list is complete, so the key plan does not change while its
		// items are walked.
		for (UBFPolyLineData* Polyline : Drawn)
		{
			Polyline->MarkForDeletion();
			KeyPlan->KeyplanItems.Remove(Polyline);
		}
		return Seen;
	};
	const std::vector<FPoints> Kept = Run(true);
	const std::vector<FPoints> Fresh = Run(false);
	ASSERT_EQ(Kept.size(), Fresh.size());
	for (size_t Index = 0; Index < Kept.size(); ++Index)
	{
		// Compared without a tolerance, since both ways must come to the very same outlines.
		EXPECT_EQ(Kept[Index], Fresh[Index]) << "value " << Index;
	}
}
