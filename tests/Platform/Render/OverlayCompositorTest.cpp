/*
 * Builds a boxed label with the immediate UI, composites it into a plain pixel buffer and checks
 * single pixels for outline, fill, text and untouched background. The helper records one root and
 * hands it over by value, so compositing needs no live UI state.
 */
#include "Platform/Framework/ImmediateUI/SlateIM.h"
#include "Platform/Render/OverlayCompositor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
const FLinearColor Outline(0.411458f, 0.411458f, 0.411458f, 1.0f);
const FLinearColor Ink(0.057292f, 0.057292f, 0.057292f, 1.0f);

// A boxed label centred at the point, as the representation labels describe it.
FSlateIMRoot BoxedLabel(const char* Text, const FVector2D& Centre)
{
	// The UI state is global, so it is cleared before and after to keep one label from leaking
	// into the next.
	SlateIM::ResetForTests();
	EXPECT_TRUE(SlateIM::BeginViewportRoot("Test"));
	SlateIM::BeginCanvas();
	SlateIM::NextCanvasSlot(Centre, /*bAutoSize=*/true, ESlateIMAlignment::Center, ESlateIMAlignment::Center);
	SlateIM::BeginBorder(Outline, FSlateIMMargin::Uniform(0.75f));
	SlateIM::Padding(FSlateIMMargin::Uniform(1.5f));
	SlateIM::MinWidth(48.0f);
	SlateIM::BeginBorder(FLinearColor::White, FSlateIMMargin());
	SlateIM::HAlign(ESlateIMAlignment::Center);
	SlateIM::VAlign(ESlateIMAlignment::Center);
	SlateIM::Text(Text, FSlateIMTextStyle{FSlateIMFont{"/Game/Missing", 6}, Ink});
	SlateIM::EndBorder();
	SlateIM::EndBorder();
	SlateIM::EndCanvas();
	SlateIM::EndRoot();
	// The root is copied before the reset below, which would otherwise clear what a pointer refers
	// to.
	const FSlateIMRoot Root = *SlateIM::FindRoot("Test");
	SlateIM::ResetForTests();
	return Root;
}
}

TEST(OverlayCompositor, ABoxedLabelIsAnOutlinedWhiteBoxWithDarkTextCentredOnItsPoint)
{
	const FVector2D Text = OverlayCompositor::MeasureText("Depth 1', Width 2'", 6);
	ASSERT_GT(Text.X, 40.0) << "the fallback font sets the text";
	EXPECT_GT(Text.Y, 6.0);
	EXPECT_LT(Text.Y, 14.0);

	const FIntPoint Size(160, 40);
	std::vector<FColor> Pixels(static_cast<std::size_t>(Size.X * Size.Y), FColor(0, 0, 0, 255));
	OverlayCompositor::Composite({BoxedLabel("Depth 1', Width 2'", FVector2D(80.0, 20.0))}, Size, Pixels);
	const auto At = [&](int32 X, int32 Y) { return Pixels[static_cast<std::size_t>(Y * Size.X + X)]; };

	// The box spans the text plus 2.25 on each side, centred on (80, 20).
	const int32 Left = static_cast<int32>(std::ceil(80.0 - (Text.X + 4.5) / 2.0 - 0.5));
	// Left is the first column whose centre lies inside the box. For a text 55.5 wide the box is
	// 60 wide and starts at 50, and ceil(80 - 30 - 0.5) gives 50.
	EXPECT_EQ(At(Left - 1, 20), FColor(0, 0, 0, 255)) << "outside the box";
	EXPECT_EQ(At(Left, 20), Outline.ToFColorSRGB()) << "the outline";
	EXPECT_EQ(At(Left + 2, 20), FColor(255, 255, 255, 255)) << "the fill inside the outline and padding";
	int32 Dark = 0;
	for (int32 X = Left + 3; X < 160 - Left - 3; ++X)
	{
		for (int32 Y = 14; Y < 27; ++Y)
		{
			Dark += At(X, Y).R < 100 ? 1 : 0;
		}
	}
	EXPECT_GT(Dark, 20) << "the text's ink";
	// The text is under 14 high, so with 4.5 added the box reaches less than 9.25 above row 20 and
	// stays clear of row 2.
	EXPECT_EQ(At(80, 2), FColor(0, 0, 0, 255)) << "nothing above the box";
}

TEST(OverlayCompositor, AShortLabelKeepsTheMinimumWidthAndPixelsOfAnotherSizeAreLeftAlone)
{
	const FIntPoint Size(100, 30);
	std::vector<FColor> Pixels(static_cast<std::size_t>(Size.X * Size.Y), FColor(0, 0, 0, 255));
	OverlayCompositor::Composite({BoxedLabel("1", FVector2D(50.0, 15.0))}, Size, Pixels);
	// 48 + 3 + 1.5 wide: from 23.75 to 76.25.
	EXPECT_EQ(Pixels[15 * 100 + 24], Outline.ToFColorSRGB());
	EXPECT_EQ(Pixels[15 * 100 + 26], FColor(255, 255, 255, 255));
	// Column 23 has its centre at 23.5, just left of the edge at 23.75. Column 26, at 26.5, is
	// already past the 2.25 of outline and padding.
	EXPECT_EQ(Pixels[15 * 100 + 23], FColor(0, 0, 0, 255));

	// A 100 by 30 target needs 3000 pixels, so a buffer of 3 must be refused rather than written
	// past its end.
	std::vector<FColor> Wrong(3, FColor());
	OverlayCompositor::Composite({BoxedLabel("1", FVector2D(1.0, 1.0))}, Size, Wrong);
	EXPECT_EQ(Wrong, std::vector<FColor>(3, FColor())) << "pixels of another size are left alone";
}
