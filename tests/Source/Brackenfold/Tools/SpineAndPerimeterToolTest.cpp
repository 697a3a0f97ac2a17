// The spine tool's outline by side mode, its corner test, and the perimeter tool's closing widget.
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Tools/BFDrawable.h"
#include "Source/Brackenfold/Tools/BFPerimeterDrawingTool.h"
#include "Source/Brackenfold/Tools/BFSpineDrawingTool.h"
#include "ToolSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// Drives the spine and perimeter tools as a user would, through mouse moves and clicks, and reads
// the resulting outline, nodes and length widgets straight from the tool. A test starts a tool,
// hooks its request for a new drawable, places points with ClickAt, and uses Move to leave the
// last point hanging on the cursor. What is checked therefore often includes that unplaced point.
class SpineAndPerimeterTools : public FToolSceneFixture
{
protected:
	template <typename ToolType>
	void Move(ToolType* Tool, const FVector2D& Point)
	{
		// A new world's first half second counts as a camera zoom, in which traces are not followed.
		Tools()->LastZoomTime = -1.0e9;
		// The snap state is left at its default, so the point reaches the tool as given and
		// expected coordinates can be exact.
		FBFCursorContext Context;
		Context.Point = FBFPlanePoint(Point, FPlane(0.0, 0.0, 1.0, 0.0));
		Tool->HandleMouseMoveTrace(Context, FBFAppSnapState());
	}
	template <typename ToolType>
	void ClickAt(ToolType* Tool, const FVector2D& Point)
	{
		// HandleClick takes no position, so the point has to arrive through a move first.
		Move(Tool, Point);
		Tool->HandleClick();
	}
	UBFSpineDrawingTool* StartSpine(float HalfWidth)
	{
		UBFSpineDrawingTool* Tool = Start<UBFSpineDrawingTool>();
		Tool->HalfWidth = HalfWidth;
		// The test answers the request for a drawable itself; without a handler here nothing in
		// the test would call BeginDrawing.
		Tool->RequestNewDrawable.AddLambda([Tool](FBFCursorContext) { Tool->BeginDrawing(nullptr, Tool->MakeDrawable()); });
		return Tool;
	}
	static void ExpectPoints(const std::vector<FVector2D>& Actual, const std::vector<FVector2D>& Expected, const std::string& Name)
	{
		// A fatal assertion in a helper leaves only the helper. It keeps the loop from reading
		// past the shorter list, while the calling test goes on.
		ASSERT_EQ(Actual.size(), Expected.size()) << Name;
		for (size_t Index = 0; Index < Actual.size(); ++Index)
		{
			EXPECT_NEAR(Actual[Index].X, Expected[Index].X, 1e-3) << Name << " point " << Index;
			EXPECT_NEAR(Actual[Index].Y, Expected[Index].Y, 1e-3) << Name << " point " << Index;
		}
	}
};
}

TEST_F(SpineAndPerimeterTools, TheOutlineOfOneSegmentFollowsItsSideMode)
{
	UBFSpineDrawingTool* Tool = StartSpine(100.0f);
	ClickAt(Tool, {0, 0});
	Move(Tool, {1000, 0});
	// Each outline runs forward along the +y side and returns along the -y side, always 200 wide,
	// twice the half width. The spine lies in the middle, then on the upper edge, then on the
	// lower edge. The fourth row equals the first because three cycles lead back to the start.
	const std::vector<std::vector<FVector2D>> ByMode = {
		{{0, 100}, {1000, 100}, {1000, -100}, {0, -100}},
		{{0, 0}, {1000, 0}, {1000, -200}, {0, -200}},
		{{0, 200}, {1000, 200}, {1000, 0}, {0, 0}},
		{{0, 100}, {1000, 100}, {1000, -100}, {0, -100}},
	};
	for (size_t Mode = 0; Mode < ByMode.size(); ++Mode)
	{
		ExpectPoints(Tool->GetOutline(), ByMode[Mode], "after " + std::to_string(Mode) + " cycles");
		Tool->CycleSideMode();
	}
	// The preview line is the outline, closed.
	Tool->UpdatePreviewOverlay();
	// Four corners plus the first one repeated.
	EXPECT_EQ(Tool->Drawable->GetPreviewPoints().size(), 5u);
}

TEST_F(SpineAndPerimeterTools, AStraightSpineTakesItsInnerCornerFromTheMiter)
{
	UBFSpineDrawingTool* Tool = StartSpine(100.0f);
	ClickAt(Tool, {0, 0});
	ClickAt(Tool, {1000, 0});
	Move(Tool, {2000, 0});
	ExpectPoints(Tool->GetOutline(), {{0, 100}, {1000, 100}, {2000, 100}, {2000, -100}, {1000, -100}, {0, -100}}, "straight");

	// A right turn to the left: the inner corner where the offset lines meet.
	Move(Tool, {1000, 1000});
	// The second move replaces the hanging point, so there are still three spine nodes and two
	// outline points for each. The offset lines y = 100 and x = 900 meet at (900, 100) inside the
	// turn, and y = -100 and x = 1100 at (1100, -100) outside it.
	ExpectPoints(Tool->GetOutline(), {{0, 100}, {900, 100}, {900, 1000}, {1100, 1000}, {1100, -100}, {0, -100}}, "turn");
}

TEST_F(SpineAndPerimeterTools, ACornerMustLeaveRoomForTheOutlineAndStraightOnIsAccepted)
{
	UBFSpineDrawingTool* Tool = StartSpine(914.4f);
	ClickAt(Tool, {0, 0});
	ClickAt(Tool, {3000, 0});
	// At a right angle the inner corner lies one half width, 914.4, along the new segment. An end
	// at 914.3 would fall short of it and fold the outline back, while 914.4 just reaches it.
	// Straight on has no inner corner, so 500 is enough there although it is less than the half
	// width.
	const struct
	{
		const char* Name;
		FVector2D Point;
		bool bAccepted;
	} Cases[] = {
		{"a right angle 914.3 long", {3000, 914.3}, false},
		{"a right angle 914.4 long", {3000, 914.4}, true},
		{"straight on", {3500, 0}, true},
		{"straight back", {2000, 0}, false},
		{"on the corner", {3000, 0}, false},
	};
	for (const auto& Case : Cases)
	{
		const bool bAccepted = Tool->CanPlacePoint(Case.Point);
		EXPECT_EQ(bAccepted, Case.bAccepted) << Case.Name;
	}
	// A refused point hides the preview, an accepted one brings it back.
	Move(Tool, {3000, 500});
	EXPECT_TRUE(Tool->bPreviewSuppressed);
	// The refused point is not kept as a node: only the two clicked ones remain, and no length
	// widget hangs on it.
	EXPECT_EQ(Tool->SpineNodes.size(), 2u);
	EXPECT_EQ(Tool->PrevLengthMeasureData, nullptr);
	Move(Tool, {3000, 1000});
	EXPECT_FALSE(Tool->bPreviewSuppressed);
	EXPECT_EQ(Tool->SpineNodes.size(), 3u);
	for (const FVector2D& Point : Tool->GetOutline())
	{
		EXPECT_TRUE(std::isfinite(Point.X) && std::isfinite(Point.Y));
	}
}

TEST_F(SpineAndPerimeterTools, ThePerimetersClosingWidgetMeasuresToTheFirstNodeAndTakesNoTypedValue)
{
	UBFPerimeterDrawingTool* Tool = Start<UBFPerimeterDrawingTool>();
	UBFPolyLineData* Drawn = nullptr;
	Tool->RequestNewDrawable.AddLambda([&](FBFCursorContext) {
		Drawn = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFGuidePolylineRole::StaticClass(), false, {});
		KeyPlan->KeyplanItems.Add(Drawn);
		Tool->BeginDrawing(nullptr, Drawn->CreateDrawable());
	});
	ClickAt(Tool, {0, 0});
	Move(Tool, {1000, 0});
	// With two nodes the closing side would only run back over the single drawn one.
	EXPECT_EQ(Tool->NextLengthMeasureData, nullptr) << "two nodes";
	Tool->HandleClick();
	Move(Tool, {1000, 600});
	ASSERT_NE(Tool->NextLengthMeasureData, nullptr);
	EXPECT_EQ(Tool->NextLengthMeasureData->GetNodes()[0]->GetNodeCoords(), FVector2D(1000, 600));
	EXPECT_EQ(Tool->NextLengthMeasureData->GetNodes()[1]->GetNodeCoords(), FVector2D(0, 0));

	auto* Role = Cast<UBFLengthMeasurePolylineRole>(Tool->NextLengthMeasureData->GetRoleComponent());
	// Setting the field and announcing the change imitates a typed value. Were it taken as a
	// constraint, the next move could not bring the last node to the cursor at (1000, 700).
	Role->Distance = 5.0f;
	Role->OnBrackenfoldPropertyChanged(Role->GetClass()->FindPropertyByName("Distance"));
	EXPECT_FALSE(Tool->bLengthConstraintActive);
	Move(Tool, {1000, 700});
	EXPECT_EQ(Drawn->GetNodes().back()->GetNodeCoords(), FVector2D(1000, 700));
}
