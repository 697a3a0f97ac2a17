// Frame time of the line layer at 1280 x 720 on the render device (llvmpipe without a GPU): the
// gather (taking the lines out of the batch and building the upload arrays), the GPU work (the
// frame's passes, waited for) and both, for a frame without lines and with 10^4 and 10^5 world
// lines; and the latency of the 1 x 1 selection read-back.
#include "Platform/Framework/Engine/SceneViewExtension.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Render/RenderGraph.h"
#include "Platform/Render/SceneRenderer.h"
#include "Platform/Render/TextureReadback.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/BrackenfoldRender/BFLineRasterUploads.h"
#include "Source/BrackenfoldRender/BFLineRenderSceneViewExtension.h"
#include "Source/BrackenfoldRender/BrackenfoldRenderModule.h"
#include "tests/Support/RenderTestScene.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
	constexpr FIntPoint FrameSize{1280, 720};

	// What the frame benchmark draws with. It is built once and shared by the runs for all line
	// counts, so its set-up cost stays out of the measured frames.
	struct FBenchScene
	{
		FBenchScene()
		{
			// Comes first because the start-up registers the shaders; the module object itself is
			// a temporary and is not needed afterwards.
			FBrackenfoldRenderModule().StartupModule();
			World = UWorld::CreateWorld(EWorldType::Game, nullptr);
			// The floor spans 1400 x 800 with its top at height 0. QueueLines draws at height 5,
			// just above the floor and, within the second box's footprint, below that box's top at
			// 100.
			RenderTestScene::AddBox(*World, FVector(-700, -400, -10), FVector(700, 400, 0), FLinearColor(0.2f, 0.2f, 0.2f, 1.0f), 0);
			RenderTestScene::AddBox(*World, FVector(-100, -100, 0), FVector(100, 100, 100), FLinearColor(0.8f, 0.1f, 0.1f, 1.0f), 307);
			Extension = FSceneViewExtensions::NewExtension<FBFLineRenderSceneViewExtension>(nullptr);
			Renderer = std::make_unique<FSceneRenderer>(FSceneRendererSettings{.PngDirectory = {}, .bKeepFrames = false}, RenderTestScene::GetRenderThread());
			Batch = NewObject<UBFLineBatchComponent>();
			// Batch is a plain pointer, which does not keep the object alive for the garbage
			// collector; rooting it does.
			Batch->AddToRoot();
		}

		UWorld* World = nullptr;
		std::shared_ptr<FBFLineRenderSceneViewExtension> Extension;
		std::unique_ptr<FSceneRenderer> Renderer;
		UBFLineBatchComponent* Batch = nullptr;
	};

	FBenchScene& GetScene()
	{
		// Built on the first call, so the caller has to check for a render thread first: the
		// constructor hands that thread to the renderer.
		static FBenchScene Scene;
		return Scene;
	}

	double SecondsSince(std::chrono::steady_clock::time_point Start)
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	}

	void QueueLines(UBFLineBatchComponent& Batch, int64 Count)
	{
		for (int64 Line = 0; Line < Count; ++Line)
		{
			const double X = static_cast<double>(Line % 1000) - 500.0;
			const double Y = static_cast<double>(Line / 1000 % 600) - 300.0;
			Batch.DrawLine(FVector(X, Y, 5.0), FVector(X + 30.0, Y + 17.0, 5.0), FLinearColor(1.0f, 0.5f, 0.0f, 1.0f), 32, 1.5f, -1);
		}
	}

	void BM_LineFrame(benchmark::State& State)
	{
		if (!RenderTestScene::GetRenderThread())
		{
			State.SkipWithError("no OpenGL 4.5 device");
			return;
		}
		FBenchScene& Scene = GetScene();
		const FSceneViewProjectionData View = RenderTestScene::MakeTopDownView(FrameSize);
		double Gather = 0.0;
		double Gpu = 0.0;
		for (auto _ : State)
		{
			// TakeLines empties the batch, so each frame needs its lines queued again, and that is
			// kept out of the timing.
			State.PauseTiming();
			QueueLines(*Scene.Batch, State.range(0));
			State.ResumeTiming();
			const auto GatherStart = std::chrono::steady_clock::now();
			FBFLineRenderFrameData Data;
			Data.WorldLines = Scene.Batch->TakeLines();
			// Keeps the compiler from dropping the upload arrays, which nothing else here reads.
			benchmark::DoNotOptimize(BuildLineUploads(Data.WorldLines, Data.ScreenLines));
			Gather += SecondsSince(GatherStart);
			const auto GpuStart = std::chrono::steady_clock::now();
			RenderTestScene::RunOnRenderThread([&] { Scene.Extension->ApplyFrameData(Data); });
			Scene.Renderer->RenderView(*Scene.World, nullptr, View, FrameSize);
			// Inside the interval on purpose: without the flush the clock could stop while the
			// frame's work was still pending.
			Scene.Renderer->Flush();
			Gpu += SecondsSince(GpuStart);
		}
		const double Iterations = static_cast<double>(State.iterations());
		// Mean per frame: 0.5 seconds gathered over 100 iterations gives 5 ms.
		State.counters["gather_ms"] = Gather * 1000.0 / Iterations;
		State.counters["gpu_ms"] = Gpu * 1000.0 / Iterations;
		State.counters["total_ms"] = (Gather + Gpu) * 1000.0 / Iterations;
	}
	// The argument is the number of lines. Real time is used because work done on the render
	// thread would not show in this thread's CPU time.
	BENCHMARK(BM_LineFrame)->Arg(0)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

	void BM_SelectionReadback(benchmark::State& State)
	{
		FRenderThread* RenderThread = RenderTestScene::GetRenderThread();
		if (!RenderThread)
		{
			State.SkipWithError("no OpenGL 4.5 device");
			return;
		}
		std::unique_ptr<FRenderTexture> Texture;
		// The texture is created, read and destroyed on the render thread, so the pointer must
		// already be empty when this function returns.
		RenderTestScene::RunOnRenderThread([&] { Texture = std::make_unique<FRenderTexture>(FRenderTextureDesc{FrameSize.X, FrameSize.Y, ERenderFormat::RGBA8, 1}); });
		double Total = 0.0;
		for (auto _ : State)
		{
			RenderTestScene::RunOnRenderThread([&] {
				// The clock starts inside the render thread's task, so readback_us leaves out the
				// hand-over between the threads.
				const auto Start = std::chrono::steady_clock::now();
				benchmark::DoNotOptimize(TextureReadback::ReadLinearColors(*Texture, FIntRect(640, 360, 641, 361)));
				Total += SecondsSince(Start);
			});
		}
		State.counters["readback_us"] = Total * 1e6 / static_cast<double>(State.iterations());
		RenderTestScene::RunOnRenderThread([&] { Texture.reset(); });
	}
	BENCHMARK(BM_SelectionReadback)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
