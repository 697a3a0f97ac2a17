/*
 * Renders small worlds from above and checks single pixels of the finished frame. Each drawing
 * test builds a world, renders it through FSceneRenderer, flushes so that the frame is complete,
 * and only then reads it. With the 256 by 256 view, world (0, 0) falls on pixel (128, 128) and one
 * unit is one pixel, so expected positions can be worked out by hand. A recording view extension
 * shows which hooks the renderer calls, both with a render thread and without one.
 */
#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Framework/Components/StaticMeshComponent.h"
#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Framework/Engine/SceneView.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Framework/Engine/Texture2D.h"
#include "Platform/Framework/Engine/SceneViewExtension.h"
#include "Platform/Render/RenderGraph.h"
#include "Platform/Render/SceneRenderer.h"
#include "Platform/Render/SceneTextures.h"
#include "Platform/Render/TextureReadback.h"
#include "tests/Support/RenderTestScene.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
	// Records what the renderer asks of an extension and reads the selection GBuffer after the
	// base pass.
	class FRecordingExtension : public FSceneViewExtensionBase
	{
	public:
		explicit FRecordingExtension(const FAutoRegister& Register, FIntPoint InProbe) : FSceneViewExtensionBase(Register), Probe(InProbe) {}

		void SetupView(FSceneViewFamily&, FSceneView&) override { ++SetupViews; }
		void PostRenderBasePassDeferred_RenderThread(FRDGBuilder& GraphBuilder, FSceneView&, const FRenderTargetBindingSlots&,
			const FSceneTextureUniformParameters* SceneTextures) override
		{
			FRDGTextureRef Selection = SceneTextures->GBufferSelectionTexture;
			// The texture is read in a graph pass and not here, because the hook only adds to the
			// graph. The pass keeps this pointer, so the extension must live until the graph has
			// run.
			GraphBuilder.AddReadbackPass("ReadProbe", [this, Selection] {
				const std::vector<FColor> Texel = TextureReadback::ReadColors(Selection->GetTexture(), FIntRect(Probe, Probe + FIntPoint(1, 1)));
				// An empty readback leaves the default colour, so the test fails on its comparison
				// and not on an index out of range.
				ProbedSelection = Texel.empty() ? FColor() : Texel[0];
			});
		}
		void SubscribeToPostProcessingPass(EPostProcessingPass Pass, FAfterPassCallbackDelegateArray& Callbacks, bool) override
		{
			// Subscribing to one pass only makes the call count equal to the number of rendered
			// views.
			if (Pass == EPostProcessingPass::Tonemap)
			{
				Callbacks.push_back([this](FRDGBuilder&, const FSceneView& View, const FPostProcessMaterialInputs& Inputs) {
					bSawOrthographicView = View.IsOrthographic();
					++AfterTonemapCalls;
					// The scene colour is handed on unchanged, so recording does not alter the
					// image under test.
					return Inputs.SceneColor;
				});
			}
		}

		FIntPoint Probe;
		std::atomic<int32> SetupViews{0};
		std::atomic<int32> AfterTonemapCalls{0};
		// This flag and the probed colour are plain fields: a test may read them only after
		// flushing the renderer.
		bool bSawOrthographicView = false;
		FColor ProbedSelection;
	};
} // namespace

TEST(SceneRendererTest, BasePassDrawsFlatLitMeshesAndTheirSelectionIds)
{
	BF_REQUIRE_RENDER_THREAD();
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, nullptr);
	RenderTestScene::AddBox(*World, FVector(-128, -128, -10), FVector(128, 128, 0), FLinearColor(0.3f, 0.3f, 0.3f, 1.0f), 0);
	RenderTestScene::AddBox(*World, FVector(-20, -20, 0), FVector(20, 20, 100), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f), 307);
	// The probe is the view's centre, which lies on the red box and not on the ground.
	auto Extension = FSceneViewExtensions::NewExtension<FRecordingExtension>(FIntPoint(128, 128));
	{
		FSceneRenderer Renderer(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
		Renderer.RenderView(*World, nullptr, RenderTestScene::MakeTopDownView({256, 256}), {256, 256});
		Renderer.Flush();
		const FRenderedFrame Frame = Renderer.GetLastFrame();
		ASSERT_EQ(Frame.Size, FIntPoint(256, 256));
		// Pixels are stored row by row, so (x, y) is at y * 256 + x.
		const FColor Box = Frame.Pixels[128 * 256 + 128];
		const FColor Ground = Frame.Pixels[10 * 256 + 10];
		EXPECT_GT(Box.R, 200);
		EXPECT_EQ(Box.G, 0);
		// Equal channels show that lighting keeps the grey ground neutral.
		EXPECT_EQ(Ground.R, Ground.G);
		EXPECT_GT(Ground.R, 100);
		EXPECT_LT(Ground.R, 160);
		// World (x, y) = (-20, -20) is the box's corner: pixel (108, 108) is inside, (107, 107) not.
		EXPECT_EQ(Frame.Pixels[108 * 256 + 108], Box);
		EXPECT_EQ(Frame.Pixels[107 * 256 + 107], Ground);
	}
	EXPECT_EQ(Extension->SetupViews.load(), 1);
	EXPECT_EQ(Extension->AfterTonemapCalls.load(), 1);
	EXPECT_TRUE(Extension->bSawOrthographicView);
	// The selection id is split into bytes, the low one in green and the high one in blue: 307 = 1
	// * 256 + 51 gives green 51 and blue 1.
	EXPECT_EQ(Extension->ProbedSelection, FColor(0, 51, 1, 255));
	World->DestroyWorld();
}

TEST(SceneRendererTest, PointInstancesAreDiscsFacingTheCameraUntilTheyAreGone)
{
	BF_REQUIRE_RENDER_THREAD();
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, nullptr);
	RenderTestScene::AddBox(*World, FVector(-128, -128, -10), FVector(128, 128, 0), FLinearColor(0.3f, 0.3f, 0.3f, 1.0f), 0);
	AActor* Actor = World->SpawnActor<AActor>();
	UInstancedStaticMeshComponent* Points = NewObject<UInstancedStaticMeshComponent>(Actor);
	Actor->SetRootComponent(Points);
	// No mesh is set on this component; its instances are drawn as discs instead.
	Points->RegisterComponent();
	Points->SetNumCustomDataFloats(3);
	const int32 Index = Points->AddInstance(FTransform(FVector(50.0, 50.0, 10.0)), /*bWorldSpace=*/true);
	// Slot 0 holds the colour as raw bits, here opaque red, and slot 1 the diameter, so 20 gives
	// the radius of 10 checked below.
	Points->SetCustomDataWord(Index, 0, 0xFF0000FFu);
	Points->SetCustomDataValue(Index, 1, 20.0f);
	FSceneRenderer Renderer(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
	Renderer.RenderView(*World, nullptr, RenderTestScene::MakeTopDownView({256, 256}), {256, 256});
	Renderer.Flush();
	const FRenderedFrame Drawn = Renderer.GetLastFrame();
	// World (50, 50) is pixel (178, 178); the disc's radius is 10.
	EXPECT_GT(Drawn.Pixels[178 * 256 + 178].R, 200);
	EXPECT_EQ(Drawn.Pixels[178 * 256 + 178].G, 0);
	EXPECT_GT(Drawn.Pixels[178 * 256 + 186].R, 200) << "8 units right of the centre";
	EXPECT_EQ(Drawn.Pixels[178 * 256 + 192], Drawn.Pixels[10 * 256 + 10]) << "14 units out: the ground";
	// The same renderer draws the second frame, so instance data kept from the first one would
	// show up here.
	Points->ClearInstances();
	Renderer.RenderView(*World, nullptr, RenderTestScene::MakeTopDownView({256, 256}), {256, 256});
	Renderer.Flush();
	EXPECT_EQ(Renderer.GetLastFrame().Pixels[178 * 256 + 178], Drawn.Pixels[10 * 256 + 10]) << "gone the next frame";
	World->DestroyWorld();
}

TEST(SceneRendererTest, AMaterialsTextureColoursTheSurfaceOverItsUVs)
{
	BF_REQUIRE_RENDER_THREAD();
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, nullptr);
	AActor* Actor = World->SpawnActor<AActor>();
	UStaticMeshComponent* Quad = NewObject<UStaticMeshComponent>(Actor);
	Actor->SetRootComponent(Quad);
	Quad->RegisterComponent();
	FStaticMeshData Data;
	Data.Positions = {FVector(-100, -50, 1), FVector(100, -50, 1), FVector(100, 50, 1), FVector(-100, 50, 1)};
	// U runs from 0 at x = -100 to 1 at x = 100, so the border between the two texels lies at x =
	// 0.
	Data.UVs = {FVector2D(0, 0), FVector2D(1, 0), FVector2D(1, 1), FVector2D(0, 1)};
	Data.Indices = {0, 1, 2, 0, 2, 3};
	UStaticMesh* Mesh = NewObject<UStaticMesh>();
	Mesh->SetMeshData(std::move(Data));
	Quad->SetStaticMesh(Mesh);
	// Two texels, blue-green-red-alpha: red on the left, blue on the right.
	UTexture2D* Texture = UTexture2D::CreateTransient(2, 1, PF_B8G8R8A8, NAME_None, {0, 0, 255, 255, 255, 0, 0, 255});
	UMaterialInstanceDynamic* Material = UMaterialInstanceDynamic::Create(nullptr, Actor);
	Material->SetVectorParameterValue(FName("Color"), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	Material->SetTextureParameterValue(FName("Texture"), Texture);
	Quad->SetMaterial(0, Material);
	FSceneRenderer Renderer(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
	Renderer.RenderView(*World, nullptr, RenderTestScene::MakeTopDownView({256, 256}), {256, 256});
	Renderer.Flush();
	const FRenderedFrame Frame = Renderer.GetLastFrame();
	// Column 53 is world x = -75, where U is 0.125, well inside the red texel. Column 203 is x =
	// 75 with U 0.875, inside the blue one.
	const FColor Left = Frame.Pixels[128 * 256 + 53];
	const FColor Right = Frame.Pixels[128 * 256 + 203];
	EXPECT_GT(Left.R, 200);
	EXPECT_EQ(Left.B, 0);
	EXPECT_GT(Right.B, 200);
	EXPECT_EQ(Right.R, 0);
	World->DestroyWorld();
}

TEST(SceneRendererTest, WithoutDeviceExtensionsStillSetUpTheirViews)
{
	// This test needs no device and so does not skip on machines without one.
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, nullptr);
	auto Extension = FSceneViewExtensions::NewExtension<FRecordingExtension>(FIntPoint(0, 0));
	// Without a render thread each RenderView call still sets up its view, but no pass runs and no
	// frame is counted.
	FSceneRenderer Renderer(FSceneRendererSettings{}, nullptr);
	Renderer.RenderView(*World, nullptr, RenderTestScene::MakeTopDownView({64, 64}), {64, 64});
	Renderer.RenderView(*World, nullptr, RenderTestScene::MakeTopDownView({64, 64}), {64, 64});
	EXPECT_EQ(Extension->SetupViews.load(), 2);
	EXPECT_EQ(Extension->AfterTonemapCalls.load(), 0);
	EXPECT_EQ(Renderer.GetFramesRendered(), 0u);
	World->DestroyWorld();
}
