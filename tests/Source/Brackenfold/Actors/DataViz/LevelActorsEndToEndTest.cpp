// The small project end to end: level actors of its three levels spawn their children on the real
// caches, the meshes carry their selection ids and the styles' materials, and a top view of the
// focused first level drawn by the renderer shows each space in its type's colour, the wall
// between them and nothing outside the building.
#include "SmallProjectVizFixture.h"

#include "Platform/Core/Math/OrthoMatrix.h"
#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Framework/Engine/SceneViewProjectionData.h"
#include "Platform/Render/PngFrameWriter.h"
#include "Platform/Render/SceneRenderer.h"
#include "Source/Brackenfold/Actors/DataViz/BFBoundaryDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCosmeticRoofActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"
#include "tests/Support/RenderTestScene.h"

#include <filesystem>
#include <set>

namespace
{
	constexpr int32 ImageSize = 256;
	// World units across the image.
	constexpr double ViewSpan = 1400.0;
	const FVector ViewCentre(FBFSmallProject::Width / 2, FBFSmallProject::Depth / 2, 0.0);

	// The 16-bit id a vertex colour carries as (0, low / 255, high / 255).
	uint16 IdOf(const FVector3f& Color)
	{
		return static_cast<uint16>(std::lround(Color.Y * 255.0f) | (std::lround(Color.Z * 255.0f) << 8));
	}

	std::set<uint16> IdsOf(const FDynamicMesh3& Mesh)
	{
		std::set<uint16> Ids;
		if (!Mesh.HasVertexColors())
		{
			return Ids;
		}
		for (int32 Vertex = 0; Vertex < Mesh.MaxVertexID(); ++Vertex)
		{
			if (Mesh.IsVertex(Vertex))
			{
				Ids.insert(IdOf(Mesh.GetVertexColor(Vertex)));
			}
		}
		return Ids;
	}

	class LevelActorsEndToEndTest : public FSmallProjectVizFixture
	{
	protected:
		LevelActorsEndToEndTest()
		{
			GiveEveryMeshKindAMaterial();
			for (int32 Index = 0; Index < 3; ++Index)
			{
				LevelActors.push_back(SpawnSmallLevelActor(Index));
			}
			DeliverMeshes();
		}

		// Straight down on the middle of the building, ViewSpan units across the image.
		static FSceneViewProjectionData TopView()
		{
			FSceneViewProjectionData View = RenderTestScene::MakeTopDownView({ImageSize, ImageSize}, FIntRect(), 3000.0, 6000.0);
			View.ViewOrigin = FVector(ViewCentre.X, ViewCentre.Y, 3000.0);
			View.ProjectionMatrix = FReversedZOrthoMatrix(ViewSpan * 0.5, ViewSpan * 0.5, 1.0 / 6000.0, 0.0);
			return View;
		}

		static FIntPoint PixelOf(double X, double Y)
		{
			const double Scale = ImageSize / ViewSpan;
			return FIntPoint(static_cast<int32>((X - ViewCentre.X) * Scale + ImageSize / 2), static_cast<int32>((Y - ViewCentre.Y) * Scale + ImageSize / 2));
		}

		std::vector<ABFLevelDataActor*> LevelActors;
	};

	TEST_F(LevelActorsEndToEndTest, EveryLevelShowsItsSpacesWallAndBoundaryWithTheirIdsAndMaterials)
	{
		for (ABFLevelDataActor* Actor : LevelActors)
		{
			for (UBFSpaceData* Space : {Small.West, Small.East})
			{
				ABFSpaceDataActor* SpaceActor = Actor->FindSpaceActor(Space);
				ASSERT_NE(SpaceActor, nullptr);
				const FDynamicMesh3& Mesh = *SpaceActor->DynamicMeshComponent->GetMesh();
				EXPECT_GT(Mesh.TriangleCount(), 0);
				const std::set<uint16> Ids = IdsOf(Mesh);
				EXPECT_TRUE(std::any_of(Ids.begin(), Ids.end(), [](uint16 Id) { return Id != 0; })) << "the slab carries its space's id";
				const UMaterialInstanceDynamic* Material = Cast<UMaterialInstanceDynamic>(SpaceActor->DynamicMeshComponent->GetMaterial(0));
				ASSERT_NE(Material, nullptr);
				EXPECT_EQ(*Material->VectorParameterValues.Find(FName("BaseColor")), Space->SpaceTypeData->Color);
			}
			// The two spaces of a level carry different ids.
			const std::set<uint16> West = IdsOf(*Actor->FindSpaceActor(Small.West)->DynamicMeshComponent->GetMesh());
			const std::set<uint16> East = IdsOf(*Actor->FindSpaceActor(Small.East)->DynamicMeshComponent->GetMesh());
			EXPECT_NE(West, East);

			ABFPolyLineActor* Wall = Actor->FindKeyPolylineActor(Small.Wall);
			ASSERT_NE(Wall, nullptr);
			EXPECT_GT(Wall->DynamicMeshComponent->GetMesh()->TriangleCount(), 0);
			ABFBoundaryDataActor* Boundary = Actor->GetBoundaryActor();
			ASSERT_NE(Boundary, nullptr);
			EXPECT_GT(Boundary->DynamicMeshComponent->GetMesh()->TriangleCount(), 0);
			EXPECT_NE(Cast<UMaterialInstanceDynamic>(Boundary->DynamicMeshComponent->GetMaterial(0)), nullptr);
		}
		// The focused first level shows; the two above are hidden, their roofs with them.
		EXPECT_FALSE(LevelActors[0]->IsHidden());
		EXPECT_TRUE(LevelActors[1]->IsHidden());
		EXPECT_TRUE(LevelActors[2]->IsHidden());
	}

	TEST_F(LevelActorsEndToEndTest, ATopViewOfTheFocusedLevelShowsTheSpacesInTheirColoursAndTheWallBetween)
	{
		BF_REQUIRE_RENDER_THREAD();
		FSceneRenderer Renderer(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
		Renderer.RenderView(*World(), nullptr, TopView(), {ImageSize, ImageSize});
		Renderer.Flush();
		const FRenderedFrame Frame = Renderer.GetLastFrame();
		ASSERT_EQ(Frame.Size, FIntPoint(ImageSize, ImageSize));

		const std::filesystem::path Directory = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "viz";
		std::filesystem::create_directories(Directory);
		const std::string Path = (Directory / "level-actors.png").string();
		ASSERT_TRUE(PngFrameWriter::Write(Path, Frame.Size, Frame.Pixels));

		const auto At = [&Frame](FIntPoint Pixel) { return Frame.Pixels[Pixel.Y * ImageSize + Pixel.X]; };
		const FColor West = At(PixelOf(400, 400));
		const FColor East = At(PixelOf(1000, 400));
		const FColor Wall = At(PixelOf(FBFSmallProject::WallX, 400));
		const FColor Outside = At(PixelOf(-60, 400));
		// Office is red, Lobby blue.
		EXPECT_GT(West.R, West.G + 60) << "see " << Path;
		EXPECT_GT(West.R, West.B + 60) << "see " << Path;
		EXPECT_GT(East.B, East.R + 60) << "see " << Path;
		EXPECT_GT(East.B, East.G + 30) << "see " << Path;
		EXPECT_NE(Wall, West) << "see " << Path;
		EXPECT_NE(Wall, East) << "see " << Path;
		EXPECT_NE(Outside, West) << "see " << Path;
		EXPECT_NE(Outside, East) << "see " << Path;
		EXPECT_EQ(Outside, At(FIntPoint(1, 1))) << "nothing is drawn outside the building; see " << Path;
	}
}
