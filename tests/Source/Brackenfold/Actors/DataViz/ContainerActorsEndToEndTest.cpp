// The actor tree of a project end to end: the data owner's canvas and design option actors bring up
// the selection plane, the grid, the placements, the buildings and their level actors, each where it
// belongs; the focused level carries the selection plane and the grid; and a top view drawn by the
// renderer with the frame's lines shows a major grid line in the theme's colour, the green X axis
// and the site's perimeter.
#include "ContainerActorTestFixture.h"
#include "Platform/Core/Math/OrthoMatrix.h"
#include "Platform/Framework/Engine/SceneViewExtension.h"
#include "Platform/Framework/Engine/SceneViewProjectionData.h"
#include "Platform/Render/PngFrameWriter.h"
#include "Platform/Render/SceneRenderer.h"
#include "Source/Brackenfold/Actors/BFSelectionPlane.h"
#include "Source/Brackenfold/Actors/DataViz/BFGridActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSiteDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSitePlacementDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFTopLevelDesignOptionDataActor.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/BrackenfoldRender/BFLineRenderSceneViewExtension.h"
#include "Source/BrackenfoldRender/BrackenfoldRenderModule.h"
#include "tests/Support/RenderTestScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{
	constexpr int32 ImageSize = 256;
	// World units across the image, centred on the first building.
	constexpr double ViewSpan = 2000.0;
	const FVector2D ViewCentre(600.0, 400.0);
	const FColor MajorColor(250, 200, 0, 255);
	const FColor PerimeterColor(255, 0, 255, 255);

	void StartRenderModuleOnce()
	{
		static const bool bStarted = [] {
			FBrackenfoldRenderModule().StartupModule();
			return true;
		}();
		(void)bStarted;
	}

	FIntPoint PixelOf(double X, double Y)
	{
		const double Scale = ImageSize / ViewSpan;
		return FIntPoint(static_cast<int32>((X - ViewCentre.X) * Scale + ImageSize / 2), static_cast<int32>((Y - ViewCentre.Y) * Scale + ImageSize / 2));
	}

	bool IsNear(const FColor& A, const FColor& B)
	{
		return std::abs(A.R - B.R) <= 3 && std::abs(A.G - B.G) <= 3 && std::abs(A.B - B.B) <= 3;
	}

	class ContainerActorsEndToEndTest : public FContainerActorTestFixture
	{
	protected:
		ContainerActorsEndToEndTest()
		{
			Site->PerimeterData = MakePolyline(Site, nullptr, 4);
			const FVector2D Corners[] = {{-250.0, -200.0}, {1450.0, -200.0}, {1450.0, 1000.0}, {-250.0, 1000.0}};
			for (int32 Index = 0; Index < 4; ++Index)
			{
				Site->PerimeterData->GetNodes()[Index]->SetNodeCoords(Corners[Index]);
			}
			Site->PerimeterData->SetIsClosed(true);
			StyleTheScene();
			Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[0]});
			ProcessGameThreadTasks();
			Owner()->HandleRootFocusChanged(OptionA);
			Broker()->RequestSnapshotUpdate();
			ProcessGameThreadTasks();
		}

		void StyleTheScene()
		{
			FBFTheme& Theme = Tuneables()->Light();
			FBFGridLineRenderSettings Major;
			Major.GridLineWidth = 6.0f;
			Major.GridLineColor = MajorColor;
			FBFGridLineRenderSettings Minor;
			Minor.GridLineWidth = 2.0f;
			Minor.GridLineColor = FColor(90, 90, 90, 255);
			Theme.GridSettings.Add(EBFGridLineType::Major, Major);
			Theme.GridSettings.Add(EBFGridLineType::Minor, Minor);
			FBFLayerSet SiteLayer;
			SiteLayer.Layers = {EBFVisibilityLayerName::Site};
			Tuneables()->ActorToVisibilityLayer.Add(ABFSiteDataActor::StaticClass(), SiteLayer);
			FBFLineActorSettings Perimeter;
			Perimeter.LineColor = FLinearColor(PerimeterColor);
			Perimeter.LineSize = 6.0f;
			Theme.VisibilityLayerToLineStyle.Add(EBFVisibilityLayerName::Site, Perimeter);
		}

		ABFDesignCanvasActor* Canvas() const { return Owner()->CurrentCanvasActor; }

		static FSceneViewProjectionData TopView()
		{
			FSceneViewProjectionData View = RenderTestScene::MakeTopDownView({ImageSize, ImageSize}, FIntRect(), 3000.0, 6000.0);
			View.ViewOrigin = FVector(ViewCentre.X, ViewCentre.Y, 3000.0);
			View.ProjectionMatrix = FReversedZOrthoMatrix(ViewSpan * 0.5, ViewSpan * 0.5, 1.0 / 6000.0, 0.0);
			return View;
		}
	};

	TEST_F(ContainerActorsEndToEndTest, TheDataOwnersActorsBringUpTheWholeTreeInPlace)
	{
		ASSERT_NE(Canvas(), nullptr);
		ASSERT_NE(Owner()->CurrentDesignOptionActor, nullptr);
		EXPECT_EQ(Owner()->CurrentDesignOptionActor->DesignOptionData, OptionA);
		EXPECT_EQ(Canvas()->CanvasData, OptionA->Canvas);
		ASSERT_NE(Canvas()->SelectionPlane, nullptr);
		ASSERT_NE(Canvas()->GridActor, nullptr);
		EXPECT_EQ(Canvas()->GridActor->GetGridLines().size(), 198u);

		for (const UBFBuildingPlacementData* Placement : {PlacementA, PlacementB})
		{
			const ABFBuildingPlacementDataActor* Actor = PlacementActor(Canvas(), Placement);
			ASSERT_NE(Actor, nullptr);
			ASSERT_NE(Actor->BuildingDataActor, nullptr);
			const std::vector<UBFLevelData*>& Levels = Placement == PlacementA ? LevelsA : LevelsB;
			const double Expected[] = {0.0, Heights[0], Heights[0] + Heights[1]};
			for (size_t Index = 0; Index < 3; ++Index)
			{
				const ABFLevelDataActor* Level = LevelActor(Canvas(), Placement, Levels[Index]);
				ASSERT_NE(Level, nullptr);
				EXPECT_NEAR(WorldZ(Level), Placement->GetTransform().GetTranslation().Z + Expected[Index], 1e-4);
			}
		}
		const UBFSitePlacementData* SitePlacement = OptionA->Canvas->GetPlaceableDataOfType<UBFSitePlacementData>().front();
		const ABFSitePlacementDataActor* SiteActor = Cast<ABFSitePlacementDataActor>(Canvas()->FindPlacedActor(SitePlacement));
		ASSERT_NE(SiteActor, nullptr);
		ASSERT_NE(SiteActor->SiteDataActor, nullptr);
		EXPECT_EQ(SiteActor->SiteDataActor->PerimeterData, Site->PerimeterData);
	}

	TEST_F(ContainerActorsEndToEndTest, FocusingTheSecondLevelLiftsTheGridAndTheSelectionPlaneToIt)
	{
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
		ProcessGameThreadTasks();
		EXPECT_NEAR(Canvas()->GridActor->GetActorLocation().Z, Heights[0], 1e-4);
		EXPECT_NEAR(Canvas()->SelectionPlane->GetActorLocation().Z, Heights[0], 1e-4);
		EXPECT_FLOAT_EQ(OptionA->Canvas->CanvasSelectionPlaneZ, Heights[0]);
	}

	TEST_F(ContainerActorsEndToEndTest, ATopViewShowsAMajorGridLineTheXAxisAndTheSitePerimeter)
	{
		StartRenderModuleOnce();
		BF_REQUIRE_RENDER_THREAD();
		Tick();
		FBFLineRenderFrameData Lines;
		Lines.WorldLines = LineRenderer()->TakeLines();
		ASSERT_FALSE(Lines.WorldLines.empty());
		const std::shared_ptr<FBFLineRenderSceneViewExtension> Extension = FSceneViewExtensions::NewExtension<FBFLineRenderSceneViewExtension>(nullptr);
		FSceneRenderer Renderer(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
		RenderTestScene::RunOnRenderThread([&] { Extension->ApplyFrameData(Lines); });
		Renderer.RenderView(*World(), nullptr, TopView(), {ImageSize, ImageSize});
		Renderer.Flush();
		const FRenderedFrame Frame = Renderer.GetLastFrame();
		ASSERT_EQ(Frame.Size, FIntPoint(ImageSize, ImageSize));

		const std::filesystem::path Directory = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "viz";
		std::filesystem::create_directories(Directory);
		const std::string Path = (Directory / "container-actors.png").string();
		ASSERT_TRUE(PngFrameWriter::Write(Path, Frame.Size, Frame.Pixels));

		const auto At = [&Frame](FIntPoint Pixel) { return Frame.Pixels[Pixel.Y * ImageSize + Pixel.X]; };
		// The vertical centre line below the origin, away from the axes and the buildings.
		EXPECT_TRUE(IsNear(At(PixelOf(0.0, -120.0)), MajorColor)) << "see " << Path;
		EXPECT_TRUE(IsNear(At(PixelOf(1330.0, 0.0)), FColor(0, 255, 0, 255))) << "see " << Path;
		EXPECT_TRUE(IsNear(At(PixelOf(450.0, -200.0)), PerimeterColor)) << "see " << Path;
		EXPECT_FALSE(IsNear(At(PixelOf(450.0, -100.0)), PerimeterColor)) << "see " << Path;
	}
}
