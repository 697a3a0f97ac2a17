// The render module's pixel scene: a 256 x 256 top-down view of a grey ground with a box of id 307
// (world (-20, -20) to (20, 20), 100 high, pixels 108 to 147), rendered by the platform renderer
// with a line render extension whose frame data each test sets.
#pragma once

#include "Platform/Framework/Engine/SceneViewExtension.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Render/SceneRenderer.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/BrackenfoldRender/BFLineRenderSceneViewExtension.h"
#include "Source/BrackenfoldRender/BrackenfoldRenderModule.h"
#include "tests/Support/RenderTestScene.h"

#include <gtest/gtest.h>

#include <memory>

inline void StartRenderModuleOnce()
{
	static const bool bStarted = [] {
		FBrackenfoldRenderModule().StartupModule();
		return true;
	}();
	(void)bStarted;
}

class LineRenderScene : public ::testing::Test
{
public:
	static constexpr FIntPoint Size{256, 256};
	static constexpr uint16 BoxId = 307;

	void SetUp() override
	{
		StartRenderModuleOnce();
		BF_REQUIRE_RENDER_THREAD();
		World = UWorld::CreateWorld(EWorldType::Game, nullptr);
		RenderTestScene::AddBox(*World, FVector(-128, -128, -10), FVector(128, 128, 0), FLinearColor(0.2f, 0.2f, 0.2f, 1.0f), 0);
		RenderTestScene::AddBox(*World, FVector(-20, -20, 0), FVector(20, 20, 100), FLinearColor(0.8f, 0.1f, 0.1f, 1.0f), BoxId);
		Extension = FSceneViewExtensions::NewExtension<FBFLineRenderSceneViewExtension>(nullptr);
		Renderer = std::make_unique<FSceneRenderer>(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
		Batch = NewObject<UBFLineBatchComponent>();
	}

	void TearDown() override
	{
		Renderer.reset();
		Extension.reset();
		if (World)
		{
			World->DestroyWorld();
		}
	}

	// The batch's queued lines become the frame's lines.
	FBFLineRenderFrameData TakeBatch()
	{
		FBFLineRenderFrameData Data;
		Data.WorldLines = Batch->TakeLines();
		return Data;
	}

	FRenderedFrame Render(const FBFLineRenderFrameData& Data, const FSceneViewProjectionData& View = RenderTestScene::MakeTopDownView(Size))
	{
		RenderTestScene::RunOnRenderThread([&] { Extension->ApplyFrameData(Data); });
		Renderer->RenderView(*World, nullptr, View, Size);
		Renderer->Flush();
		return Renderer->GetLastFrame();
	}

	static FColor At(const FRenderedFrame& Frame, int32 X, int32 Y) { return Frame.Pixels[static_cast<size_t>(Y) * Frame.Size.X + X]; }

	UWorld* World = nullptr;
	std::shared_ptr<FBFLineRenderSceneViewExtension> Extension;
	std::unique_ptr<FSceneRenderer> Renderer;
	UBFLineBatchComponent* Batch = nullptr;
};
