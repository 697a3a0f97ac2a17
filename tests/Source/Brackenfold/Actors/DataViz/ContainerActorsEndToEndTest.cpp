// The small project's actor tree end to end: the data owner's canvas and design option actors bring
// up the selection plane, the grid, the site and building placements, the building and its three
// level actors, each where it belongs; the focused level carries the selection plane and the grid;
// and a top view drawn by the renderer with the frame's lines shows a major grid line in the
// theme's colour, the green X axis and the site's perimeter.
#include "SmallProjectVizFixture.h"

#include "Platform/Core/Math/OrthoMatrix.h"
#include "Platform/Framework/Engine/SceneViewExtension.h"
#include "Platform/Framework/Engine/SceneViewProjectionData.h"
#include "Platform/Render/PngFrameWriter.h"
#include "Platform/Render/SceneRenderer.h"
#include "Source/Brackenfold/Actors/BFSelectionPlane.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingPlacementDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFGridActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSiteDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSitePlacementDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFTopLevelDesignOptionDataActor.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSitePolylineRole.h"
#include "Source/BrackenfoldRender/BFLineRenderSceneViewExtension.h"
#include "Source/BrackenfoldRender/BrackenfoldRenderModule.h"
#include "tests/Support/RenderTestScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{
	// With the 2000 units below, one pixel covers about 7.8 units, so sample points need to lie
	// well inside a line or well away from it.
	constexpr int32 ImageSize = 256;
	// World units across the image, centred on the building.
	constexpr double ViewSpan = 2000.0;
	const FVector2D ViewCentre(600.0, 400.0);
	// The offset sets the placement apart from the canvas root, so a test can tell an actor that
	// stands on one from an actor that stands on the other.
	const FVector PlacementTranslation(40.0, 30.0, 0.0);
	const FColor MajorColor(250, 200, 0, 255);
	const FColor PerimeterColor(255, 0, 255, 255);

	void StartRenderModuleOnce()
	{
		// The static's initialiser runs at the first call and is skipped at later ones, so the
		// module is started once per process however many tests ask for it.
		static const bool bStarted = [] {
			FBrackenfoldRenderModule().StartupModule();
			return true;
		}();
		(void)bStarted;
	}

	// Maps a world point to its pixel in the top view, with X to the right and Y downwards. At
	// 0.128 pixels per unit, (450, -200) gives 128 - 19.2 = 108 and 128 - 76.8 = 51 after
	// truncation. Points more than 1000 units from the centre on either axis fall outside the
	// image, and the result is not limited to it.
	FIntPoint PixelOf(double X, double Y)
	{
		const double Scale = ImageSize / ViewSpan;
		return FIntPoint(static_cast<int32>((X - ViewCentre.X) * Scale + ImageSize / 2), static_cast<int32>((Y - ViewCentre.Y) * Scale + ImageSize / 2));
	}

	// Three steps of difference per channel allow for rounding in the colour conversion. Alpha is
	// not compared.
	bool IsNear(const FColor& A, const FColor& B)
	{
		return std::abs(A.R - B.R) <= 3 && std::abs(A.G - B.G) <= 3 && std::abs(A.B - B.B) <= 3;
	}

	class ContainerActorsEndToEndTest : public FSmallProjectVizFixture
	{
	protected:
		// Everything the actors read is in place before the root focus changes: the line renderer,
		// the site and its perimeter, the placement's transform and the theme.
		// HandleRootFocusChanged then brings up the actors. The snapshot request comes after it,
		// so that the subscriptions they made reach the broker before a test publishes changes.
		ContainerActorsEndToEndTest()
		{
			auto* GameInstance = Cast<UBFGameInstance>(World()->GetGameInstance());
			Lines = NewObject<UBFLineBatchComponent>(GameInstance);
			GameInstance->GlobalLineRenderer = Lines;

			// The small option's canvas places the small project's site, whose perimeter rings the building.
			SitePlacement = Small.Option->Canvas->GetPlaceableDataOfType<UBFSitePlacementData>().front();
			SitePlacement->SiteData = Small.Site;
			Small.Site->PerimeterData = MakePolyline(Small.Site, nullptr, 4);
			// The corners leave a margin around the building and lie inside the 2000 units of the
			// view, so all four sides can be seen in the image.
			const FVector2D Corners[] = {{-250.0, -200.0}, {1450.0, -200.0}, {1450.0, 1000.0}, {-250.0, 1000.0}};
			for (int32 Index = 0; Index < 4; ++Index)
			{
				Small.Site->PerimeterData->GetNodes()[Index]->SetNodeCoords(Corners[Index]);
			}
			Small.Site->PerimeterData->SetIsClosed(true);
			Tuneables()->SiteDataLocationOffset = FVector(0.0, 0.0, -2.0);
			Small.Placement->SetTransform(FTransform(PlacementTranslation));
			StyleTheScene();

			ProcessGameThreadTasks();
			Owner()->HandleRootFocusChanged(Small.Option);
			Broker()->RequestSnapshotUpdate();
			ProcessGameThreadTasks();
		}

		// Major grid lines, minor grid lines and the perimeter get clearly different colours, far
		// beyond the tolerance of IsNear, so a sampled pixel tells which of them was drawn. The
		// site actor needs its layer entry as well: the perimeter's style is found through that
		// layer.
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
		ABFBuildingPlacementDataActor* PlacementActor() const { return Cast<ABFBuildingPlacementDataActor>(Canvas()->FindPlacedActor(Small.Placement)); }

		// The half extents of the projection and the view's centre must agree with ViewSpan and
		// ViewCentre as PixelOf uses them, otherwise the samples miss the lines.
		static FSceneViewProjectionData TopView()
		{
			FSceneViewProjectionData View = RenderTestScene::MakeTopDownView({ImageSize, ImageSize}, FIntRect(), 3000.0, 6000.0);
			View.ViewOrigin = FVector(ViewCentre.X, ViewCentre.Y, 3000.0);
			View.ProjectionMatrix = FReversedZOrthoMatrix(ViewSpan * 0.5, ViewSpan * 0.5, 1.0 / 6000.0, 0.0);
			return View;
		}

		UBFLineBatchComponent* Lines = nullptr;
		UBFSitePlacementData* SitePlacement = nullptr;
	};

	TEST_F(ContainerActorsEndToEndTest, TheDataOwnersActorsBringUpTheWholeTreeInPlace)
	{
		ASSERT_NE(Canvas(), nullptr);
		const FVector Root = Canvas()->GetActorLocation();
		ASSERT_NE(Owner()->CurrentDesignOptionActor, nullptr);
		EXPECT_EQ(Owner()->CurrentDesignOptionActor->DesignOptionData, Small.Option);
		EXPECT_EQ(Canvas()->CanvasData, Small.Option->Canvas);

		ASSERT_NE(Canvas()->SelectionPlane, nullptr);
		// The plane takes X and Y from the canvas actor but its height from the canvas data, which
		// the focus test below sees change with the focused level.
		EXPECT_EQ(Canvas()->SelectionPlane->GetActorLocation(), FVector(Root.X, Root.Y, Small.Option->Canvas->CanvasSelectionPlaneZ));
		ASSERT_NE(Canvas()->GridActor, nullptr);
		EXPECT_EQ(Canvas()->GridActor->GetGridLines().size(), 198u);

		const ABFBuildingPlacementDataActor* Placement = PlacementActor();
		ASSERT_NE(Placement, nullptr);
		EXPECT_EQ(Placement->GetRootComponent()->GetAttachParent(), Canvas()->GetRootComponent());
		EXPECT_EQ(Placement->GetActorLocation(), Root + PlacementTranslation);
		const ABFBuildingDataActor* Building = Placement->BuildingDataActor;
		ASSERT_NE(Building, nullptr);
		EXPECT_EQ(Building->BuildingData, Small.Building);
		EXPECT_EQ(Building->GetRootComponent()->GetAttachParent(), Placement->GetRootComponent());
		ASSERT_EQ(Building->LevelActors.Num(), 3);
		for (int32 Index = 0; Index < 3; ++Index)
		{
			const ABFLevelDataActor* Level = Building->FindLevelActor(Small.Levels[Index]);
			ASSERT_NE(Level, nullptr);
			EXPECT_EQ(Level->GetRootComponent()->GetAttachParent(), Building->GetRootComponent());
			// The levels are equally high here, so each stands at its index times that height, on
			// top of the canvas root and the placement's translation.
			EXPECT_EQ(Level->GetActorLocation(), Root + PlacementTranslation + FVector(0.0, 0.0, Index * FBFSmallProject::LevelHeight));
			EXPECT_EQ(Level->GetLevelBelow(), Index > 0 ? Small.Levels[Index - 1] : nullptr);
		}

		const ABFSitePlacementDataActor* SiteActor = Cast<ABFSitePlacementDataActor>(Canvas()->FindPlacedActor(SitePlacement));
		ASSERT_NE(SiteActor, nullptr);
		ASSERT_NE(SiteActor->SiteDataActor, nullptr);
		// The site placement has no translation of its own in this setup; the -2 is the site
		// offset set in the tuneables.
		EXPECT_EQ(SiteActor->GetActorLocation(), Root + FVector(0.0, 0.0, -2.0));
		EXPECT_EQ(SiteActor->SiteDataActor->PerimeterData, Small.Site->PerimeterData);
	}

	TEST_F(ContainerActorsEndToEndTest, FocusingTheSecondLevelLiftsTheGridAndTheSelectionPlaneToIt)
	{
		Manager()->SetNewFocusChain(Project(), {Small.Option, Small.Placement, Small.Levels[1]});
		ProcessGameThreadTasks();
		const FVector Level = PlacementActor()->BuildingDataActor->FindLevelActor(Small.Levels[1])->GetActorLocation();
		// The grid takes over the level's whole location, including the placement's translation.
		// For the selection plane just the height is checked, with a small tolerance, and the
		// canvas data must hold the same height.
		EXPECT_EQ(Canvas()->GridActor->GetActorLocation(), Level);
		EXPECT_NEAR(Canvas()->SelectionPlane->GetActorLocation().Z, FBFSmallProject::LevelHeight, 1e-4);
		EXPECT_FLOAT_EQ(Small.Option->Canvas->CanvasSelectionPlaneZ, FBFSmallProject::LevelHeight);

		// Shortening the chain to the design option removes the focused level, and both the grid
		// and the plane have to return to the canvas.
		Manager()->SetNewFocusChain(Project(), {Small.Option});
		ProcessGameThreadTasks();
		EXPECT_EQ(Canvas()->GridActor->GetActorLocation(), Canvas()->GetActorLocation());
		EXPECT_NEAR(Canvas()->SelectionPlane->GetActorLocation().Z, Canvas()->GetActorLocation().Z, 1e-4);
	}

	TEST_F(ContainerActorsEndToEndTest, ATopViewShowsAMajorGridLineTheXAxisAndTheSitePerimeter)
	{
		StartRenderModuleOnce();
		BF_REQUIRE_RENDER_THREAD();
		// The tick lets the actors hand their lines to the batch component, and TakeLines then
		// collects them for the frame. The check for an empty result separates a scene that drew
		// nothing from a fault in the rendering.
		Tick();
		FBFLineRenderFrameData FrameLines;
		FrameLines.WorldLines = Lines->TakeLines();
		ASSERT_FALSE(FrameLines.WorldLines.empty());
		const std::shared_ptr<FBFLineRenderSceneViewExtension> Extension = FSceneViewExtensions::NewExtension<FBFLineRenderSceneViewExtension>(nullptr);
		FSceneRenderer Renderer(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
		// The extension receives the lines on the render thread and before the view is rendered,
		// since that view is the one that has to show them. Flush comes before the frame is read
		// back.
		RenderTestScene::RunOnRenderThread([&] { Extension->ApplyFrameData(FrameLines); });
		Renderer.RenderView(*World(), nullptr, TopView(), {ImageSize, ImageSize});
		Renderer.Flush();
		const FRenderedFrame Frame = Renderer.GetLastFrame();
		ASSERT_EQ(Frame.Size, FIntPoint(ImageSize, ImageSize));

		const std::filesystem::path Directory = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "viz";
		std::filesystem::create_directories(Directory);
		const std::string Path = (Directory / "container-actors.png").string();
		// The image is written before any colour is checked, so the path in a failure message
		// leads to the picture that failed.
		ASSERT_TRUE(PngFrameWriter::Write(Path, Frame.Size, Frame.Pixels));

		// Pixels are stored row by row from the top, so the index is the row times the image width
		// plus the column.
		const auto At = [&Frame](FIntPoint Pixel) { return Frame.Pixels[Pixel.Y * ImageSize + Pixel.X]; };
		// The grid stands on the focused first level, at the placement's translation: its axes start
		// there, while its lines keep the centre they were built around, the canvas root. The
		// vertical centre line below the building, and the X axis beyond the building's east side.
		const FVector Root = Canvas()->GetActorLocation();
		const FVector Grid = Canvas()->GridActor->GetActorLocation();
		ASSERT_EQ(Grid, Root + PlacementTranslation);
		EXPECT_TRUE(IsNear(At(PixelOf(Root.X, -120.0)), MajorColor)) << "see " << Path;
		EXPECT_TRUE(IsNear(At(PixelOf(1330.0, Grid.Y)), FColor(0, 255, 0, 255))) << "see " << Path;
		// The first point lies on the perimeter's side at Y = -200, between its corners at -250
		// and 1450. The second is 100 units, about 13 pixels, further in, and shows that the
		// perimeter is drawn as a line and not as a filled area.
		EXPECT_TRUE(IsNear(At(PixelOf(450.0, -200.0)), PerimeterColor)) << "see " << Path;
		EXPECT_FALSE(IsNear(At(PixelOf(450.0, -100.0)), PerimeterColor)) << "see " << Path;
	}
}
