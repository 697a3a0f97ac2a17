// The marquee select tool over a plan view: the rectangle from the press to the cursor selects what
// it touches when dragged to the left and what it holds when dragged to the right, by the mode, and
// tells the viewport client how to draw it; a zoom marquee zooms at its end; a debug variable draws
// its selection volume.
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Tools/BFMarqueeFrustumDrawing.h"
#include "Source/Brackenfold/Tools/BFMarqueeSelectTool.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "tests/Source/Brackenfold/Events/Support/BrokerTestHelpers.h"
#include "tests/Source/Brackenfold/Tools/PlanViewScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
class MarqueeTool : public FPlanViewScene
{
protected:
	explicit MarqueeTool(std::string_view Flags = {})
		: FPlanViewScene({1500.0, 500.0}, Flags)
	{
		Low = AddLine({{0, 0}, {1000, 0}});
		Middle = AddLine({{0, 500}, {1000, 500}});
		Far = AddLine({{2000, 0}, {2500, 0}});
		Frame(2);
	}

	UBFMarqueeSelectTool* Begin(const FVector2D& Press, int32 Mode = 0)
	{
		auto* Tool = Cast<UBFMarqueeSelectTool>(Tools()->BeginUsingTool(UBFMarqueeSelectTool::StaticClass(), FText()));
		Tool->SelectionMode = Mode;
		Tools()->StartActiveTool(TraceOver(Press));
		Tool->bIgnoreMouseMoveTraces = true;
		return Tool;
	}
	void DragTo(UBFMarqueeSelectTool* Tool, const FVector2D& Ground)
	{
		FBFCursorContext Context = TraceOver(Ground);
		Tool->HandleMouseMoveTrace(Context, FBFAppSnapState());
	}
	// The polylines with a selected key.
	std::set<UBFPolyLineData*> Selected() const
	{
		std::set<UBFPolyLineData*> Lines;
		for (const FBFSelectionKey& Key : Selection()->GetSelectedKeys())
		{
			if (auto* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get()))
			{
				Lines.insert(Polyline);
			}
		}
		return Lines;
	}
	// The selected keys of one polyline, as (kind, first node index).
	std::set<std::pair<EBFSelectionKeyType, int32>> SelectedKeysOf(UBFPolyLineData* Polyline) const
	{
		std::set<std::pair<EBFSelectionKeyType, int32>> Keys;
		for (const FBFSelectionKey& Key : Selection()->GetSelectedKeys())
		{
			if (Key.MainObject.Get() == Polyline)
			{
				Keys.insert({Key.KeyType, Key.SubObjIndex1});
			}
		}
		return Keys;
	}

	UBFPolyLineData* Low = nullptr;
	UBFPolyLineData* Middle = nullptr;
	UBFPolyLineData* Far = nullptr;
};

TEST_F(MarqueeTool, ToTheLeftItSelectsWhatItTouchesToTheRightWhatItHolds)
{
	UBFMarqueeSelectTool* Tool = Begin({600, 600});
	DragTo(Tool, {400, 400});
	EXPECT_EQ(Selected(), std::set<UBFPolyLineData*>{Middle}) << "crossed, to the left";
	Tools()->EndActiveTool();

	Tool = Begin({400, 400});
	DragTo(Tool, {600, 600});
	EXPECT_TRUE(Selected().empty()) << "crossed but not held, to the right";
	Tools()->EndActiveTool();

	Tool = Begin({500, -100});
	DragTo(Tool, {2600, 100});
	EXPECT_EQ(Selected(), (std::set<UBFPolyLineData*>{Low, Far})) << "to the right";
	using enum EBFSelectionKeyType;
	EXPECT_EQ(SelectedKeysOf(Far), (std::set<std::pair<EBFSelectionKeyType, int32>>{{LineSegment, 0}})) << "held whole";
	EXPECT_EQ(SelectedKeysOf(Low), (std::set<std::pair<EBFSelectionKeyType, int32>>{{Point, 1}})) << "only its end inside";
	Tools()->EndActiveTool();
	EXPECT_EQ(Selected(), (std::set<UBFPolyLineData*>{Low, Far})) << "the end keeps the selection";
	EXPECT_FALSE(ViewportClient()->GetMarquee().has_value());
}

TEST_F(MarqueeTool, TheViewportClientDrawsEachModeAndDirection)
{
	struct FCase
	{
		int32 Mode;
		FVector2D Press;
		FVector2D Cursor;
		bool bPartial;
	};
	const FCase Cases[] = {
		{0, {600, 600}, {400, 400}, true},
		{0, {400, 400}, {600, 600}, false},
		{1, {600, 600}, {400, 400}, true},
		{1, {400, 400}, {600, 600}, false},
		{2, {600, 600}, {400, 400}, true},
		{2, {400, 400}, {600, 600}, false},
		{0, {500, 400}, {500, 600}, false},
	};
	for (const FCase& Case : Cases)
	{
		const std::string Name = std::to_string(Case.Mode) + " from " + Case.Press.ToString() + " to " + Case.Cursor.ToString();
		UBFMarqueeSelectTool* Tool = Begin(Case.Press, Case.Mode);
		DragTo(Tool, Case.Cursor);
		const std::optional<FBFMarquee>& Shown = ViewportClient()->GetMarquee();
		ASSERT_TRUE(Shown.has_value()) << Name;
		EXPECT_EQ(Shown->Kind, Case.Mode) << Name;
		EXPECT_EQ(Shown->bPartial, Case.bPartial) << Name;
		ASSERT_TRUE(Shown->Rect.has_value()) << Name;
		EXPECT_EQ(*Shown->Rect, Tool->MarqueeRect) << Name;
		EXPECT_LE(Tool->MarqueeRect.Min.X, Tool->MarqueeRect.Max.X) << Name;
		EXPECT_LE(Tool->MarqueeRect.Min.Y, Tool->MarqueeRect.Max.Y) << Name;
		Tools()->EndActiveTool();
	}
}

TEST_F(MarqueeTool, ShiftAddsAtOnceToggleRemovesOnlyTheSelectedAndAnEmptyMarqueeEmpties)
{
	Select({SegmentKey(Middle, 0)});
	UBFMarqueeSelectTool* Tool = Begin({-100, -100});
	DragTo(Tool, {1100, 100});
	EXPECT_EQ(Selected(), std::set<UBFPolyLineData*>{Low}) << "exclusive replaces";
	Tool->SetSelectionMode(1);
	EXPECT_EQ(Selected(), std::set<UBFPolyLineData*>{Low}) << "the last trace again, additive";
	DragTo(Tool, {1100, 600});
	EXPECT_EQ(Selected(), (std::set<UBFPolyLineData*>{Low, Middle}));
	Tool->SetSelectionMode(0);
	DragTo(Tool, {1100, 100});
	EXPECT_EQ(Selected(), std::set<UBFPolyLineData*>{Low}) << "exclusive again";
	Tools()->EndActiveTool();

	// The middle line selected as a crossing marquee selects it.
	Tool = Begin({600, 600});
	DragTo(Tool, {400, 400});
	Tools()->EndActiveTool();
	ASSERT_EQ(Selected(), std::set<UBFPolyLineData*>{Middle});
	Tool = Begin({-100, -100}, 2);
	DragTo(Tool, {1100, 600});
	EXPECT_TRUE(Selected().empty()) << "the toggle takes the selected line out and selects nothing new";
	Tools()->EndActiveTool();

	Select({SegmentKey(Middle, 0)});
	Tool = Begin({2000, 2000});
	DragTo(Tool, {2100, 2100});
	EXPECT_TRUE(Selected().empty()) << "an exclusive marquee over nothing empties the selection";
	Tools()->EndActiveTool();
}

// The driver entries with their containers and states.
using FDriverEntries = std::set<std::tuple<UObject*, UObject*, UObject*, int32, int32, std::vector<UObject*>, EBFSelectionState>>;

FDriverEntries DriverEntries(const UBFSelectionData& Selection)
{
	FDriverEntries Entries;
	for (const auto& [Key, Entry] : Selection.GetDriverStates())
	{
		Entries.insert({Key.MainObject.Get(), Key.SubObject1.Get(), Key.SubObject2.Get(), Key.SubObjIndex1, Key.SubObjIndex2,
			std::vector<UObject*>(Key.ParentHierarchy.begin(), Key.ParentHierarchy.end()), Entry.State});
	}
	return Entries;
}

TEST_F(MarqueeTool, AnExclusiveMarqueeThatKeepsItsCoverageSelectsWhatTheFullComputationSelectsMoveByMove)
{
	AddLine({{0, 200}, {200, 300}, {400, 200}, {600, 300}, {800, 200}, {1000, 300}});
	AddLine({{1200, -50}, {1300, 550}});
	// A field above of 40 zigzag lines of 8 segments, enough for the level's cache to nest its cells,
	// so that the rectangle's edges pass through cells and across segments.
	for (int32 Row = 0; Row < 8; ++Row)
	{
		for (int32 Column = 0; Column < 5; ++Column)
		{
			const FVector2D Origin(-1200.0 + 1100.0 * Column + 40.0 * (Row % 3), 1000.0 + 170.0 * Row);
			std::vector<FVector2D> Points;
			for (int32 Node = 0; Node <= 8; ++Node)
			{
				Points.push_back(Origin + FVector2D(120.0 * Node, 80.0 * (Node % 2)));
			}
			AddLine(Points);
		}
	}
	struct FStep
	{
		FVector2D Cursor;
		// A selection made between the moves, by another hand.
		bool bSelectElsewhere = false;
	};
	// Growing, shrinking, the direction turning (touched to held and back), a line leaving and
	// coming back, nothing covered, and another change of the selection in between.
	const std::vector<std::pair<FVector2D, std::vector<FStep>>> Gestures = {
		{{-100, -100}, {{{1100, 100}}, {{1100, 600}}, {{500, 350}}, {{700, 600}}, {{-300, 700}}, {{-300, -300}}, {{1400, 700}, true},
						   {{1400, 700}}, {{300, 250}}, {{-500, -500}}, {{2600, 100}}}},
		{{1100, 700}, {{{500, 100}}, {{100, 400}}, {{900, 450}}, {{1250, 800}}, {{-200, -200}}, {{650, 250}, true}, {{400, 250}}}},
		// In the field: touched, growing step by step and shrinking; turned to held in the other
		// quadrant (the two rectangles share only the press); held, growing over the whole field;
		// back to touched; jumped to the far side of the press; zero width; a tiny rectangle.
		{{1500, 1600},
			{{{1400, 1500}}, {{1150, 1350}}, {{900, 1200}}, {{300, 1050}}, {{1000, 1400}}, {{2100, 1900}}, {{3000, 2300}}, {{4400, 2400}},
				{{800, 1250}}, {{800, 2300}}, {{2600, 1100}}, {{1500, 1100}}, {{1480, 1590}}, {{-1300, 900}}}},
		// From the field's corner: all of it held, then touched, then nothing.
		{{-1350, 950}, {{{4300, 2400}}, {{2000, 1800}}, {{-1400, 2400}}, {{-1380, 960}}, {{4300, 2400}}}},
	};
	for (const auto& [Press, Steps] : Gestures)
	{
		std::vector<FDriverEntries> Outcomes[2];
		for (const bool bKeep : {true, false})
		{
			// The hand-made key has other containers than the marquee's keys of the same segment.
			Select({SegmentKey(Middle, 0)});
			UBFMarqueeSelectTool* Tool = Begin(Press);
			Tool->bKeepCoverage = bKeep;
			for (const FStep& Step : Steps)
			{
				if (Step.bSelectElsewhere)
				{
					Selection()->SetObjectsSelected({SegmentKey(Far, 0), SegmentKey(Low, 0)});
				}
				DragTo(Tool, Step.Cursor);
				Outcomes[bKeep ? 0 : 1].push_back(DriverEntries(*Selection()));
			}
			Tools()->EndActiveTool();
		}
		for (size_t Index = 0; Index < Steps.size(); ++Index)
		{
			EXPECT_EQ(Outcomes[0][Index], Outcomes[1][Index]) << "pressed at " << Press.ToString() << ", move " << Index;
		}
		EXPECT_FALSE(Outcomes[1].back().empty() && Outcomes[1].front().empty()) << "the gesture selects something";
	}
}

TEST_F(MarqueeTool, WithABuildingInFocusTheMarqueeIsDrawnAndSelectsNothing)
{
	FocusPlacement();
	UBFMarqueeSelectTool* Tool = Begin({-100, -100});
	DragTo(Tool, {1100, 600});
	EXPECT_TRUE(ViewportClient()->GetMarquee().has_value());
	EXPECT_TRUE(Selected().empty());
}

class MarqueeZoom : public MarqueeTool
{
protected:
	MarqueeZoom()
		: MarqueeTool("-enablefeatures=MarqueeZoom")
	{
	}
};

TEST_F(MarqueeZoom, AZoomMarqueeZoomsAtItsEndAndClearsTheSelection)
{
	Select({SegmentKey(Middle, 0)});
	const FVector Before = Pawn()->GetActorLocation();
	const float Width = Pawn()->CameraComponent->OrthoWidth;
	UBFMarqueeSelectTool* Tool = Begin({-100, -100});
	Tool->bIsZoomMarquee = true;
	DragTo(Tool, {1100, 600});
	EXPECT_EQ(Selected(), std::set<UBFPolyLineData*>{Middle}) << "a zoom marquee selects nothing while dragged";
	Tools()->EndActiveTool();
	Frame(30);
	EXPECT_TRUE(Pawn()->GetActorLocation() != Before || Pawn()->CameraComponent->OrthoWidth != Width) << "zoomed to the rectangle";
	EXPECT_EQ(Selection()->GetSelectedKeyCount(), 0);
}

TEST_F(MarqueeTool, WithoutTheMarqueeZoomFlagTheZoomFlagDoesNothing)
{
	Select({SegmentKey(Middle, 0)});
	const FVector Before = Pawn()->GetActorLocation();
	const float Width = Pawn()->CameraComponent->OrthoWidth;
	UBFMarqueeSelectTool* Tool = Begin({-100, -100});
	Tool->bIsZoomMarquee = true;
	DragTo(Tool, {1100, 600});
	Tools()->EndActiveTool();
	Frame(30);
	EXPECT_EQ(Pawn()->GetActorLocation(), Before);
	EXPECT_EQ(Pawn()->CameraComponent->OrthoWidth, Width);
	EXPECT_EQ(Selected(), std::set<UBFPolyLineData*>{Middle});
}
}

namespace
{
TEST(MarqueeFrustumDrawing, TheCornersAreWhereThreePlanesMeetAndParallelPlanesMeetNowhere)
{
	// The cube |x|, |y|, |z| <= 1 (outward normals).
	const FConvexVolume Cube({FPlane(1, 0, 0, 1), FPlane(-1, 0, 0, 1), FPlane(0, 1, 0, 1), FPlane(0, -1, 0, 1), FPlane(0, 0, 1, 1),
		FPlane(0, 0, -1, 1)});
	const std::vector<FVector> Corners = BFMarqueeFrustumDrawing::FindCorners(Cube);
	ASSERT_EQ(Corners.size(), 8u) << "12 of the 20 triples hold two parallel planes";
	std::set<std::tuple<double, double, double>> Found;
	for (const FVector& Corner : Corners)
	{
		Found.insert({Corner.X, Corner.Y, Corner.Z});
	}
	EXPECT_EQ(Found.size(), 8u);
	EXPECT_TRUE(Found.contains({1.0, 1.0, 1.0}) && Found.contains({-1.0, -1.0, -1.0}) && Found.contains({1.0, -1.0, 1.0}));
}

TEST_F(MarqueeTool, TheDebugVariableDrawsTheSelectionVolumeOverTheRectangle)
{
	const FGuid Key = FBFRepresentationManager::MakeRepresentationKey(BFMarqueeFrustumDrawing::RepresentationName, {FGuid()});
	const std::shared_ptr<FBFRepresentationManager> Manager = BFInitializedSingleton<FBFRepresentationManager>::Pin();
	ASSERT_NE(Manager, nullptr);
	UBFMarqueeSelectTool* Tool = Begin({-100, -100});
	DragTo(Tool, {1100, 600});
	EXPECT_EQ(Manager->FindContent(Key), nullptr) << "off by default";

	const FScopedConsoleVariable Visualize("bf.Debug.MarqueeFrustumVolumeVisualization", "1");
	DragTo(Tool, {1100, 600});
	const FBFRepresentationContent* Content = Manager->FindContent(Key);
	ASSERT_NE(Content, nullptr);
	ASSERT_EQ(Content->Entries.size(), 1u);
	const auto& Lines = std::get<std::vector<FBFRepresentationLine>>(Content->GetElement(Content->Entries[0]));
	ASSERT_GE(Lines.size(), 6u) << "every corner joined to every other";
	// Seen straight down, the volume's corners lie over the rectangle (within a pixel).
	for (const FBFRepresentationLine& Line : Lines)
	{
		for (const FVector3f& End : {Line.Start, Line.End})
		{
			EXPECT_TRUE(End.X >= -105 && End.X <= 1105 && End.Y >= -105 && End.Y <= 605) << End.X << ", " << End.Y;
		}
	}
	Tools()->EndActiveTool();
}
}
