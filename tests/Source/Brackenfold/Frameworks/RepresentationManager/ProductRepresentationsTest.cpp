// The "Products" and "StructuralWall" representations of building A's placement: what each role
// adds, its transform, style and key, and the walls' boxes and extrusions.
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Enums/BFNotchType.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFUpdateProductRepresentationsStage.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFDefaultProductRepresentationPusher.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentations.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationAssetIds.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include "tests/Source/Brackenfold/Frameworks/RepresentationManager/RepresentationWorldFixture.h"

namespace
{
	// Every variant made here uses this one asset id, so a test can tell it from the wall assets
	// by comparison.
	const FGuid ColumnMesh(0xC0, 1, 1, 1);

	class ProductRepresentations : public FRepresentationWorldFixture
	{
	protected:
		ProductRepresentations()
		{
			// The working data has to be set up before its levels can be sized. Three levels match
			// the ones the tests index in building A.
			Data.ResetWorkingData(3);
			Data.GetWorkingData()->FrameLevelData.resize(3);
		}

		const FGuid& AddVariant(EBFProductDisplayMaterial Material, float Depth, float Width, float Thickness = 0.0f, float Length = 100.0f)
		{
			FBFProductVariant Variant;
			Variant.VariantId = FGuid::NewGuid();
			Variant.DisplayMaterial = Material;
			Variant.Depth = Depth;
			Variant.Width = Width;
			Variant.Length = Length;
			Variant.Thickness = Thickness;
			Variant.AssetId = ColumnMesh;
			// The variant goes into both the project's library and the run's own pool, so a lookup
			// in either finds it under the same id.
			Project()->Library->ProductPool.Variants.Add(Variant.VariantId, Variant);
			Data.GetWorkingData()->ProductPool.Variants.Add(Variant.VariantId, Variant);
			// The id returned is the one stored in the library, because the local variant ends
			// with this call. Tests that use the id more than once keep a copy.
			return Project()->Library->ProductPool.Variants.Find(Variant.VariantId)->VariantId;
		}

		FBFProductInstance& AddProduct(int32 Level, EBFStructuralRole Role, const FGuid& Variant, const std::vector<FVector>& Positions)
		{
			FBFProductInstance& Instance = AddInstance(Level, Role, Positions);
			Instance.VariantId = Variant;
			// Every product starts facing +X with +Z up, so the tests can work out expected axes
			// and offsets by hand. A caller changes other fields through the returned reference.
			Instance.ForwardVector = FVector(1, 0, 0);
			Instance.UpVector = FVector(0, 0, 1);
			return Instance;
		}

		// What FillProducts (or the walls) adds for placement A into an update that is then dropped.
		FBFRepresentationContent Fill(bool bWalls = false)
		{
			const FBFProductRepresentationPlacement Placement{PlacementA, BFSpatialGraph::Build(PlacementA)};
			// The update is filled but never committed, so repeated calls within one test do not
			// build on each other's content.
			FBFRepresentationUpdate Update = Representations().BeginUpdate(Representations().GetOrCreateRepresentation("Test", {}));
			BFProductRepresentations::FSkipped Skipped;
			if (bWalls)
			{
				BFProductRepresentations::FillStructuralWalls(&Data, Placement, Update, Skipped);
			}
			else
			{
				BFProductRepresentations::FillProducts(&Data, Placement, Update, Skipped);
			}
			// Skipped instances are gathered during the fill and reported here together, which is
			// why several with the same cause give one message.
			Skipped.Report();
			// The content is returned by value, so it outlives the update it was read from.
			return Update.GetContent();
		}

		static const FTransform& TransformOf(const FBFRepresentationContent& Content, std::size_t Entry)
		{
			// An entry holds indices into the content's arrays rather than the values. The result
			// refers into the content passed in, so that content must be kept in a variable while
			// it is used.
			return Content.Transforms[static_cast<std::size_t>(Content.Entries[Entry].TransformIndex)];
		}
		static const FBFRepresentationStyle& StyleOf(const FBFRepresentationContent& Content, std::size_t Entry)
		{
			return Content.Styles[static_cast<std::size_t>(Content.Entries[Entry].StyleIndex)];
		}

		FBFStructuralProductsPipelineData Data;
	};

	void ExpectVector(const FVector& Actual, const FVector& Expected, const char* What)
	{
		EXPECT_NEAR(Actual.X, Expected.X, 1e-4) << What;
		EXPECT_NEAR(Actual.Y, Expected.Y, 1e-4) << What;
		EXPECT_NEAR(Actual.Z, Expected.Z, 1e-4) << What;
	}
}

TEST_F(ProductRepresentations, ASteelColumnKeepsItsMeshWidthAndAWoodColumnIsScaled)
{
	// Moving the placement by 1000 makes building coordinates and world coordinates differ, so a
	// transform that ignored the placement would show.
	PlacementA->SetTransform(FTransform(FVector(1000, 0, 0)));
	const FBFProductInstance& Steel =
		AddProduct(1, EBFStructuralRole::Column, AddVariant(EBFProductDisplayMaterial::Steel, 20, 30), {FVector(100, 50, 300), FVector(100, 50, 600)});
	// The wood column is 20 deep, 30 wide and 250 high, which gives the scale (0.2, 0.3, 2.5) at
	// 100 units to 1. The steel one has the same section but is scaled in height alone, 300 to 3.
	AddProduct(1, EBFStructuralRole::Column, AddVariant(EBFProductDisplayMaterial::Wood, 20, 30), {FVector(0, 0, 300), FVector(0, 0, 550)});
	const FBFRepresentationContent Content = Fill();
	ASSERT_EQ(Content.Entries.size(), 2u);

	ExpectVector(TransformOf(Content, 0).GetScale3D(), FVector(1, 1, 3), "steel");
	// The placement's 1000 is added to the column's own x of 100, while y and z stay as they are.
	ExpectVector(TransformOf(Content, 0).GetTranslation(), FVector(1100, 50, 300), "steel stands on its first position");
	ExpectVector(TransformOf(Content, 1).GetScale3D(), FVector(0.2, 0.3, 2.5), "wood");
	ExpectVector(TransformOf(Content, 0).TransformVector(FVector(1, 0, 0)), FVector(1, 0, 0), "X is forward");
	// TransformVector applies the scale too, so the up axis comes back with length 3 instead of 1.
	ExpectVector(TransformOf(Content, 0).TransformVector(FVector(0, 0, 1)), FVector(0, 0, 3), "Z is up");

	const auto& Mesh = std::get<FBFRepresentationMeshInstance>(Content.GetElement(Content.Entries[0]));
	EXPECT_EQ(Mesh.AssetId, ColumnMesh);
	EXPECT_TRUE(Mesh.bDisableProceduralTextureScaling);
	const FBFRepresentationStyle& Style = StyleOf(Content, 0);
	EXPECT_EQ(Style.Role, EBFStructuralRole::Column);
	EXPECT_EQ(Style.LevelIndex, 1);
	EXPECT_EQ(Style.LevelIds, std::vector<FGuid>{LevelsA[1]->GetObjectId()});
	EXPECT_EQ(Style.DisplayMaterial, EBFProductDisplayMaterial::Steel);
	EXPECT_EQ(Style.DesignOptionId, OptionA->GetObjectId());
	EXPECT_EQ(Style.ProductInstanceKey, KeyOn(1, Steel.InstanceId));
	// An unnotched product leaves this value unset, which is not the same as false.
	EXPECT_EQ(Style.bIsNotched, std::nullopt);
	// The entry's own key and the key in its style must agree, both naming the level and the
	// instance.
	EXPECT_EQ(Content.Keys[static_cast<std::size_t>(Content.Entries[0].KeyIndex)], KeyOn(1, Steel.InstanceId));
}

TEST_F(ProductRepresentations, NotchedPointConnectorsAreSizedByTheirNotchAndAGoalpostHasTwoPosts)
{
	const FGuid Variant = AddVariant(EBFProductDisplayMaterial::Steel, 5, 5);
	struct FCase
	{
		EBFNotchType Notch;
		std::size_t Instances;
	};
	for (const FCase& Case : {FCase{EBFNotchType::Unnotched, 1}, FCase{EBFNotchType::Face, 1}, FCase{EBFNotchType::Shoulder, 1}, FCase{EBFNotchType::Goalpost, 2}})
	{
		// Each case starts from an empty pool, so the entry count belongs to the one connector
		// added next.
		PlanOf(0).Instances = FBFProductInstancePool();
		FBFProductInstance& Connector = AddProduct(0, EBFStructuralRole::BeamToColumnConnector, Variant, {FVector(10, 20, 30)});
		// Zero dimensions make it a point connector, placed by its single position.
		Connector.Dimensionality.Value = 0;
		Connector.NotchType.Value = static_cast<uint32>(Case.Notch);
		Connector.NotchHeight = 40.0f;
		Connector.NotchWidth = 20.0f;
		Connector.NotchDepth = 10.0f;
		const FBFRepresentationContent Content = Fill();
		ASSERT_EQ(Content.Entries.size(), Case.Instances) << static_cast<int32>(Case.Notch);
		const bool bNotched = Case.Notch != EBFNotchType::Unnotched;
		// The flag is either true or unset; the unnotched case does not produce false.
		EXPECT_EQ(StyleOf(Content, 0).bIsNotched, bNotched ? std::optional<bool>(true) : std::nullopt);
		if (Case.Notch == EBFNotchType::Goalpost)
		{
			// The side is forward × up = (0, -1, 0); the posts stand half the width either side.
			ExpectVector(TransformOf(Content, 0).GetTranslation(), FVector(10, 10, 30), "the second post");
			// The notch is 20 wide, so each post stands 10 from the connector's y of 20: one at
			// 10, the other at 30. The post at 30 is the later entry.
			ExpectVector(TransformOf(Content, 1).GetTranslation(), FVector(10, 30, 30), "the first post");
			// A post takes depth before width, 0.1 then 0.2, the reverse of the other notched
			// types below.
			ExpectVector(TransformOf(Content, 1).GetScale3D(), FVector(0.4, 0.1, 0.2), "height, depth, width");
		}
		else
		{
			ExpectVector(TransformOf(Content, 0).GetTranslation(), FVector(10, 20, 30), "on its position");
			// An unnotched connector keeps scale 1 although its variant measures 5 by 5, so
			// neither the variant's size nor the notch fields affect it.
			ExpectVector(TransformOf(Content, 0).GetScale3D(), bNotched ? FVector(0.4, 0.2, 0.1) : FVector(1, 1, 1), "height, width, depth");
		}
	}
}

TEST_F(ProductRepresentations, ToppingsAreKeyedSlabsTurnedByTheirForwardVector)
{
	FBFProductInstance& Topping = AddProduct(2, EBFStructuralRole::StructuralTopping, AddVariant(EBFProductDisplayMaterial::Concrete, 0, 0, 15.0f),
		{FVector(0, 0, 885)});
	// The slab's outline comes from these four logical corners; the single physical position above
	// could not describe an area.
	Topping.SetLogicalPositions({FVector(0, 0, 885), FVector(0, 400, 885), FVector(300, 400, 885), FVector(300, 0, 885)});
	const FBFRepresentationContent Content = Fill();
	ASSERT_EQ(Content.Entries.size(), 2u) << "two triangles";
	for (std::size_t Entry = 0; Entry < 2; ++Entry)
	{
		const auto& Quad = std::get<FBFRepresentationExtrudedQuad>(Content.GetElement(Content.Entries[Entry]));
		EXPECT_FLOAT_EQ(Quad.RotationTurns, 0.25f) << "forward +X is a quarter turn clockwise from +Y";
		EXPECT_EQ(Quad.MaterialAssetId, ColumnMesh);
		// Both triangles carry the topping's key, so the slab still counts as one product.
		EXPECT_EQ(StyleOf(Content, Entry).ProductInstanceKey, KeyOn(2, Topping.InstanceId));
		ExpectVector(TransformOf(Content, Entry).GetTranslation(), FVector(0, 0, 885), "on its base height");
		// The variant's thickness of 15 becomes 0.15, the same 100 to 1 as for the meshes.
		EXPECT_NEAR(TransformOf(Content, Entry).GetScale3D().Z, 0.15, 1e-6);
	}
}

TEST_F(ProductRepresentations, UnspecifiedConnectorsAreLeftOutWhileTheirFlagIsOn)
{
	// Depth, width, thickness and length are all zero, which is what makes this connector
	// unspecified.
	const FGuid Unspecified = AddVariant(EBFProductDisplayMaterial::Steel, 0, 0, 0, 0);
	AddProduct(0, EBFStructuralRole::ColumnToFoundationConnector, Unspecified, {FVector(0, 0, 0), FVector(0, 0, 5)});
	EXPECT_EQ(Fill().Entries.size(), 1u) << "off by default";
	// The flag holds until this object goes out of scope, so the default case has to be checked
	// before it is created.
	const FBFScopedFeatureFlags Flags("-enablefeatures=UnspecifiedConnectors");
	EXPECT_EQ(Fill().Entries.size(), 0u);
}

TEST_F(ProductRepresentations, InstancesWithoutTheirVariantOrPositionsAreSkippedWithOneReportEach)
{
	const FGuid Variant = AddVariant(EBFProductDisplayMaterial::Wood, 10, 10);
	// This id was never registered as a variant. The same fault on two levels must still end in
	// one report that counts 2.
	AddProduct(0, EBFStructuralRole::PrimaryBeam, FGuid(9, 9, 9, 9), {FVector(0, 0, 0), FVector(100, 0, 0)});
	AddProduct(1, EBFStructuralRole::PrimaryBeam, FGuid(9, 9, 9, 9), {FVector(0, 0, 0), FVector(100, 0, 0)});
	AddProduct(1, EBFStructuralRole::SecondaryBeam, Variant, {FVector(0, 0, 0)});
	// The wall has a valid variant and two positions, yet it adds neither an entry nor a report,
	// because its role is not drawn by this fill.
	AddProduct(1, EBFStructuralRole::Wall, Variant, {FVector(0, 0, 0), FVector(100, 0, 0)});
	AddProduct(2, EBFStructuralRole::SecondaryBeam, Variant, {FVector(0, 0, 0), FVector(100, 0, 0)});
	EXPECT_EQ(Fill().Entries.size(), 1u) << "a wall is no product mesh";
	// Missing variants are reported before missing positions, whatever the order of the instances.
	const std::vector<std::string> Reports = TakeReports();
	ASSERT_EQ(Reports.size(), 2u);
	EXPECT_TRUE(Reports[0].ends_with("2 product instances have no variant in the library and are not drawn")) << Reports[0];
	EXPECT_TRUE(Reports[1].ends_with("1 product instances have too few physical positions for their role and are not drawn")) << Reports[1];
}

TEST_F(ProductRepresentations, WallBoxesNeedThicknessAndExtrusionsTakeTheTallestWallAndMoveWithTheirHoles)
{
	PlacementA->SetTransform(FTransform(FVector(1000, 0, 0)));
	const FGuid Thick = AddVariant(EBFProductDisplayMaterial::Wood, 0, 0, 20.0f);
	// Zero thickness gives a box no volume, so the wall with this variant gets none, although it
	// shares the face and the segment of the thick one.
	const FGuid Thin = AddVariant(EBFProductDisplayMaterial::Wood, 0, 0, 0.0f);
	const std::vector<FVector> Face = {FVector(0, 0, 0), FVector(400, 0, 0), FVector(400, 0, 280), FVector(0, 0, 280)};
	const FBFProductInstance& Wall = AddProduct(0, EBFStructuralRole::StructuralWall, Thick, Face);
	const FBFProductInstance& Flat = AddProduct(0, EBFStructuralRole::Wall, Thin, Face);
	FBFKeyPlanDataBlock& Block = Data.GetWorkingData()->FrameLevelData[0];
	// The segment supplies the box's run in plan: 400 long and 20 thick. The height of 280 comes
	// from the face of the wall instance.
	FBFWallRecord Segment{FVector2D(400, 0), FVector2D(0, 0), 20.0, {}};
	Segment.LayerInstanceIds.Add(Wall.InstanceId);
	Segment.LayerInstanceIds.Add(Flat.InstanceId);
	Block.TrimmedWalls.push_back(Segment);

	FBFWallJointPolygon Joint;
	Joint.Points = {FVector2D(0, 0), FVector2D(100, 0), FVector2D(100, 100), FVector2D(0, 100)};
	Joint.AddHoleRaw({FVector2D(40, 40), FVector2D(60, 40), FVector2D(60, 60)});
	// The indices count the outline's points first, 0 to 3, and then the hole's, 4 to 6. The
	// triangle 0, 1, 4 therefore ends on the first point of the hole.
	Joint.TriangleIndices = {0, 1, 4, 1, 2, 5, 2, 3, 6};
	Joint.WallInstanceIds = {TSet<FGuid>{Wall.InstanceId}};
	Block.WallJointPolygons.push_back(Joint);
	// The copy has the same outline and hole but no wall to take a height from.
	FBFWallJointPolygon Alone = Joint;
	Alone.WallInstanceIds.clear();
	Block.WallJointPolygons.push_back(Alone);

	const FBFRepresentationContent Content = Fill(/*bWalls=*/true);
	// Entry 0 is the box, 1 to 3 belong to the first joint and 4 to 6 to the copy; the checks
	// below rely on that order.
	ASSERT_EQ(Content.Entries.size(), 1u + 3u + 3u) << "one box, then three triangles per joint";
	const auto& Box = std::get<FBFRepresentationMeshInstance>(Content.GetElement(Content.Entries[0]));
	EXPECT_EQ(Box.SecondaryAssetId, WallBoxSecondaryAssetId);
	EXPECT_EQ(StyleOf(Content, 0).ProductInstanceKey, KeyOn(0, Wall.InstanceId));
	ExpectVector(TransformOf(Content, 0).GetScale3D(), FVector(2.8, 0.2, 4.0), "height, thickness, length");

	// The joint's one wall is 280 high, hence 2.8. The joint without walls is still added, with
	// zero height.
	EXPECT_NEAR(TransformOf(Content, 1).GetScale3D().Z, 2.8, 1e-6) << "the tallest wall of the joint";
	EXPECT_NEAR(TransformOf(Content, 4).GetScale3D().Z, 0.0, 1e-9) << "a joint without walls";
	const auto& Quad = std::get<FBFRepresentationExtrudedQuad>(Content.GetElement(Content.Entries[1]));
	EXPECT_EQ(Quad.MaterialAssetId, WallExtrusionMaterialAssetId);
	// Here the placement's 1000 is applied to the corners themselves, so outline and hole points
	// both have to be shifted.
	EXPECT_EQ(Quad.Corners[0], FVector2f(1000, 0));
	// The hole's first point is read back from the polygon, so the check does not depend on how
	// the polygon orders its holes' points.
	const FVector2D HoleCorner = Joint.ToPointArrays()[1][0];
	EXPECT_EQ(Quad.Corners[2], FVector2f(HoleCorner + FVector2D(1000, 0))) << "the hole moved with the outline";
	EXPECT_EQ(StyleOf(Content, 1).Role, EBFStructuralRole::Wall);
	// A joint can be shared by several walls, so its triangles name no single product.
	EXPECT_EQ(StyleOf(Content, 1).ProductInstanceKey, std::nullopt);
}

TEST_F(ProductRepresentations, DebugGeometryIsDrawnOnlyWhereTheRunRecordedSome)
{
	// There is one slot per level. Levels 0 and 2 keep empty ones and must add no entries.
	Data.LevelDebugGeometry.resize(3);
	Data.LevelDebugGeometry[1].Lines.push_back(FBFRepresentationLine{FVector3f(0, 0, 0), FVector3f(1, 0, 0), FLinearColor::Red});
	const FBFRepresentationContent Content = Fill(/*bWalls=*/true);
	// One recorded line is enough for the level to add both its entries, lines first and then
	// points.
	ASSERT_EQ(Content.Entries.size(), 2u);
	EXPECT_EQ(Content.Entries[0].Kind, EBFRepresentationElementKind::Lines);
	EXPECT_EQ(Content.Entries[1].Kind, EBFRepresentationElementKind::Points);
	ExpectVector(TransformOf(Content, 0).GetTranslation(), FVector(0, 0, LevelHeight), "in level 1's transform");
}

TEST_F(ProductRepresentations, ABuildingWithoutLevelsGetsBothRepresentationsEmptyAndCommitted)
{
	std::vector<UBFLevelData*> Removed;
	UBFBuildingData* Empty = MakeBuilding(Removed);
	// The loop walks the separate list that MakeBuilding filled, so removing a level from the
	// building does not disturb it.
	for (UBFLevelData* Level : Removed)
	{
		Empty->RemoveLevel(Level);
	}
	PlacementB->BuildingDesign = Empty;
	FBFUpdateProductRepresentationsStage Stage(&Data);
	FBFDefaultProductRepresentationPusher Pusher;
	// Clearing first means that the dirty state checked below can come from nothing but the two
	// rebuilds.
	Representations().ClearDirty();
	Pusher.RebuildStructuralWallRepresentation(Stage, {FBFProductRepresentationPlacement{PlacementB, {}}});
	Pusher.RebuildProductsRepresentation(Stage, {FBFProductRepresentationPlacement{PlacementB, {}}});
	EXPECT_TRUE(Representations().IsDirty());
	for (const std::string_view Name : {FBFDefaultProductRepresentationPusher::ProductsName, FBFDefaultProductRepresentationPusher::StructuralWallName})
	{
		const FBFRepresentationContent* Content = Representations().FindContent(FBFRepresentationManager::MakeRepresentationKey(Name, {PlacementB->GetObjectId()}));
		// Finding the content at all shows that it was committed. Empty content differs from none:
		// a representation that was never made would give null here.
		ASSERT_NE(Content, nullptr) << Name;
		EXPECT_TRUE(Content->Entries.empty()) << Name;
	}
}
