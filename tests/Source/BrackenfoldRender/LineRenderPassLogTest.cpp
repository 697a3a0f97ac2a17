// Which passes and resources a frame's lines and highlights make, read from the render graph's log.
#include "tests/Source/BrackenfoldRender/LineRenderScene.h"

#include "Platform/Framework/Engine/SceneView.h"
#include "Platform/Render/BasePass.h"
#include "Platform/Render/RenderGraph.h"
#include "Source/BrackenfoldRender/BFLineRenderConsoleVariables.h"
#include "Source/BrackenfoldRender/BFLineRenderShaders.h"

namespace
{
	class LineRenderPassLog : public LineRenderScene
	{
	public:
		// Builds and runs the extension's after-tonemap passes of one frame over fresh scene
		// textures while the log records.
		void BuildFrame(const FBFLineRenderFrameData& Data)
		{
			Log = std::make_unique<FRDGPassLog>();
			RenderTestScene::RunOnRenderThread([&] {
				// The frame's data has to be applied first, because SubscribePasses decides from
				// it which passes to add.
				Extension->ApplyFrameData(Data);
				FRDGBuilder GraphBuilder(RenderTestScene::GetRenderThread()->GetDevice());
				FSceneTextureUniformParameters SceneTextures = BasePass::CreateSceneTextures(GraphBuilder, Size, /*bWithSelection=*/true);
				FRDGTextureRef Tonemapped = GraphBuilder.CreateTexture({Size.X, Size.Y, ERenderFormat::RGBA8, 1}, "Tonemapped");
				// Creating the input textures was logged as well. Clearing here leaves only what
				// the extension adds, so a test can expect an empty log.
				Log->Passes.clear();
				Log->Resources.clear();
				FSceneView View;
				View.ProjectionData = RenderTestScene::MakeTopDownView(Size);
				View.UnscaledViewRect = View.ProjectionData.ViewRect;
				Result = Extension->SubscribePasses(GraphBuilder, View, FPostProcessMaterialInputs{{Tonemapped, View.UnscaledViewRect}, &SceneTextures});
				// Both the comparison and the name are taken before Execute, while the graph's
				// textures still exist.
				bResultIsInput = Result.Texture == Tonemapped;
				ResultName = Result.Texture ? Result.Texture->GetName() : std::string();
				GraphBuilder.Execute();
			});
		}

		static FBFBatchedScreenLine ScreenLine()
		{
			FBFBatchedScreenLine Line;
			Line.Thickness = 1000;
			Line.Color = 0xFFFFFFFFu;
			Line.OrderKey = 1;
			Line.EndX = 100.0f;
			Line.EndY = 100.0f;
			return Line;
		}

		std::unique_ptr<FRDGPassLog> Log;
		// The graph's textures are gone once it has run; only the result's name is kept.
		FScreenPassTexture Result;
		std::string ResultName;
		bool bResultIsInput = false;
	};

	// Sets a console variable for one scope. The old value is read in the initializer list, before
	// the body overwrites it, and the destructor puts it back even when an ASSERT leaves the test
	// early. It holds a reference, so the variable has to outlive it.
	struct FScopedCVar
	{
		FScopedCVar(TAutoConsoleVariable<int32>& InVariable, int32 Value) : Variable(InVariable), Old(InVariable.GetValueOnGameThread())
		{
			Variable->Set(std::to_string(Value));
		}
		~FScopedCVar() { Variable->Set(std::to_string(Old)); }
		TAutoConsoleVariable<int32>& Variable;
		int32 Old;
	};
} // namespace

TEST_F(LineRenderPassLog, NoLinesOrIdsMakeNoPassAndNoResource)
{
	BuildFrame({});
	EXPECT_TRUE(Log->Passes.empty());
	EXPECT_TRUE(Log->Resources.empty());
	// With nothing to draw, the tonemapped input itself is handed on and not a copy of it.
	EXPECT_TRUE(bResultIsInput);
}

TEST_F(LineRenderPassLog, ScreenLinesAloneStillGetTheLinePass)
{
	FBFLineRenderFrameData Data;
	Data.ScreenLines = {ScreenLine()};
	BuildFrame(Data);
	// The order matters as much as the names: the counters are set up before the two culls, and
	// the draw uses what those leave. The world cull stays in the list even with no lines.
	const std::vector<std::string> Expected = {"InitCullClipProjectCS", "WorldCullClipProjectCS (0 lines)", "ScreenCullClipCS (1 lines)",
		"DrawLinesInstancedIndirect", "LineRasterBlend"};
	// Stops the test on a different count, since the loop below indexes the log by the expected
	// list.
	ASSERT_EQ(Log->Passes.size(), Expected.size());
	for (size_t Index = 0; Index < Expected.size(); ++Index)
	{
		EXPECT_EQ(Log->Passes[Index].Name, Expected[Index]);
		EXPECT_EQ(Log->Passes[Index].Scope, "BrackenfoldLinePass");
	}
	EXPECT_EQ(Log->Passes[1].Groups, (FComputeGroupCount{0, 1, 1})) << "the world cull runs with no groups";
	ASSERT_NE(Log->FindResource("InWorldSpaceLineProperties"), nullptr);
	// The world cull still needs a buffer to bind, so an empty list gets one element.
	EXPECT_EQ(Log->FindResource("InWorldSpaceLineProperties")->NumElements, 1u) << "a one-element dummy";
	ASSERT_NE(Log->FindResource("LineJobsBuffer"), nullptr);
	EXPECT_EQ(Log->FindResource("LineJobsBuffer")->BytesPerElement, 128u);
	EXPECT_EQ(ResultName, "FinalBlend");
}

TEST_F(LineRenderPassLog, MultisamplingUsesTheCountTheDeviceAllows)
{
	// The limit depends on the machine, so the loop takes its expected count from
	// ResolveSampleCount and not from fixed numbers. The requests include odd and oversized ones,
	// such as 5 and 16.
	const int32 DeviceMax = RenderTestScene::GetRenderThread()->GetDevice().GetMaxTargetSamples();
	const struct
	{
		int32 Requested;
		int32 Width;
	} Cases[] = {{8, 1}, {2, 1}, {1, 1}, {16, 7}, {5, 2}};
	for (const auto& Case : Cases)
	{
		FScopedCVar Samples(BFLineRenderConsoleVariables::CVarLineMSAASampleCount, Case.Requested);
		FScopedCVar Width(BFLineRenderConsoleVariables::CVarLineMSAAResolveFilterWidth, Case.Width);
		FBFLineRenderFrameData Data;
		Data.ScreenLines = {ScreenLine()};
		BuildFrame(Data);
		const int32 Used = FBFLineRenderSceneViewExtension::ResolveSampleCount(Case.Requested, DeviceMax);
		ASSERT_NE(Log->FindResource("LineColorRenderTarget"), nullptr);
		EXPECT_EQ(Log->FindResource("LineColorRenderTarget")->TextureDesc.Samples, Used) << Case.Requested;
		// Colour and depth are drawn to together, so their sample counts have to agree.
		EXPECT_EQ(Log->FindResource("LineZOrderDepth")->TextureDesc.Samples, Used) << Case.Requested;
		const FRDGPassLogEntry* Blend = Log->FindPass("LineRasterBlend");
		ASSERT_NE(Blend, nullptr);
		// With one sample there is nothing to resolve, so the plain blend shader runs and the
		// filter width plays no part. With more, the width helps to choose the permutation.
		if (Used == 1)
		{
			EXPECT_EQ(Blend->Shader, BFLineRenderShaders::LineRasterBlend);
			EXPECT_EQ(Blend->Permutation, 1) << "orthographic";
		}
		else
		{
			EXPECT_EQ(Blend->Shader, BFLineRenderShaders::LineRasterResolveMSAABlend);
			EXPECT_EQ(Blend->Permutation, FBFLineRenderSceneViewExtension::GetResolveBlendPermutation(true, Used, Case.Width)) << Case.Requested;
		}
	}
	// Pins one permutation to a fixed number, as a check that doesn't go through the extension's
	// own helper. It holds only where a request for 8 comes down to 4, so other devices skip it.
	if (DeviceMax == 4)
	{
		FScopedCVar Samples(BFLineRenderConsoleVariables::CVarLineMSAASampleCount, 8);
		FBFLineRenderFrameData Data;
		Data.ScreenLines = {ScreenLine()};
		BuildFrame(Data);
		EXPECT_EQ(Log->FindPass("LineRasterBlend")->Permutation, 19) << "4 samples, width 1, orthographic";
	}
}

TEST_F(LineRenderPassLog, OnePassPerSelectedIdAndHoveredOnceAsSelected)
{
	FBFLineRenderFrameData Data;
	for (int32 Id = 1; Id <= 300; ++Id)
	{
		Data.SelectedIds.push_back(static_cast<uint16>(Id));
	}
	// A second 7 makes 301 entries for 300 different ids. Selected ids are not made unique, so 301
	// passes are expected.
	Data.SelectedIds.push_back(7);
	// 7 is already selected and gets no hover pass, which leaves 900 as the only hovered one.
	Data.HoveredIds = {7, 900};
	BuildFrame(Data);
	EXPECT_EQ(Log->CountPassesStartingWith("HightlightSelection Selected OutlineRaster 256x256 (CS)"), 301) << "duplicates run twice";
	EXPECT_EQ(Log->CountPassesStartingWith("HightlightSelection Hovered "), 1) << "7 is drawn as selected only";
	EXPECT_EQ(Log->FindPass("HightlightSelection Hovered OutlineRaster 256x256 (CS)")->Scope, "BrackenfoldOutlinePass");
	EXPECT_EQ(Log->FindPass("LineRasterBlend"), nullptr) << "no lines, no line pass";
	EXPECT_EQ(ResultName, "OutlineRaster");
	EXPECT_EQ(Log->Passes.front().Kind, ERDGPassKind::Copy);
}
