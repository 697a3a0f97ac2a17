// Hatched and outlined products in a rendered frame: a style strategy gives one product a bold
// dot hatching and another an outline, the representation manager actor puts them in their
// groups, and a top view (written to test-output/viz/rep-hatching-outline.png) shows the dots over
// the hatched product's colour and an orange band around the outlined one, while a plain product
// in the same colour shows neither.
#include "Platform/Render/PngFrameWriter.h"
#include "Platform/Render/SceneRenderer.h"
#include "tests/Source/Brackenfold/Scene/Representation/RepresentationSceneFixture.h"
#include "tests/Support/RenderTestScene.h"

#include <bit>
#include <filesystem>

namespace
{
	const FColor ProductBlue(40, 120, 220, 255);
	constexpr uint32 HatchedWord = 1;
	constexpr uint32 OutlinedWord = 2;
	constexpr uint32 PlainWord = 3;

	// Every keyed product in one colour; the first hatched with bold dots, the second outlined.
	class FHatchAndOutlineStrategy : public FBFRepresentationStyleStrategy
	{
	public:
		std::optional<FBFRepresentationMeshEffect> GetMeshEffect(
			double, const FBFRepresentationStyle& Style, const FBFVisibleLayers&) const override
		{
			const bool bHatched = Style.ProductInstanceKey == RepresentationScene::ProductKey(HatchedWord);
			return FBFRepresentationMeshEffect{ProductBlue, bHatched ? EBFHatchingPattern::DiagonalDotsBold : EBFHatchingPattern::None};
		}
		std::optional<float> GetOpacity(double, const FBFRepresentationStyle&, const FBFVisibleLayers&) const override
		{
			return std::nullopt;
		}
		std::optional<bool> GetDrawOnTop(double, const FBFRepresentationStyle&, const FBFVisibleLayers&) const override { return false; }
		std::optional<bool> GetOutlined(double, const FBFRepresentationStyle& Style, const FBFVisibleLayers&) const override
		{
			return Style.ProductInstanceKey == RepresentationScene::ProductKey(OutlinedWord);
		}
	};

	class HatchingAndOutlineFrame : public RepresentationScene
	{
	protected:
		HatchingAndOutlineFrame()
		{
			Manager().InstallStyle(std::make_shared<FTestStyleFilter>(), std::make_shared<FHatchAndOutlineStrategy>());
			Commit("Products", [](FBFRepresentationUpdate& Update) {
				for (const auto& [Word, X] : {std::pair{HatchedWord, -80.0}, std::pair{OutlinedWord, 0.0}, std::pair{PlainWord, 80.0}})
				{
					AddMesh(Update, FTransform(FVector(X, 0, 0)), BeamAsset(), ProductKey(Word), KeyedStyle(ProductKey(Word)));
				}
			});
		}
	};

	bool IsOutlineColour(const FColor& Pixel) { return Pixel.R > 240 && Pixel.G > 150 && Pixel.G < 210 && Pixel.B < 30; }
} // namespace

TEST_F(HatchingAndOutlineFrame, TheHatchedProductShowsDotsAndTheOutlinedOneABandAroundIt)
{
	BF_REQUIRE_RENDER_THREAD();
	Frame();
	FBFInstancedRenderStreamableAssetType OutlinedKey = MeshKey(BeamAsset());
	OutlinedKey.bOutlined = 1;
	UBFStreamedInstancedStaticMeshComponent* Plain = ComponentOf(MeshKey(BeamAsset()));
	UBFStreamedInstancedStaticMeshComponent* Outlined = ComponentOf(OutlinedKey);
	ASSERT_NE(Plain, nullptr);
	ASSERT_NE(Outlined, nullptr) << "the outlined product has a group of its own";
	ASSERT_EQ(Plain->GetInstanceCount(), 2) << "the hatched and the plain product";
	ASSERT_EQ(Outlined->GetInstanceCount(), 1);
	for (UBFStreamedInstancedStaticMeshComponent* Component : {Plain, Outlined})
	{
		Component->OnStreamedMeshLoaded(RenderTestScene::MakeBoxMesh(FVector(-20, -20, 0), FVector(20, 20, 40)), BeamAsset());
	}

	FSceneRenderer Renderer(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
	Renderer.RenderView(*Loop.GetWorld(), nullptr, RenderTestScene::MakeTopDownView({256, 256}), {256, 256});
	Renderer.Flush();
	const FRenderedFrame Image = Renderer.GetLastFrame();
	ASSERT_EQ(Image.Size, FIntPoint(256, 256));
	const std::filesystem::path Output = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "viz";
	std::filesystem::create_directories(Output);
	EXPECT_TRUE(PngFrameWriter::Write((Output / "rep-hatching-outline.png").string(), Image.Size, Image.Pixels));

	// World (x, y) falls on pixel (x + 128, y + 128); each box covers 40 by 40 pixels.
	const auto Pixel = [&Image](int32 X, int32 Y) { return Image.Pixels[static_cast<std::size_t>((Y + 128) * 256 + X + 128)]; };
	const FColor Empty = Image.Pixels[10 * 256 + 10];
	const FColor Fill = Pixel(80, 0);
	ASSERT_GT(Fill.B, 150) << "the plain product in the style colour";
	// Inside each box: how many pixels are the lit fill and how many clearly darker marks.
	const auto CountInside = [&](int32 CentreX, int32& OutFill, int32& OutMarks) {
		OutFill = OutMarks = 0;
		for (int32 Y = -15; Y <= 15; ++Y)
		{
			for (int32 X = CentreX - 15; X <= CentreX + 15; ++X)
			{
				const FColor Here = Pixel(X, Y);
				OutFill += Here == Fill ? 1 : 0;
				OutMarks += Here.B < Fill.B * 3 / 4 ? 1 : 0;
			}
		}
	};
	int32 HatchedFill = 0, HatchedMarks = 0, PlainFill = 0, PlainMarks = 0;
	CountInside(-80, HatchedFill, HatchedMarks);
	CountInside(80, PlainFill, PlainMarks);
	EXPECT_EQ(PlainMarks, 0);
	EXPECT_EQ(PlainFill, 31 * 31);
	EXPECT_GT(HatchedMarks, 31 * 31 / 8) << "bold dots over the hatched product";
	EXPECT_GT(HatchedFill, 31 * 31 / 2) << "the fill between the dots";

	// Just outside each box's four sides.
	for (const auto& [CentreX, bOutlined] : {std::pair{0, true}, std::pair{-80, false}, std::pair{80, false}})
	{
		for (const FIntPoint& Side :
			{FIntPoint(CentreX - 21, 0), FIntPoint(CentreX + 21, 0), FIntPoint(CentreX, -21), FIntPoint(CentreX, 21)})
		{
			const FColor Here = Pixel(Side.X, Side.Y);
			if (bOutlined)
			{
				EXPECT_TRUE(IsOutlineColour(Here)) << "the band at (" << Side.X << ", " << Side.Y << ")";
			}
			else
			{
				EXPECT_EQ(Here, Empty) << "nothing beside the unoutlined box at (" << Side.X << ", " << Side.Y << ")";
			}
		}
	}
	EXPECT_EQ(Pixel(0, 0).B, Fill.B) << "the outlined product keeps its fill";
	EXPECT_EQ(Pixel(0, 30), Empty) << "the band is narrow";
}
