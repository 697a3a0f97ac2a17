// Lines, highlights and the selection read-back on the llvmpipe device, pixel by pixel.
#include "tests/Source/BrackenfoldRender/LineRenderScene.h"

#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"

namespace
{
	constexpr uint8 OnTop = static_cast<uint8>(EBFPrimitiveRenderFlags::DrawOnTop);
	constexpr uint8 DepthTested = static_cast<uint8>(EBFPrimitiveRenderFlags::DrawWithDepthTest);
	const FLinearColor Orange(1.0f, 0.5f, 0.0f, 1.0f);
	const FLinearColor Blue(0.0f, 0.0f, 1.0f, 1.0f);
	const FLinearColor Red(1.0f, 0.0f, 0.0f, 1.0f);
	// Orange as it reads back from the frame: linear 0.5 encodes to 188 in sRGB, while 0 and 1 map
	// to 0 and 255.
	const FColor OrangeSrgb(255, 188, 0, 255);
} // namespace

TEST_F(LineRenderScene, AnOpaqueLineDrawsItsSrgbColour)
{
	// One world unit covers one pixel and the world origin falls on pixel 128, so y 60 is row 188
	// and the line runs from column 28 to 228. Row 200 below is 12 pixels off the centre line,
	// past the half thickness of 3.
	Batch->DrawLine(FVector(-100, 60, 10), FVector(100, 60, 10), Orange, OnTop, 6.0f, UBFLineBatchComponent::NoPriority);
	const FRenderedFrame Frame = Render(TakeBatch());
	EXPECT_EQ(At(Frame, 60, 188), OrangeSrgb);
	EXPECT_EQ(At(Frame, 200, 188), OrangeSrgb);
	EXPECT_NE(At(Frame, 60, 200), OrangeSrgb);
}

TEST_F(LineRenderScene, TheLargerOrderKeyWins)
{
	// Red is queued first in both rounds and only the priorities swap, so the second round shows
	// that a later line does not win by being later. The lines cross at world (60, 60), which is
	// pixel (188, 188).
	for (const auto& [RedPriority, BluePriority, Expected] : {std::tuple{10, 20, FColor(0, 0, 255, 255)}, std::tuple{20, 10, FColor(255, 0, 0, 255)}})
	{
		Batch->DrawLine(FVector(-100, 60, 10), FVector(100, 60, 10), Red, OnTop, 6.0f, RedPriority);
		Batch->DrawLine(FVector(60, -100, 10), FVector(60, 100, 10), Blue, OnTop, 6.0f, BluePriority);
		const FRenderedFrame Frame = Render(TakeBatch());
		EXPECT_EQ(At(Frame, 188, 188), Expected) << "red " << RedPriority << ", blue " << BluePriority;
	}
}

TEST_F(LineRenderScene, ADepthTestedLineHidesBehindTheBoxAnOnTopLineDoesNot)
{
	// The box's own colour from a frame without lines. The line runs at height 50 through a box
	// 100 high, so a depth-tested line must leave exactly this colour at the centre, while at
	// column 40 there is only ground below it and both modes show.
	const FColor Box = At(Render({}), 128, 128);
	for (const auto& [Flags, ExpectedOverBox] : {std::pair{DepthTested, Box}, std::pair{OnTop, OrangeSrgb}})
	{
		Batch->DrawLine(FVector(-100, 0, 50), FVector(100, 0, 50), Orange, Flags, 6.0f, UBFLineBatchComponent::NoPriority);
		const FRenderedFrame Frame = Render(TakeBatch());
		EXPECT_EQ(At(Frame, 128, 128), ExpectedOverBox) << "flags " << int(Flags);
		EXPECT_EQ(At(Frame, 40, 128), OrangeSrgb) << "over the ground, flags " << int(Flags);
	}
}

TEST_F(LineRenderScene, ALineOnAFaceHighUpSurvivesTheHalfPrecisionHeight)
{
	// 3501 rounds to 3500 in half precision: the line arrives a unit below the face it lies on.
	RenderTestScene::AddBox(*World, FVector(-20, -20, 0), FVector(20, 20, 3501), FLinearColor(0.1f, 0.8f, 0.1f, 1.0f), 400);
	Batch->DrawLine(FVector(-100, 0, 3501), FVector(100, 0, 3501), Orange, DepthTested, 6.0f, UBFLineBatchComponent::NoPriority);
	const FRenderedFrame Frame = Render(TakeBatch(), RenderTestScene::MakeTopDownView(Size, {}, 5000.0, 10000.0));
	EXPECT_EQ(At(Frame, 128, 128), OrangeSrgb);
}

TEST_F(LineRenderScene, SelectedIsTintedAndOutlinedHoveredOnlyTinted)
{
	// A neighbour whose id differs by one, at pixels 188 to 227, so that a match on a wrongly
	// decoded id would show up in the pixel count below.
	RenderTestScene::AddBox(*World, FVector(60, 60, 0), FVector(100, 100, 50), FLinearColor(0.1f, 0.1f, 0.8f, 1.0f), 308);
	const FRenderedFrame Plain = Render({});
	FBFLineRenderFrameData Selected;
	Selected.SelectedColor = FLinearColor(0.0f, 0.0f, 1.0f, 1.0f);
	Selected.SelectedOutlineColor = FLinearColor(1.0f, 1.0f, 0.0f, 1.0f);
	Selected.HoveredColor = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);
	Selected.SelectedIds = {BoxId};
	const FRenderedFrame WithSelection = Render(Selected);
	// The copy keeps all three colours and only moves the id from one list to the other, so a
	// missing outline comes from the list and not from an unset colour.
	FBFLineRenderFrameData Hovered = Selected;
	Hovered.SelectedIds.clear();
	Hovered.HoveredIds = {BoxId};
	const FRenderedFrame WithHover = Render(Hovered);

	const FColor Outline(255, 255, 0, 255);
	// Columns 108 and 147 are the box's first and last, so the outline is drawn inside the
	// object's own pixels.
	EXPECT_EQ(At(WithSelection, 108, 128), Outline) << "the box's left edge";
	EXPECT_EQ(At(WithSelection, 147, 128), Outline) << "the box's right edge";
	EXPECT_NE(At(WithSelection, 128, 128), At(Plain, 128, 128)) << "tinted";
	EXPECT_NE(At(WithSelection, 128, 128), Outline);
	EXPECT_GT(At(WithSelection, 128, 128).B, At(Plain, 128, 128).B);
	EXPECT_NE(At(WithHover, 108, 128), Outline) << "no outline when only hovered";
	EXPECT_EQ(At(WithHover, 108, 128), At(WithHover, 128, 128));
	EXPECT_GT(At(WithHover, 128, 128).G, At(Plain, 128, 128).G);
	for (const FRenderedFrame* Frame : {&WithSelection, &WithHover})
	{
		int32 Changed = 0;
		for (int32 Y = 0; Y < Size.Y; ++Y)
		{
			for (int32 X = 0; X < Size.X; ++X)
			{
				const bool bInBox = X >= 108 && X < 148 && Y >= 108 && Y < 148;
				// Counting gives one failure with a total instead of one for each of up to 63936
				// pixels outside the box.
				Changed += !bInBox && At(*Frame, X, Y) != At(Plain, X, Y);
			}
		}
		EXPECT_EQ(Changed, 0) << "pixels of id 0 and of id 308 stay bit for bit";
	}
}

TEST_F(LineRenderScene, TheQueryAnswersWithThePreviousPositionsId)
{
	// Each query hands in a position for the next frame and returns the id found for the position
	// before it. Here 0.5 is pixel 128 on the box and 0.1 is pixel 25 on the ground, so the
	// answers trail the positions by one render.
	EXPECT_EQ(Extension->QuerySelectionId(FVector2D(0.5, 0.5)), -1) << "nothing read back yet";
	Render({});
	EXPECT_EQ(Extension->QuerySelectionId(FVector2D(0.1, 0.1)), BoxId) << "the box under the first position";
	Render({});
	EXPECT_EQ(Extension->QuerySelectionId(FVector2D(0.5, 0.5)), 0) << "the ground under the second position";
	Render({});
	EXPECT_EQ(Extension->GetSelectionId(), BoxId);
}

TEST_F(LineRenderScene, TheReadBackTexelLiesInsideTheViewRectangle)
{
	// A 128 x 128 view at (64, 64) of the 256 x 256 textures: the box fills its middle.
	const FSceneViewProjectionData View = RenderTestScene::MakeTopDownView(Size, FIntRect(64, 64, 192, 192));
	// 0.4 of the view is pixel 115, on the box; 0.4 of the whole texture would be 102, off it.
	Extension->QuerySelectionId(FVector2D(0.4, 0.4));
	Render({}, View);
	EXPECT_EQ(Extension->GetSelectionId(), BoxId);
	// 0.1 of the view is 64 + 12.8, pixel 76: inside the view but left of the box, so the ground's
	// id comes back.
	Extension->QuerySelectionId(FVector2D(0.1, 0.1));
	Render({}, View);
	EXPECT_EQ(Extension->GetSelectionId(), 0);
}
