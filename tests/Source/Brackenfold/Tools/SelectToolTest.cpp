// The select tool: the drag threshold and which drag a press starts, the hover held still while
// the button is down, the length widgets a release shows beside collinear segments, and the
// filter that keeps whole building placements out of reach away from the design option.
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "ToolSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// Calls the tool's handlers directly with cursor contexts made by hand, so distances and
	// hovers are exact and no viewport or key binding is involved. Drag events are written to one
	// list of strings, which lets a single comparison check their kind, mode, number and order.
	class SelectTool : public FToolSceneFixture
	{
	protected:
		SelectTool()
		{
			Tool = Start<UBFSelectTool>();
			Tool->OnDragHoveredStarted.AddLambda([this](FBFCursorContext) { Drags.push_back("hovered"); });
			// The mode goes in as its number: as the tests show, exclusive reads "select 0",
			// additive "select 1" and toggle "select 2".
			Tool->OnDragSelectStarted.AddLambda(
				[this](FBFCursorContext, EBFSelectionMode Mode) { Drags.push_back("select " + std::to_string(static_cast<int>(Mode))); });
		}

		static FBFCursorContext At(const FVector2D& Screen, const FVector2D& Ground = FVector2D(0, 0))
		{
			FBFCursorContext Cursor;
			Cursor.ScreenPosition = Screen;
			// The ground is the plane z = 0 with its normal pointing up. Tests that only care
			// about pixels leave the ground point at the origin.
			Cursor.Point = FBFPlanePoint(Ground, FPlane(0, 0, 1, 0));
			return Cursor;
		}

		void Trace(const FBFCursorContext& Cursor, const FBFAppSnapState& Snap = FBFAppSnapState())
		{
			// The caller's cursor is const, so the tool gets a copy. The default snap state holds
			// no segments, so such a trace offers nothing to hover.
			FBFCursorContext Copy = Cursor;
			Tool->HandleMouseMoveTrace(Copy, Snap);
		}

		// A press at the screen point, then a move to the other one.
		void PressAndMove(const FVector2D& From, const FVector2D& To, EBFSelectionMode Mode = EBFSelectionMode::Exclusive)
		{
			// A press carries no position of its own; the tool takes it from the last trace, so
			// this one has to come first.
			Trace(At(From));
			Tool->HandleSelectPressed(Mode);
			Trace(At(To));
		}

		// Selects the segments, puts the cursor on the ground point and releases.
		void ReleaseOver(const std::vector<FBFSelectionKey>& Keys, const FVector2D& Ground)
		{
			Selection()->SetObjectsSelected(Keys);
			// Sets the context directly instead of tracing, which leaves hover and drags out of
			// it. The ground point decides where along the segments the widgets stand.
			Tool->LastCursorContext = At(FVector2D(400, 300), Ground);
			Tool->HandleSelectReleased();
		}

		// Each widget as "(x0, y0)-(x1, y1)".
		std::vector<std::string> Widgets() const
		{
			std::vector<std::string> Shown;
			for (const TWeakObjectPtr<UBFPolyLineData>& Widget : Tool->GetLengthWidgets())
			{
				const UBFPolyLineData* Polyline = Widget.Get();
				// A collected widget or one without exactly two nodes becomes a text that matches
				// no expected pair, so the comparison fails instead of a null pointer being read.
				if (Polyline == nullptr || Polyline->NumNodes() != 2)
				{
					Shown.push_back("broken");
					continue;
				}
				auto Text = [](const FVector2D& P) {
					// Rounding to whole units hides small floating-point differences: -199.9999
					// reads as -200, where a cast would give -199.
					return "(" + std::to_string(static_cast<int>(std::lround(P.X))) + ", "
						+ std::to_string(static_cast<int>(std::lround(P.Y))) + ")";
				};
				Shown.push_back(Text(Polyline->GetNodes()[0]->GetNodeCoords()) + "-" + Text(Polyline->GetNodes()[1]->GetNodeCoords()));
			}
			return Shown;
		}

		// Two collinear segments on y = 0 between parallel lines at y = -200 and y = 300.
		std::vector<FBFSelectionKey> CollinearPair()
		{
			// The two segments leave a gap from x = 1000 to 1200 but share one line. The parallels
			// reach from -500 to 2500, past both ends of the pair, so either segment has a
			// neighbour on each side.
			UBFPolyLineData* Left = Line({{0, 0}, {1000, 0}});
			UBFPolyLineData* Right = Line({{1200, 0}, {2000, 0}});
			Line({{-500, -200}, {2500, -200}});
			Line({{-500, 300}, {2500, 300}});
			return {SegmentKey(Left, 0), SegmentKey(Right, 0)};
		}

		UBFSelectTool* Tool = nullptr;
		std::vector<std::string> Drags;
	};
}

TEST_F(SelectTool, OnlyAMoveBeyondTheDragThresholdStartsADrag)
{
	// From 100 to 103 is exactly 3 pixels, which is not enough; 103.01 is. The distance is taken
	// from the press, so the later move to 110 counts as 10.
	PressAndMove(FVector2D(100, 100), FVector2D(103, 100));
	EXPECT_TRUE(Drags.empty()) << "exactly the threshold";
	Trace(At(FVector2D(103.01, 100)));
	EXPECT_EQ(Drags, std::vector<std::string>{"select 0"});
	Trace(At(FVector2D(110, 100)));
	EXPECT_EQ(Drags, (std::vector<std::string>{"select 0", "select 0"})) << "every trace beyond it while the tool stays";

	Tool->HandleSelectReleased();
	Drags.clear();
	// More than 100 pixels from the old press, yet no drag follows, since the release ended it.
	// This trace also sets the point where the next press begins.
	Trace(At(FVector2D(200, 200)));
	EXPECT_TRUE(Drags.empty()) << "released";
	Tool->HandleSelectPressed(EBFSelectionMode::Toggle);
	EXPECT_TRUE(Tool->IsSelectPressed());
	EXPECT_EQ(Tool->PressCursorContext.ScreenPosition, FVector2D(200, 200));
	// Moves 4 pixels straight up, so the vertical distance counts too, and in the negative
	// direction.
	Trace(At(FVector2D(200, 196)));
	EXPECT_EQ(Drags, std::vector<std::string>{"select 2"}) << "with the press's mode";
}

TEST_F(SelectTool, ASpaceAloneStartsADragSelectionAndAWallAHoveredDrag)
{
	UBFSpaceData* Space = MakeRegistered<UBFSpaceData>(KeyPlan);
	// A space is named as a sub-object of its key plan, not as a main object.
	FBFSelectionKey SpaceKey;
	SpaceKey.MainObject = KeyPlan;
	SpaceKey.SubObject1 = Space;
	SpaceKey.KeyType = EBFSelectionKeyType::Object;
	const FBFSelectionKey WallKey = SegmentKey(Line({{0, 0}, {100, 0}}), 0);
	struct FCase
	{
		const FBFSelectionKey* Hovered;
		const char* Expected;
	};
	for (const FCase& Case : {FCase{nullptr, "select 1"}, FCase{&SpaceKey, "select 1"}, FCase{&WallKey, "hovered"}})
	{
		// The case before ended with the button held and the hover frozen. The release must come
		// before the set-up, and the list is emptied after it.
		Tool->HandleSelectReleased();
		Drags.clear();
		Selection()->ClearHoveredObjects();
		Selection()->ClearDriverSelection();
		if (Case.Hovered != nullptr)
		{
			Selection()->SetHoveredObject(*Case.Hovered);
		}
		Trace(At(FVector2D(10, 10)));
		// The trace works out the hover from its own snap state, which is empty here, so the key
		// is set again right before the press reads it.
		if (Case.Hovered != nullptr)
		{
			Selection()->SetHoveredObject(*Case.Hovered);
		}
		Tool->HandleSelectPressed(EBFSelectionMode::Additive);
		// Ten pixels, well past the threshold, so what differs between the cases is only the
		// hovered key.
		Trace(At(FVector2D(20, 10)));
		EXPECT_EQ(Drags, std::vector<std::string>{Case.Expected}) << Case.Expected;
	}
}

TEST_F(SelectTool, WhileTheButtonIsHeldTheHoverStaysAsItWas)
{
	UBFPolyLineData* Wall = Line({{0, 0}, {100, 0}});
	// A snap state with a single segment on the wall: what a trace would bring with the cursor
	// over it.
	FBFAppSnapState OverWall;
	FBFSnappableLineSegment Segment;
	Segment.Key = SegmentKey(Wall, 0);
	OverWall.Segments = {Segment};
	Trace(At(FVector2D(10, 10)));
	Tool->HandleSelectPressed(EBFSelectionMode::Exclusive);
	// From (10, 10) to (11, 11) is about 1.4 pixels, so no drag starts, and the wall under the
	// cursor is still not hovered.
	Trace(At(FVector2D(11, 11)), OverWall);
	FBFSelectionKey Hovered;
	EXPECT_FALSE(Selection()->GetFirstHoveredKey(Hovered)) << "held below the threshold";
	EXPECT_EQ(Tool->LastCursorContext.ScreenPosition, FVector2D(11, 11)) << "the context is still kept";

	Tool->HandleSelectReleased();
	// Same cursor and same snap state as before; only the button differs, so the release is what
	// brings the hover back.
	Trace(At(FVector2D(11, 11)), OverWall);
	EXPECT_TRUE(Selection()->GetFirstHoveredKey(Hovered)) << "released, the trace hovers again";
}

TEST_F(SelectTool, AReleaseShowsAWidgetToTheNearestParallelLineOnEachSide)
{
	const std::vector<FBFSelectionKey> Keys = CollinearPair();
	// The cursor is 50 units off the line, but the widgets start at (400, 0): its x is kept and
	// its y dropped onto the selected segments. They end on the parallels at -200 and 300.
	ReleaseOver(Keys, FVector2D(400, 50));
	EXPECT_EQ(Widgets(), (std::vector<std::string>{"(400, 0)-(400, -200)", "(400, 0)-(400, 300)"}));
	for (const TWeakObjectPtr<UBFPolyLineData>& Widget : Tool->GetLengthWidgets())
	{
		ASSERT_TRUE(Widget.IsValid());
		EXPECT_NE(Cast<UBFLengthMeasurePolylineRole>(Widget->GetRoleComponent()), nullptr);
		EXPECT_TRUE(Widget->IsTransient());
		// Ignored by the selection filter, so the widgets cannot be picked in place of the walls
		// they measure.
		EXPECT_TRUE(Selection()->SelectionFilter.IgnoredObjects.Contains(Widget.Get()));
	}
	EXPECT_EQ(Tool->Annotations.size(), 2u);

	// Copies the list, because the next release replaces the tool's own and the old widgets have
	// to be checked afterwards.
	const std::vector<TWeakObjectPtr<UBFPolyLineData>> Shown = Tool->GetLengthWidgets();
	ReleaseOver(Keys, FVector2D(900, -20));
	EXPECT_EQ(Widgets(), (std::vector<std::string>{"(900, 0)-(900, -200)", "(900, 0)-(900, 300)"})) << "the next release replaces them";
	EXPECT_TRUE(Cast<IBFDeleteableData>(Shown[0].Get())->IsBeingDeleted());
	// Still two and not four: the annotations of the replaced widgets went with them.
	EXPECT_EQ(Tool->Annotations.size(), 2u);
}

TEST_F(SelectTool, NoWidgetsForABrokenRunAMeasureOrAPlacementAtTheFocusTip)
{
	std::vector<FBFSelectionKey> Keys = CollinearPair();
	// Takes the place of the right-hand segment, at a height of 1.01 instead of 0, so the two keys
	// no longer form one straight run.
	UBFPolyLineData* Off = Line({{1200, 1.01}, {2000, 1.01}});
	ReleaseOver({Keys[0], SegmentKey(Off, 0)}, FVector2D(400, 50));
	EXPECT_TRUE(Widgets().empty()) << "an end 1.01 off the line";

	UBFPolyLineData* Measure = Line({{0, 0}, {1000, 0}}, UBFLengthMeasurePolylineRole::StaticClass());
	// The measure lies on y = 0 between the same parallels, so its role alone is why nothing is
	// shown.
	ReleaseOver({SegmentKey(Measure, 0)}, FVector2D(400, 50));
	EXPECT_TRUE(Widgets().empty()) << "a measure";

	ReleaseOver(Keys, FVector2D(400, 50));
	// Shows that this release does give widgets, so the empty lists after the focus change are due
	// to the focus.
	ASSERT_EQ(Widgets().size(), 2u);
	FocusPlacement();
	EXPECT_TRUE(Widgets().empty()) << "a focus change removes them";
	ReleaseOver(Keys, FVector2D(400, 50));
	EXPECT_TRUE(Widgets().empty()) << "a placement as the focus tip";

	FocusLevel();
	UBFPolyLineData* Lone = Line({{0, 5000}, {1000, 5000}});
	// At x = 400 the nearest parallel below y = 5000 is the one at 300; those at 1.01, 0 and -200
	// lie further down.
	ReleaseOver({SegmentKey(Lone, 0)}, FVector2D(400, 5000));
	EXPECT_EQ(Widgets(), std::vector<std::string>{"(400, 5000)-(400, 300)"}) << "nothing above it: one side only";
}

TEST_F(SelectTool, WholePlacementsAreFilteredAwayFromTheDesignOptionByOneFilter)
{
	FBFSelectionKey Whole;
	Whole.MainObject = Placement;
	Whole.KeyType = EBFSelectionKeyType::Object;
	// Differs from the whole placement only in naming a level as its sub-object, and that is
	// enough to let it through the filter.
	FBFSelectionKey Part = Whole;
	Part.SubObject1 = Level;
	// Repeated on purpose: if each focus change added a predicate instead of replacing it, the
	// count below would grow past one.
	for (int32 Change = 0; Change < 3; ++Change)
	{
		FocusLevel();
	}
	EXPECT_EQ(Selection()->SelectionFilter.Predicates.size(), 1u) << "one filter, replaced on each change";
	EXPECT_TRUE(Selection()->IsKeyFilteredOut(Whole));
	EXPECT_FALSE(Selection()->IsKeyFilteredOut(Part));
	// With the design option as the tip the filter is still in place, but it lets whole placements
	// through.
	FocusOption();
	EXPECT_FALSE(Selection()->IsKeyFilteredOut(Whole)) << "under the design option";
	EXPECT_EQ(Selection()->SelectionFilter.Predicates.size(), 1u);

	Tools()->EndActiveTool();
	EXPECT_TRUE(Selection()->SelectionFilter.Predicates.empty());
	// A tool still listening would put its predicate back on this change, so the list staying
	// empty shows that it has let go of the focus event.
	FocusLevel();
	EXPECT_TRUE(Selection()->SelectionFilter.Predicates.empty()) << "an ended tool hears no focus change";
}
