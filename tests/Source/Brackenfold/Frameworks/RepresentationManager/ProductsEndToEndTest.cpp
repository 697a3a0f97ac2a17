// The small project's products end to end: the products run's last stage commits "Products" and
// "StructuralWall" for the placement, the style driver styles a selected, an invalid and an
// overlay-coloured column, the representation manager actor groups them into instanced
// components, and a top view (written to test-output/viz/rep-styles.png) shows the columns in
// their looks and nothing where the notched connector is hidden.
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Render/PngFrameWriter.h"
#include "Platform/Render/SceneRenderer.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Enums/BFNotchType.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFUpdateProductRepresentationsStage.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleDriver.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationAssetIds.h"
#include "tests/Source/Brackenfold/Frameworks/RepresentationManager/RepresentationWorldFixture.h"
#include "tests/Source/Brackenfold/Scene/Representation/RepresentationSceneFixture.h"
#include "tests/Source/Brackenfold/Support/SmallProject.h"
#include "tests/Support/RenderTestScene.h"

#include <algorithm>
#include <bit>
#include <filesystem>

// One test takes products from plan data to pixels. The fixture builds a small project with its
// own theme, visible layers, variants and empty plans; the test fills in columns, a notched
// connector and a wall, then runs the stage, the style driver and a frame, in that order. Each
// step reads what the one before left behind: the stage commits entries, the driver installs looks
// for them, and the frame turns both into instanced components. Box meshes are then handed to
// those components so that a rendered top view can be checked.
IMPLEMENT_CLASS(ACameraSceneGameMode, "/Script/BrackenfoldTests")
{
}

namespace
{
	// Distinct asset ids put columns and connectors in separate component groups, which the test
	// later looks up by these ids.
	const FGuid ColumnAsset(0xC01, 1, 1, 1);
	const FGuid ConnectorAsset(0xC02, 2, 2, 2);
	const FGuid WallAsset(0xC03, 3, 3, 3);
	const FColor InvalidRed(220, 0, 0, 255);
	const FColor OverlayGreen(0, 200, 0, 255);

	class ProductsEndToEnd : public RepresentationScene
	{
	protected:
		ProductsEndToEnd()
			: Small(FBFSmallProject::Build(Project))
		{
			// A theme of our own, so the invalid look can be chosen.
			auto* GameInstance = Cast<UBFGameInstance>(Loop.GetWorld()->GetGameInstance());
			auto* Tuneables = NewObject<URepresentationTestTuneables>(GameInstance, "ProductsEndToEndTuneables");
			// The camera settings are copied from the current asset before the next line replaces
			// it.
			Tuneables->DefaultCameraSettings = GameInstance->TuneableDataAsset->DefaultCameraSettings;
			GameInstance->TuneableDataAsset = Tuneables;
			Tuneables->Light().InvalidProductStyle.Color = InvalidRed;

			std::vector<EBFVisibilityLayerName> Layers;
			// Count is the end marker and not a layer, so the loop stops before it. The Problems
			// layer has to be visible too, or an invalid product would not get its look.
			for (int32 Layer = 0; Layer < static_cast<int32>(EBFVisibilityLayerName::Count); ++Layer)
			{
				Layers.push_back(static_cast<EBFVisibilityLayerName>(Layer));
			}
			FBFVisibilityManager::SetLayerFlags(Layers, /*bVisible=*/true, /*bEditable=*/std::nullopt);
			BFWorldAccess::GetFocusManager(Controller)->SetNewFocusChain(Project, {Small.Option, Small.Placement});

			Steel = AddVariant(ColumnAsset, EBFProductDisplayMaterial::Steel, 0.0f);
			Connector = AddVariant(ConnectorAsset, EBFProductDisplayMaterial::Steel, 0.0f);
			Wall = AddVariant(WallAsset, EBFProductDisplayMaterial::Wood, 20.0f);
			for (UBFLevelData* Level : Small.Levels)
			{
				// The plans must exist before Add is called, since it stores its instances in the
				// first level's plan.
				Level->CalculatedStructuralPlan = FBFSmallProject::Register<UBFCalculatedStructuralPlan>(Project, Level);
			}
			// The working data is reset before its per-level list is sized; the test later writes
			// to entry 0 of that list.
			Data.ResetWorkingData(3);
			Data.GetWorkingData()->FrameLevelData.resize(3);
		}

		FGuid AddVariant(const FGuid& Asset, EBFProductDisplayMaterial Material, float Thickness)
		{
			FBFProductVariant Variant;
			Variant.VariantId = FGuid::NewGuid();
			Variant.AssetId = Asset;
			Variant.DisplayMaterial = Material;
			Variant.Depth = Variant.Width = Variant.Length = 40.0f;
			Variant.Thickness = Thickness;
			Project->Library->ProductPool.Variants.Add(Variant.VariantId, Variant);
			return Variant.VariantId;
		}

		// The result refers to the copy stored in the plan, not to the local one, so flags and
		// notch sizes set on it afterwards are seen by the stage and the driver.
		FBFProductInstance& Add(EBFStructuralRole Role, const FGuid& Variant, const std::vector<FVector>& Positions)
		{
			FBFProductInstance Instance;
			Instance.InstanceId = FGuid::NewGuid();
			Instance.LevelId = Small.Levels[0]->GetObjectId();
			Instance.Role = Role;
			Instance.VariantId = Variant;
			Instance.PhysicalPositions = Positions;
			Instance.ForwardVector = FVector(1, 0, 0);
			Instance.UpVector = FVector(0, 0, 1);
			return *Small.Levels[0]->CalculatedStructuralPlan->Instances.Add(Instance);
		}

		FBFProductInstanceKey KeyOf(const FBFProductInstance& Instance) const { return {Instance.InstanceId, Small.Levels[0]->GetObjectId()}; }

		// A steel column standing at (X, Y) on the first level, 120 high.
		FBFProductInstance& AddColumn(double X, double Y) { return Add(EBFStructuralRole::Column, Steel, {FVector(X, Y, 0), FVector(X, Y, 120)}); }

		const FBFRepresentationContent* Content(std::string_view Name) const
		{
			// Null if the stage has committed nothing under this name for the placement.
			return Manager().FindContent(FBFRepresentationManager::MakeRepresentationKey(Name, {Small.Placement->GetObjectId()}));
		}

		FBFSmallProject Small;
		FBFStructuralProductsPipelineData Data;
		FGuid Steel;
		FGuid Connector;
		FGuid Wall;
	};

	// The packed sRGB colour the actor hands each styled instance.
	uint32 Packed(const FColor& Color)
	{
		// Red ends up in the top byte and alpha in the lowest: (220, 0, 0, 255) becomes
		// 0xDC0000FF. Each channel is widened to unsigned first, because shifting a promoted
		// signed value of 128 or more by 24 would reach the sign bit.
		return (uint32(Color.R) << 24) | (uint32(Color.G) << 16) | (uint32(Color.B) << 8) | uint32(Color.A);
	}
}

TEST_F(ProductsEndToEnd, TheStageCommitsTheProductsAndTheDriverStylesThemInTheirGroups)
{
	BF_REQUIRE_RENDER_THREAD();
	AddColumn(-60, -40);
	const FBFProductInstance& Overlaid = AddColumn(40, -40);
	FBFProductInstance& Invalid = AddColumn(-60, 60);
	// This column and the other three differ only in position and in how they are marked, so
	// differences in their looks come from the styles.
	const FBFProductInstance& Selected = AddColumn(40, 60);
	Invalid.bIsValid = false;
	FBFProductInstance& Notched = Add(EBFStructuralRole::BeamToColumnConnector, Connector, {FVector(0, 0, 20)});
	Notched.Dimensionality.Value = 0;
	Notched.NotchType.Value = static_cast<uint32>(EBFNotchType::Face);
	Notched.NotchHeight = Notched.NotchWidth = Notched.NotchDepth = 40.0f;
	FBFProductInstance& WallFace = Add(EBFStructuralRole::StructuralWall, Wall,
		{FVector(-100, -110, 0), FVector(100, -110, 0), FVector(100, -110, 300), FVector(-100, -110, 300)});
	FBFWallRecord Segment{FVector2D(-100, -110), FVector2D(100, -110), 20.0, {}};
	// The record names the wall's face by instance id. This has to happen before push_back, which
	// stores a copy of the record.
	Segment.LayerInstanceIds.Add(WallFace.InstanceId);
	Data.GetWorkingData()->FrameLevelData[0].TrimmedWalls.push_back(Segment);

	FBFProductInstanceStyle Overlay;
	Overlay.Key = KeyOf(Overlaid);
	Overlay.OverlayColor = OverlayGreen;
	// Overlay and selection are set before the driver is called, since it gathers them into the
	// pair during that call.
	Small.Building->SetProductInstanceStyles({Overlay}, /*bReplaceAll=*/true);
	Controller->ProjectDataOwner->GetSelectionData()->AddSelectedProductObject(KeyOf(Selected));

	FBFUpdateProductRepresentationsStage Stage(&Data);
	ASSERT_TRUE(Stage.Execute(Small.Building));
	ASSERT_NE(Content("Products"), nullptr);
	ASSERT_NE(Content("StructuralWall"), nullptr);
	// Four columns and the connector. The wall's face is also an instance in the plan but goes
	// into the other representation.
	EXPECT_EQ(Content("Products")->Entries.size(), 5u);
	EXPECT_EQ(Content("StructuralWall")->Entries.size(), 1u) << "the wall's box";

	UpdateProductRepresentationStyles(*Small.Placement, nullptr);
	// The components looked up below are brought up to date by this frame; it must follow the
	// driver, or they would be grouped without the new styles.
	Frame();
	// Columns are drawn without procedural texture scaling, which is part of their group's key.
	const auto ColumnKey = [](bool bDrawOnTop)
	{
		FBFInstancedRenderStreamableAssetType Key = MeshKey(ColumnAsset, false, bDrawOnTop);
		// Without this flag the key would name a different group and the lookup would not find the
		// columns.
		Key.bOldProceduralTextureHack = true;
		return Key;
	};
	UBFStreamedInstancedStaticMeshComponent* Columns = ComponentOf(ColumnKey(false));
	UBFStreamedInstancedStaticMeshComponent* OnTop = ComponentOf(ColumnKey(/*bDrawOnTop=*/true));
	UBFStreamedInstancedStaticMeshComponent* Hidden = ComponentOf(MeshKey(ConnectorAsset, /*bTransparent=*/true));
	ASSERT_NE(Columns, nullptr);
	ASSERT_NE(OnTop, nullptr) << "the selected column draws on top";
	ASSERT_NE(Hidden, nullptr) << "the notched connector is see-through";
	EXPECT_EQ(OnTop->GetInstanceCount(), 1);
	// The plain, the overlaid and the invalid column share a component, because colour is carried
	// per instance. Only drawing on top moves the selected one to another group.
	EXPECT_EQ(Columns->GetInstanceCount(), 3);
	// Slot 3 carries the instance's opacity, which is 0 for the hidden connector.
	EXPECT_EQ(Hidden->GetCustomDataValue(0, 3), 0.0f);
	std::vector<uint32> Colours;
	for (int32 Instance = 0; Instance < Columns->GetInstanceCount(); ++Instance)
	{
		// Slot 2 is a float whose bits are the packed colour. A numeric conversion would give a
		// different number, so the bits are reinterpreted. The colours are then searched for
		// rather than indexed, as the order of instances isn't fixed here.
		Colours.push_back(std::bit_cast<uint32>(Columns->GetCustomDataValue(Instance, 2)));
	}
	EXPECT_NE(std::find(Colours.begin(), Colours.end(), Packed(InvalidRed)), Colours.end()) << "the invalid column";
	EXPECT_NE(std::find(Colours.begin(), Colours.end(), Packed(OverlayGreen)), Colours.end()) << "the overlay colour on opaque black";

	Columns->OnStreamedMeshLoaded(RenderTestScene::MakeBoxMesh(FVector(-20, -20, 0), FVector(20, 20, 40)), ColumnAsset);
	OnTop->OnStreamedMeshLoaded(RenderTestScene::MakeBoxMesh(FVector(-20, -20, 0), FVector(20, 20, 40)), ColumnAsset);
	// The hidden component is given a mesh as well, a box of 100 around the origin. The empty
	// centre in the picture then proves that opacity hid it, not that there was nothing to draw.
	Hidden->OnStreamedMeshLoaded(RenderTestScene::MakeBoxMesh(FVector(-50, -50, 0), FVector(50, 50, 100)), ConnectorAsset);
	FSceneRenderer Renderer(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
	Renderer.RenderView(*Loop.GetWorld(), nullptr, RenderTestScene::MakeTopDownView({256, 256}), {256, 256});
	// The renderer works through a render thread, so the frame is read back only after the queued
	// work is flushed.
	Renderer.Flush();
	const FRenderedFrame Image = Renderer.GetLastFrame();
	ASSERT_EQ(Image.Size, FIntPoint(256, 256));
	const std::filesystem::path Output = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "viz";
	// The folder has to exist before the picture is written; the call does no harm if it's already
	// there.
	std::filesystem::create_directories(Output);
	EXPECT_TRUE(PngFrameWriter::Write((Output / "rep-styles.png").string(), Image.Size, Image.Pixels));

	// World (x, y) falls on pixel (x + 128, y + 128).
	const auto Pixel = [&Image](int32 X, int32 Y) { return Image.Pixels[static_cast<std::size_t>((Y + 128) * 256 + X + 128)]; };
	// Pixel (10, 10) is world (-118, -118), outside the columns and beyond the wall's end at x =
	// -100, so it gives the background colour.
	const FColor Empty = Image.Pixels[10 * 256 + 10];
	EXPECT_NE(Pixel(-60, -40), Empty) << "the plain column";
	// World (40, -40) is column 168 of row 88. Lighting changes the exact shade, so the checks use
	// thresholds: green clearly present, red nearly absent.
	EXPECT_GT(Pixel(40, -40).G, 100) << "the overlay colour, lit";
	EXPECT_LT(Pixel(40, -40).R, 60);
	EXPECT_GT(Pixel(-60, 60).R, 120) << "the invalid look";
	EXPECT_LT(Pixel(-60, 60).G, 60);
	EXPECT_EQ(Pixel(0, 0), Empty) << "the notched connector is hidden";
}
