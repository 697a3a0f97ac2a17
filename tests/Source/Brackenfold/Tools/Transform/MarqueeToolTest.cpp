// The marquee select tool over a plan view: the viewport client is told how to draw the rectangle
// from the press to the cursor by mode and direction; with a building in focus it selects nothing;
// a zoom marquee zooms at its end, and only with the MarqueeZoom flag.
#include "Source/Brackenfold/Tools/BFMarqueeSelectTool.h"
#include "tests/Source/Brackenfold/Tools/PlanViewScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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
		Far = AddLine({{3000, 0}, {3500, 0}});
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
	std::vector<UBFPolyLineData*> Selected() const
	{
		std::vector<UBFPolyLineData*> Lines;
		for (const FBFSelectionKey& Key : Selection()->GetSelectedKeys())
		{
			auto* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get());
			if (Polyline != nullptr && std::find(Lines.begin(), Lines.end(), Polyline) == Lines.end())
			{
				Lines.push_back(Polyline);
			}
		}
		return Lines;
	}

	UBFPolyLineData* Low = nullptr;
	UBFPolyLineData* Middle = nullptr;
	UBFPolyLineData* Far = nullptr;
};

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
	EXPECT_EQ(Selected(), std::vector<UBFPolyLineData*>{Middle}) << "a zoom marquee selects nothing while dragged";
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
	EXPECT_EQ(Selected(), std::vector<UBFPolyLineData*>{Middle});
}
}
