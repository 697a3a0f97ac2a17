// The representation manager actor in the running engine loop with a test producer and a test
// style pair: streamed instances, a procedural quad, lines, points and labels become components,
// drawing lists and overlay texts; a top view of the scene shows the keyed product in its style
// colour with its selection id and the boxed label over it (written to
// test-output/scene/representation.png).
#include "RepresentationSceneFixture.h"

#include "Platform/Framework/Engine/CoreGlobals.h"
#include "Platform/Framework/Engine/SceneViewExtension.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Framework/ImmediateUI/SlateIM.h"
#include "Platform/Render/PngFrameWriter.h"
#include "Platform/Render/RenderGraph.h"
#include "Platform/Render/SceneRenderer.h"
#include "Platform/Render/SceneTextures.h"
#include "Platform/Render/TextureReadback.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "tests/Support/RenderTestScene.h"

#include <atomic>
#include <bit>
#include <filesystem>

namespace
{
// Reads one texel of the selection GBuffer after the base pass.
class FSelectionProbe : public FSceneViewExtensionBase
{
public:
	FSelectionProbe(const FAutoRegister& Register, FIntPoint InProbe) : FSceneViewExtensionBase(Register), Probe(InProbe) {}

	void PostRenderBasePassDeferred_RenderThread(
		FRDGBuilder& GraphBuilder, FSceneView&, const FRenderTargetBindingSlots&, const FSceneTextureUniformParameters* SceneTextures) override
	{
		FRDGTextureRef Selection = SceneTextures->GBufferSelectionTexture;
		GraphBuilder.AddReadbackPass("ProbeProductId", [this, Selection] {
			const std::vector<FColor> Texel = TextureReadback::ReadColors(Selection->GetTexture(), FIntRect(Probe, Probe + FIntPoint(1, 1)));
			Id = Texel.empty() ? 0 : static_cast<uint16>(Texel[0].G | (Texel[0].B << 8));
		});
	}

	FIntPoint Probe;
	std::atomic<uint16> Id{0};
};

const FColor StyleColor(220, 40, 20, 255);
}

class RepresentationEndToEnd : public RepresentationScene
{
public:
	RepresentationEndToEnd()
	{
		auto Strategy = std::make_shared<FTestStyleStrategy>();
		Strategy->Effect = FBFRepresentationMeshEffect{StyleColor, EBFHatchingPattern::None};
		Manager().InstallStyle(std::make_shared<FTestStyleFilter>(), Strategy);
		Style = Strategy;
		const std::array<FVector2f, 4> Corners = {FVector2f(-100, 40), FVector2f(-40, 40), FVector2f(-40, 100), FVector2f(-100, 100)};
		const FBFRepresentationLine Line{FVector3f(-120, -100, 5), FVector3f(120, -100, 5), FLinearColor(0, 0, 1, 1), 0, -1, 2.0f, {}};
		Commit("Products", [&](FBFRepresentationUpdate& Update) {
			AddMesh(Update, FTransform(FVector(-60, -40, 0)), BeamAsset());
			AddMesh(Update, FTransform(FVector(40, -40, 0)), BeamAsset(), ProductKey(1), KeyedStyle(ProductKey(1)));
			AddQuad(Update, FTransform(FQuat::Identity, FVector(0, 0, 0), FVector(1, 1, 30)), Corners);
			Update.AddLines(FTransform(), std::vector<FBFRepresentationLine>{Line});
			Update.AddPoints(FTransform(), std::vector<FBFRepresentationPoint>{FBFRepresentationPoint{FVector(80, 80, 5), 6.0f, FLinearColor::Green, 0, {}}});
			AddText(Update, FVector(10.5, 20.25, 0), FBFRepresentationText{"Depth 1', Width 2'", 9.0f, 0, true, -1});
			AddText(Update, FVector(60, 200, 0), FBFRepresentationText{"45.00°", 9.0f, 0, false, -1});
		});
	}

	std::shared_ptr<FTestStyleStrategy> Style;
};

TEST_F(RepresentationEndToEnd, CommittedRepresentationsBecomeComponentsListsAndLabels)
{
	Frame();
	UBFStreamedInstancedStaticMeshComponent* Beams = ComponentOf(MeshKey(BeamAsset()));
	ASSERT_NE(Beams, nullptr);
	EXPECT_EQ(Beams->GetName(), "MeshDescriptorType0_Opaque_" + BeamAsset().ToString());
	// The styled member joins the group of its flags before the unstyled ones.
	EXPECT_EQ(Beams->InstanceIds, (std::vector<int32>{1, 0}));
	EXPECT_EQ(Beams->GetPerInstanceCustomData(), (std::vector<uint32>{55534u, std::bit_cast<uint32>(0.0f), 0xDC2814FFu, std::bit_cast<uint32>(1.0f), 0,
													  std::bit_cast<uint32>(0.0f), 0, std::bit_cast<uint32>(1.0f)}));
	FBFInstancedRenderStreamableAssetType QuadKey = MeshKey(DeckMaterial());
	QuadKey.MeshDescriptorType = 1;
	ASSERT_NE(ComponentOf(QuadKey), nullptr);
	EXPECT_EQ(ComponentOf(QuadKey)->GetNumCustomDataFloats(), 13);
	EXPECT_EQ(Actor()->LineGroups.size(), 1u);
	EXPECT_EQ(Actor()->PointGroups.size(), 1u);
	ASSERT_EQ(Actor()->Labels.size(), 2u);
	const FSlateIMRoot* Root = SlateIM::FindRoot("Representation2DViewport");
	ASSERT_NE(Root, nullptr);
	EXPECT_EQ(Root->Frame, GFrameCounter) << "described in the frame";

	// The state's first look, then idle.
	Frame();
	const uint32 Serial = Beams->GetRenderStateSerial();
	Frame();
	EXPECT_FALSE(Actor()->ShouldRebuild());
	EXPECT_EQ(Beams->GetRenderStateSerial(), Serial) << "an idle frame queues nothing";

	// A layer toggle rebuilds once; the lines are drawn every frame meanwhile.
	FBFVisibleLayers Layers = FBFVisibilityManager::GetVisibilityState().Layers;
	Layers.GetLayer(EBFVisibilityLayerName::Grid)->bVisible = !Layers.GetLayer(EBFVisibilityLayerName::Grid)->bVisible;
	FBFVisibilityManager::SetVisibleLayers(Layers);
	Frame();
	EXPECT_FALSE(Actor()->ShouldRebuild());

	// Opacity 0.5 moves the keyed product into a transparent group.
	Style->Opacity = 0.5f;
	Manager().InstallStyle(std::make_shared<FTestStyleFilter>(), Style);
	Frame();
	UBFStreamedInstancedStaticMeshComponent* Glass = ComponentOf(MeshKey(BeamAsset(), /*bTransparent=*/true));
	ASSERT_NE(Glass, nullptr);
	EXPECT_EQ(Glass->GetName(), "MeshDescriptorType0_Transparent_" + BeamAsset().ToString());
	EXPECT_EQ(Glass->GetCustomDataValue(0, 3), 0.5f);
	EXPECT_EQ(Beams->GetInstanceCount(), 1);
}

TEST_F(RepresentationEndToEnd, ATopViewShowsTheKeyedProductInItsStyleColourWithItsSelectionId)
{
	BF_REQUIRE_RENDER_THREAD();
	Frame();
	// The cache's answer: a 40-unit box for the product asset, the unit square for the quad.
	ComponentOf(MeshKey(BeamAsset()))->OnStreamedMeshLoaded(RenderTestScene::MakeBoxMesh(FVector(-20, -20, 0), FVector(20, 20, 40)), BeamAsset());
	FBFInstancedRenderStreamableAssetType QuadKey = MeshKey(DeckMaterial());
	QuadKey.MeshDescriptorType = 1;
	ComponentOf(QuadKey)->OnStreamedMeshLoaded(RenderTestScene::MakeBoxMesh(FVector(0, 0, 0), FVector(1, 1, 1)), DeckMaterial());

	// World (x, y) falls on pixel (x + 128, y + 128): the keyed product's top at (168, 88).
	auto Probe = FSceneViewExtensions::NewExtension<FSelectionProbe>(FIntPoint(168, 88));
	FSceneRenderer Renderer(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
	Renderer.RenderView(*Loop.GetWorld(), nullptr, RenderTestScene::MakeTopDownView({256, 256}), {256, 256});
	Renderer.Flush();
	const FRenderedFrame Image = Renderer.GetLastFrame();
	ASSERT_EQ(Image.Size, FIntPoint(256, 256));
	const std::filesystem::path Output = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "scene";
	std::filesystem::create_directories(Output);
	EXPECT_TRUE(PngFrameWriter::Write((Output / "representation.png").string(), Image.Size, Image.Pixels));

	const FColor Keyed = Image.Pixels[88 * 256 + 168];
	const FColor Plain = Image.Pixels[88 * 256 + 68];
	const FColor Quad = Image.Pixels[198 * 256 + 58];
	const FColor Empty = Image.Pixels[10 * 256 + 10];
	EXPECT_GT(Keyed.R, 150) << "the style colour, lit";
	EXPECT_LT(Keyed.G, 60);
	EXPECT_NE(Plain, Keyed) << "the unstyled product keeps its material";
	EXPECT_NE(Plain, Empty);
	EXPECT_NE(Quad, Empty) << "the quad laid onto its corners";
	EXPECT_EQ(Image.Pixels[198 * 256 + 20], Empty) << "outside the quad's corners";
	EXPECT_EQ(Probe->Id.load(), 55534) << "the product's selection id read back";

	// The boxed label sits at its rounded position in the overlay.
	const FSlateIMRoot* Root = SlateIM::FindRoot("Representation2DViewport");
	ASSERT_NE(Root, nullptr);
	ASSERT_GE(Root->Widgets.size(), 2u);
	EXPECT_EQ(Root->Widgets[1].Slot.Position, FVector2D(11.0, 20.0));
	// ... and in the frame: a white box with dark text around (11, 20), over the empty scene.
	int32 White = 0;
	int32 Dark = 0;
	for (int32 Y = 15; Y <= 25; ++Y)
	{
		for (int32 X = 0; X <= 40; ++X)
		{
			const FColor Pixel = Image.Pixels[static_cast<std::size_t>(Y * 256 + X)];
			White += Pixel == FColor(255, 255, 255, 255) ? 1 : 0;
			Dark += Pixel.R < 100 && Pixel != Empty ? 1 : 0;
		}
	}
	EXPECT_GT(White, 50);
	EXPECT_GT(Dark, 10);
}
