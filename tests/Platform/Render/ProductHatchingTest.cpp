// Product instances carry their hatching pattern in custom value 1: the four hatchings put darker
// marks over the lit colour, no hatching and the opaque pattern leave it plain.
#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Render/SceneRenderer.h"
#include "tests/Support/RenderTestScene.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>

TEST(ProductHatching, EachPatternMarksTheSurfaceOrLeavesItPlain)
{
	BF_REQUIRE_RENDER_THREAD();
	const struct
	{
		float Pattern;
		bool bMarked;
	} Cases[] = {{0.0f, false}, {1.0f, true}, {2.0f, true}, {3.0f, true}, {4.0f, true}, {5.0f, false}, {200.0f, false}};
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, nullptr);
	AActor* Actor = World->SpawnActor<AActor>();
	auto* Products = NewObject<UInstancedStaticMeshComponent>(Actor);
	Actor->SetRootComponent(Products);
	Products->SetStaticMesh(RenderTestScene::MakeBoxMesh(FVector(-12, -12, 0), FVector(12, 12, 10)));
	Products->SetNumCustomDataFloats(4);
	Products->RegisterComponent();
	const int32 Count = static_cast<int32>(std::size(Cases));
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const int32 Instance = Products->AddInstance(FTransform(FVector(-96 + 32 * Index, 0, 0)), /*bWorldSpace=*/true);
		Products->SetCustomDataValue(Instance, 1, Cases[Index].Pattern);
		Products->SetCustomDataValue(Instance, 2, std::bit_cast<float>(0xC0C0C0FFu));
		Products->SetCustomDataValue(Instance, 3, 1.0f);
	}
	{
		FSceneRenderer Renderer(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
		Renderer.RenderView(*World, nullptr, RenderTestScene::MakeTopDownView({256, 64}), {256, 64});
		Renderer.Flush();
		const FRenderedFrame Frame = Renderer.GetLastFrame();
		ASSERT_EQ(Frame.Size, FIntPoint(256, 64));
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// The instance's top, inset from its edges; world (x, y) falls on pixel (x + 128, y + 32).
			std::set<uint8> Shades;
			for (int32 Y = 32 - 9; Y <= 32 + 9; ++Y)
			{
				for (int32 X = 128 - 96 + 32 * Index - 9; X <= 128 - 96 + 32 * Index + 9; ++X)
				{
					Shades.insert(Frame.Pixels[static_cast<std::size_t>(Y * 256 + X)].R);
				}
			}
			EXPECT_EQ(Shades.size() > 1, Cases[Index].bMarked) << "pattern " << Cases[Index].Pattern;
			EXPECT_GT(*Shades.rbegin(), 100) << "the lit colour shows for pattern " << Cases[Index].Pattern;
		}
	}
	World->DestroyWorld();
}
