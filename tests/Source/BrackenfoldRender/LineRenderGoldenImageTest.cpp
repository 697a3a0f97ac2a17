// A known scene as a PNG frame, against its golden image: ground, two boxes, world and screen
// lines of several flags and thicknesses, one selected and one hovered box.
#include "tests/Source/BrackenfoldRender/LineRenderScene.h"

#include "Platform/Render/PngFrameWriter.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"

#include <cstdlib>
#include <filesystem>

namespace
{
	// Small rasterizing differences between devices are let through in two ways: a channel may be
	// off by 2, and half a percent of the pixels may be off by more.
	constexpr int32 ChannelTolerance = 2;
	constexpr double PixelFractionTolerance = 0.005;

	FBFBatchedScreenLine ScreenLine(float X0, float Y0, float X1, float Y1, uint32 Color)
	{
		FBFBatchedScreenLine Line;
		Line.Thickness = 2000;
		Line.Color = Color;
		Line.StartX = X0;
		Line.StartY = Y0;
		Line.EndX = X1;
		Line.EndY = Y1;
		return Line;
	}
} // namespace

TEST_F(LineRenderScene, KnownSceneMatchesItsGoldenImage)
{
	// This box is the hovered one, by its id 308; the fixture's own box is the selected one.
	RenderTestScene::AddBox(*World, FVector(50, -90, 0), FVector(100, -40, 60), FLinearColor(0.1f, 0.4f, 0.8f, 1.0f), 308);
	const uint8 OnTop = static_cast<uint8>(EBFPrimitiveRenderFlags::DrawOnTop);
	const uint8 DepthTested = static_cast<uint8>(EBFPrimitiveRenderFlags::DrawWithDepthTest);
	Batch->DrawLine(FVector(-110, -110, 50), FVector(110, 110, 50), FLinearColor(1.0f, 0.5f, 0.0f, 1.0f), DepthTested, 4.0f, -1);
	// Runs through the added box at height 50, below its top at 60, so over that box it shows only
	// because it ignores depth. The line before it is depth tested.
	Batch->DrawLine(FVector(-110, 110, 50), FVector(110, -110, 50), FLinearColor(0.0f, 0.8f, 0.2f, 1.0f), OnTop, 3.0f, -1);
	Batch->DrawLine(FVector(-100, 80, 1), FVector(100, 80, 1), FLinearColor(1.0f, 1.0f, 1.0f, 0.5f), OnTop, 1.5f, -1);
	FBFLineRenderFrameData Data = TakeBatch();
	Data.ScreenLines = {ScreenLine(10, 10, 246, 10, 0xFF00FFFFu), ScreenLine(10, 10, 10, 246, 0xFF00FFFFu)};
	Data.ScreenLines[1].OrderKey = 2;
	Data.ScreenLines[0].OrderKey = 1;
	Data.SelectedColor = FLinearColor(0.0f, 0.2f, 1.0f, 1.0f);
	Data.SelectedOutlineColor = FLinearColor(1.0f, 0.9f, 0.0f, 1.0f);
	Data.HoveredColor = FLinearColor(0.2f, 1.0f, 0.2f, 1.0f);
	Data.SelectedIds = {BoxId};
	Data.HoveredIds = {308};
	const FRenderedFrame Frame = Render(Data);

	const std::filesystem::path OutputDirectory = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "render";
	std::filesystem::create_directories(OutputDirectory);
	const std::string OutputPath = (OutputDirectory / "known-scene.png").string();
	// Written before the golden image is read, so a failed comparison, or a missing golden image,
	// still leaves this run's frame to look at.
	ASSERT_TRUE(PngFrameWriter::Write(OutputPath, Frame.Size, Frame.Pixels));

	FIntPoint GoldenSize;
	const std::string GoldenPath = std::string(BF_RENDER_GOLDEN_DIR) + "/known-scene.png";
	const std::optional<std::vector<FColor>> Golden = PngFrameWriter::Read(GoldenPath, GoldenSize);
	ASSERT_TRUE(Golden.has_value()) << "no golden image at " << GoldenPath << "; this run's frame is " << OutputPath;
	// The loop uses one index for both images, so a different size has to stop the test here.
	ASSERT_EQ(GoldenSize, Frame.Size);
	int32 Differing = 0;
	for (size_t Index = 0; Index < Golden->size(); ++Index)
	{
		const FColor& A = (*Golden)[Index];
		const FColor& B = Frame.Pixels[Index];
		// The worst channel decides for the pixel, alpha included. The subtraction is done in int,
		// so a negative difference is kept until std::abs.
		const int32 Largest = std::max({std::abs(A.R - B.R), std::abs(A.G - B.G), std::abs(A.B - B.B), std::abs(A.A - B.A)});
		// Adds one for a pixel over the limit: a largest difference of 2 passes, 3 counts.
		Differing += Largest > ChannelTolerance;
	}
	// The cast rounds the allowance down; a frame of 256 by 256 could have 327 differing pixels.
	EXPECT_LE(Differing, static_cast<int32>(PixelFractionTolerance * Golden->size())) << "see " << OutputPath;
}
