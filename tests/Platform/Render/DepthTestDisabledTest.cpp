/*
 * Renders a top-down view of a tall blue box with two low red boxes inside it, and checks that
 * only the red one whose material disables the depth test shows through. Both red boxes end at
 * height 10, far below the blue top at 200, so the second one serves as the control.
 */
#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Render/SceneRenderer.h"
#include "tests/Support/RenderTestScene.h"

#include <gtest/gtest.h>

TEST(DepthTestDisabled, AMaterialWithoutDepthTestIsDrawnOverNearerSurfaces)
{
	BF_REQUIRE_RENDER_THREAD();
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, nullptr);
	RenderTestScene::AddBox(*World, FVector(-40, -40, 0), FVector(40, 40, 200), FLinearColor(0.0f, 0.0f, 1.0f, 1.0f), 0);
	AActor* Low = RenderTestScene::AddBox(*World, FVector(-10, -10, 0), FVector(10, 10, 10), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f), 0);
	AActor* Hidden = RenderTestScene::AddBox(*World, FVector(20, 20, 0), FVector(30, 30, 10), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f), 0);
	(void)Hidden;
	UMaterialInterface* OnTop = NewObject<UMaterialInterface>(Low);
	OnTop->bDisableDepthTest = true;
	// The flag sits on a parent material, and the box's own dynamic instance is pointed at it,
	// which leaves its red colour in place.
	Cast<UMaterialInstanceDynamic>(Cast<UDynamicMeshComponent>(Low->GetRootComponent())->GetMaterial(0))->Parent = OnTop;
	{
		FSceneRenderer Renderer(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
		Renderer.RenderView(*World, nullptr, RenderTestScene::MakeTopDownView({128, 128}), {128, 128});
		Renderer.Flush();
		const FRenderedFrame Frame = Renderer.GetLastFrame();
		ASSERT_EQ(Frame.Size, FIntPoint(128, 128));
		const FColor OverTheTop = Frame.Pixels[64 * 128 + 64];
		// Pixels are stored row by row, 128 to a row. Hidden spans 20 to 30 on both axes, so its
		// middle lies 25 from the centre.
		const FColor Buried = Frame.Pixels[(64 + 25) * 128 + 64 + 25];
		EXPECT_GT(OverTheTop.R, 150) << "the low box shows through the tall one";
		EXPECT_EQ(OverTheTop.B, 0);
		EXPECT_EQ(Buried.R, 0) << "a depth-tested low box stays inside the tall one";
		EXPECT_GT(Buried.B, 150);
	}
	World->DestroyWorld();
}
