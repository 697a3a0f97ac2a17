// The base pass's cut from the world's global material parameters: nothing behind the plane is
// drawn, what lies within the intersection distance in front of it is highlighted, the rest is
// drawn as always; with the cut off everything is.
#include "Platform/Framework/Engine/MaterialParameterCollection.h"
#include "Platform/Framework/Engine/MaterialParameterCollectionInstance.h"
#include "Platform/Framework/Engine/SectionPlaneParameters.h"
#include "Platform/Render/SceneRenderer.h"
#include "tests/Support/RenderTestScene.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32 Size = 128;

FColor At(const FRenderedFrame& Frame, int32 X, int32 Y)
{
	return Frame.Pixels[static_cast<size_t>(Y * Size + X)];
}
}

TEST(SectionPlane, TheCutDropsWhatLiesBehindThePlaneAndHighlightsTheBandInFrontOfIt)
{
	BF_REQUIRE_RENDER_THREAD();
	auto* Collection = NewObject<UMaterialParameterCollection>();
	Collection->ScalarParameters = {{SectionPlaneParameters::Enabled, 0.0f}, {SectionPlaneParameters::IntersectionDistance, 0.0f}};
	Collection->VectorParameters = {{SectionPlaneParameters::PlaneNormal, FLinearColor(0, 1, 0, 1)}, {SectionPlaneParameters::PlaneOrigin, FLinearColor(0, 0, 0, 1)}};
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, nullptr);
	UMaterialParameterCollectionInstance* Parameters = World->GetParameterCollectionInstance(Collection);
	ASSERT_NE(Parameters, nullptr);
	// A blue slab over the whole view; world x runs to the right, one unit a pixel, 0 in the middle.
	RenderTestScene::AddBox(*World, FVector(-60, -60, 0), FVector(60, 60, 10), FLinearColor(0.0f, 0.0f, 1.0f, 1.0f), 0);
	const auto Render = [&] {
		FSceneRenderer Renderer(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
		Renderer.RenderView(*World, nullptr, RenderTestScene::MakeTopDownView({Size, Size}), {Size, Size});
		Renderer.Flush();
		return Renderer.GetLastFrame();
	};

	const FRenderedFrame Whole = Render();
	ASSERT_EQ(Whole.Size, FIntPoint(Size, Size));
	for (const int32 X : {20, 62, 68, 100})
	{
		EXPECT_GT(At(Whole, X, 64).B, 100) << "with the cut off x " << X << " is drawn";
	}

	// The plane through x = 10 facing +x, a band of 20 highlighted.
	Parameters->SetScalarParameterValue(SectionPlaneParameters::Enabled, 1.0f);
	Parameters->SetVectorParameterValue(SectionPlaneParameters::PlaneOrigin, FLinearColor(10, 0, 0, 1));
	Parameters->SetVectorParameterValue(SectionPlaneParameters::PlaneNormal, FLinearColor(1, 0, 0, 1));
	Parameters->SetScalarParameterValue(SectionPlaneParameters::IntersectionDistance, 20.0f);
	const FRenderedFrame Cut = Render();
	const struct
	{
		int32 WorldX;
		const char* Expected;
	} Columns[] = {{-40, "gone"}, {5, "gone"}, {14, "highlighted"}, {26, "highlighted"}, {34, "drawn"}, {55, "drawn"}};
	for (const auto& Column : Columns)
	{
		const FColor Pixel = At(Cut, Size / 2 + Column.WorldX, 64);
		const std::string Expected = Column.Expected;
		if (Expected == "gone")
		{
			EXPECT_EQ(Pixel, FColor(0, 0, 0, 255)) << "x " << Column.WorldX;
		}
		else if (Expected == "highlighted")
		{
			EXPECT_GT(Pixel.R, 200) << "x " << Column.WorldX;
			EXPECT_LT(Pixel.B, 100) << "x " << Column.WorldX;
		}
		else
		{
			EXPECT_EQ(Pixel, At(Whole, Size / 2 + Column.WorldX, 64)) << "x " << Column.WorldX;
		}
	}
	World->DestroyWorld();
}
