#include "RepresentationSceneFixture.h"

#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"

#include <bit>
#include <vector>

namespace
{
std::vector<uint32> Words(const UInstancedStaticMeshComponent& Component)
{
	return Component.GetPerInstanceCustomData();
}

uint32 Bits(float Value)
{
	return std::bit_cast<uint32>(Value);
}
}

class RepresentationManagerActor : public RepresentationScene
{
};

TEST_F(RepresentationManagerActor, UnstyledMembersGetTheDefaultWordsAndTheGroupComponentIsNamedAfterItsKey)
{
	ASSERT_NE(Actor(), nullptr);
	Commit("Products", [](FBFRepresentationUpdate& Update) {
		AddMesh(Update, FTransform(FVector(100.0, 0.0, 0.0)), BeamAsset());
		AddMesh(Update, FTransform(FVector(200.0, 0.0, 0.0)), BeamAsset());
	});
	Frame();
	EXPECT_FALSE(Manager().IsDirty()) << "the rebuild clears the manager";
	UBFStreamedInstancedStaticMeshComponent* Component = ComponentOf(MeshKey(BeamAsset()));
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(Component->GetName(), "MeshDescriptorType0_Opaque_0A0B0C0D1122334455667788" "99AABBCC");
	EXPECT_EQ(Component->GetAttachParent(), Actor()->GetRootComponent());
	EXPECT_EQ(Component->GetCollisionProfileName(), FName("NoCollision"));
	EXPECT_TRUE(Component->GetRenderCustomDepth());
	EXPECT_EQ(Component->StreamedAssetGuid, BeamAsset());
	EXPECT_EQ(Component->MeshAssetCache, Controller->MeshAssetCache);
	EXPECT_EQ(Words(*Component), (std::vector<uint32>{0, Bits(0.0f), 0, Bits(1.0f), 0, Bits(0.0f), 0, Bits(1.0f)}));
	EXPECT_EQ(Component->InstanceIds, (std::vector<int32>{0, 1})) << "ids are the entries' positions in the gathered set";
	FTransform Second;
	ASSERT_TRUE(Component->GetInstanceTransform(1, Second));
	EXPECT_EQ(Second.GetTranslation(), FVector(200.0, 0.0, 0.0));
}

TEST_F(RepresentationManagerActor, KeyedProductsTakeSelectionIdsAfreshEveryRebuild)
{
	Commit("Products", [](FBFRepresentationUpdate& Update) {
		AddMesh(Update, FTransform(), BeamAsset(), ProductKey(1));
		AddMesh(Update, FTransform(), BeamAsset(), ProductKey(2));
	});
	Frame();
	UBFStreamedInstancedStaticMeshComponent* Component = ComponentOf(MeshKey(BeamAsset()));
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(Component->GetCustomDataWord(0, 0), 55534u);
	EXPECT_EQ(Component->GetCustomDataWord(1, 0), 55535u);

	// Reversed: the first key asked for in the new rebuild takes 55534.
	Commit("Products", [](FBFRepresentationUpdate& Update) {
		AddMesh(Update, FTransform(), BeamAsset(), ProductKey(2));
		AddMesh(Update, FTransform(), BeamAsset(), ProductKey(1));
	});
	Frame();
	EXPECT_EQ(Component->GetCustomDataWord(0, 0), 55534u);
	EXPECT_EQ(Component->GetCustomDataWord(1, 0), 55535u);
}

class RepresentationManagerActorWithoutProductSelection : public RepresentationScene
{
public:
	RepresentationManagerActorWithoutProductSelection()
		: RepresentationScene("-disablefeatures=ProductSelection")
	{
	}
};

TEST_F(RepresentationManagerActorWithoutProductSelection, EveryInstanceCarriesSelectionIdZero)
{
	Commit("Products", [](FBFRepresentationUpdate& Update) { AddMesh(Update, FTransform(), BeamAsset(), ProductKey(1)); });
	Frame();
	ASSERT_NE(ComponentOf(MeshKey(BeamAsset())), nullptr);
	EXPECT_EQ(ComponentOf(MeshKey(BeamAsset()))->GetCustomDataWord(0, 0), 0u);
}

TEST_F(RepresentationManagerActor, AStyledMemberMovesToTheGroupOfItsMaterialFlagsWithItsColourBits)
{
	auto Strategy = std::make_shared<FTestStyleStrategy>();
	Strategy->Effect = FBFRepresentationMeshEffect{FColor(1, 2, 3, 4), EBFHatchingPattern::DiagonalWoodGrain};
	Strategy->Opacity = 0.5f;
	Manager().InstallStyle(std::make_shared<FTestStyleFilter>(), Strategy);
	Commit("Products", [](FBFRepresentationUpdate& Update) {
		AddMesh(Update, FTransform(), BeamAsset());
		AddMesh(Update, FTransform(FVector(50.0, 0.0, 0.0)), BeamAsset(), ProductKey(1), KeyedStyle(ProductKey(1)));
	});
	Frame();
	UBFStreamedInstancedStaticMeshComponent* Plain = ComponentOf(MeshKey(BeamAsset()));
	UBFStreamedInstancedStaticMeshComponent* Transparent = ComponentOf(MeshKey(BeamAsset(), /*bTransparent=*/true));
	ASSERT_NE(Plain, nullptr);
	ASSERT_NE(Transparent, nullptr);
	EXPECT_EQ(Transparent->GetName(), "MeshDescriptorType0_Transparent_" + BeamAsset().ToString());
	EXPECT_EQ(Plain->InstanceIds, std::vector<int32>{0});
	EXPECT_EQ(Transparent->InstanceIds, std::vector<int32>{1});
	EXPECT_EQ(Words(*Transparent), (std::vector<uint32>{55534u, Bits(4.0f), 0x01020304u, Bits(0.5f)}));
	EXPECT_TRUE(Transparent->RenderFlags.bTransparent);

	// A colour whose bits read as a signalling NaN arrives unchanged.
	Strategy->Effect = FBFRepresentationMeshEffect{FColor(0x7F, 0x80, 0x00, 0x01), EBFHatchingPattern::None};
	Strategy->Opacity.reset();
	Strategy->bDrawOnTop = true;
	Manager().InstallStyle(std::make_shared<FTestStyleFilter>(), Strategy);
	Frame();
	UBFStreamedInstancedStaticMeshComponent* OnTop = ComponentOf(MeshKey(BeamAsset(), false, /*bDrawOnTop=*/true));
	ASSERT_NE(OnTop, nullptr);
	EXPECT_EQ(OnTop->GetCustomDataWord(0, 2), 0x7F800001u);
	EXPECT_EQ(ComponentOf(MeshKey(BeamAsset(), /*bTransparent=*/true)), nullptr) << "the transparent group's key is gone";
}

TEST_F(RepresentationManagerActor, AKeyThatGoesDestroysItsComponentAndOneThatComesBackGetsANewOne)
{
	Commit("Products", [](FBFRepresentationUpdate& Update) { AddMesh(Update, FTransform(), BeamAsset()); });
	Frame();
	TWeakObjectPtr<UBFStreamedInstancedStaticMeshComponent> First = ComponentOf(MeshKey(BeamAsset()));
	ASSERT_TRUE(First.IsValid());
	ASSERT_NE(Controller->MeshAssetCache->FindPendingRequest(BeamAsset()), nullptr) << "the mesh was asked for";

	Commit("Products", [](FBFRepresentationUpdate&) {});
	Frame();
	EXPECT_EQ(ComponentOf(MeshKey(BeamAsset())), nullptr);
	EXPECT_TRUE(!First.IsValid() || First->IsBeingDestroyed());

	Commit("Products", [](FBFRepresentationUpdate& Update) { AddMesh(Update, FTransform(), BeamAsset()); });
	Frame();
	UBFStreamedInstancedStaticMeshComponent* Second = ComponentOf(MeshKey(BeamAsset()));
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(Second, First.Get());
	EXPECT_FALSE(Second->bMeshLoaded) << "a new component waits for its mesh";
}

TEST_F(RepresentationManagerActor, AnIdleFrameGathersNothingAndAnUnchangedRebuildQueuesNoCommand)
{
	Commit("Products", [](FBFRepresentationUpdate& Update) { AddMesh(Update, FTransform(), BeamAsset()); });
	Frame();
	// The dirty manager's rebuild does not look at the visibility state; the next frame takes it.
	EXPECT_TRUE(Actor()->ShouldRebuild());
	UBFStreamedInstancedStaticMeshComponent* Component = ComponentOf(MeshKey(BeamAsset()));
	ASSERT_NE(Component, nullptr);
	const uint32 Serial = Component->GetRenderStateSerial();
	EXPECT_FALSE(Actor()->ShouldRebuild()) << "clean manager, same visibility, no reload";
	Frame();
	EXPECT_EQ(Component->GetRenderStateSerial(), Serial);

	Commit("Products", [](FBFRepresentationUpdate& Update) { AddMesh(Update, FTransform(), BeamAsset()); });
	Frame();
	EXPECT_EQ(Component->InstanceUpdateCmdBuffer.NumCommands(), 0) << "the same content again changes nothing";
	EXPECT_EQ(Component->GetRenderStateSerial(), Serial);
}

TEST_F(RepresentationManagerActor, AVisibilityChangeRebuildsOnce)
{
	Frame();
	Frame();
	ASSERT_FALSE(Actor()->ShouldRebuild());
	FBFVisibleLayers Layers = FBFVisibilityManager::GetVisibilityState().Layers;
	Layers.GetLayer(EBFVisibilityLayerName::StructuralConnection)->bVisible = !Layers.GetLayer(EBFVisibilityLayerName::StructuralConnection)->bVisible;
	FBFVisibilityManager::SetVisibleLayers(Layers);
	EXPECT_TRUE(Actor()->ShouldRebuild());
	EXPECT_FALSE(Actor()->ShouldRebuild()) << "the state seen is kept";

	// An opacity change below the state's tolerance is no change.
	Layers.GetLayer(EBFVisibilityLayerName::StructuralSlab)->Opacity -= 0.00005f;
	FBFVisibilityManager::SetVisibleLayers(Layers);
	EXPECT_FALSE(Actor()->ShouldRebuild());
}

TEST_F(RepresentationManagerActor, AnAssetReloadReRequestsEveryMeshOnceAndRebuildsOnlyThen)
{
	Commit("Products", [](FBFRepresentationUpdate& Update) { AddMesh(Update, FTransform(), BeamAsset()); });
	Frame();
	UBFStreamedInstancedStaticMeshComponent* Component = ComponentOf(MeshKey(BeamAsset()));
	ASSERT_NE(Component, nullptr);
	UStaticMesh* Mesh = NewObject<UStaticMesh>();
	Component->OnStreamedMeshLoaded(Mesh, BeamAsset());
	ASSERT_EQ(Component->GetStaticMesh(), Mesh);

	Controller->MeshAssetCache->ReloadAssets();
	EXPECT_TRUE(Actor()->bAssetReloadPending);
	Frame();
	EXPECT_FALSE(Actor()->bAssetReloadPending);
	EXPECT_EQ(Component->GetStaticMesh(), nullptr) << "cleared until the reload answers";
	EXPECT_TRUE(Component->bMeshLoaded);
	EXPECT_FALSE(Actor()->ShouldRebuild());
}

TEST_F(RepresentationManagerActor, ProceduralQuadsCarryTheirNineParametersAndLinesPointsAndLabelsAreKept)
{
	const std::array<FVector2f, 4> Corners = {FVector2f(0, 0), FVector2f(100, 0), FVector2f(100, 50), FVector2f(0, 50)};
	const FBFRepresentationLine Line{FVector3f(0, 0, 0), FVector3f(100, 0, 0), FLinearColor::Red, 0, -1, 2.0f, {}};
	Commit("Deck", [&](FBFRepresentationUpdate& Update) {
		AddQuad(Update, FTransform(FVector(0, 0, 300)), Corners);
		Update.AddLines(FTransform(FVector(0, 0, 10)), std::vector<FBFRepresentationLine>{Line});
		Update.AddPoints(FTransform(), std::vector<FBFRepresentationPoint>{FBFRepresentationPoint{FVector(1, 2, 3), 4.0f, FLinearColor::Blue, 0, {}}});
		const int32 Reserved = Update.AddElement(FBFRepresentationReserved());
		Update.AddEntry(FTransform(), std::nullopt, EBFRepresentationElementKind::Reserved, Reserved, FBFRepresentationStyle());
		AddText(Update, FVector(5, 6, 7), FBFRepresentationText{"Depth 1, Width 2", 9.0f, 1, true, -1});
	});
	Frame();
	FBFInstancedRenderStreamableAssetType Key = MeshKey(DeckMaterial());
	Key.MeshDescriptorType = 1;
	UBFStreamedInstancedStaticMeshComponent* Quads = ComponentOf(Key);
	ASSERT_NE(Quads, nullptr);
	EXPECT_EQ(Quads->GetName(), "MeshDescriptorType1_Opaque_" + DeckMaterial().ToString());
	EXPECT_TRUE(Quads->bIsProcedural);
	EXPECT_TRUE(Quads->bQuadDistortionEnabled);
	EXPECT_EQ(Words(*Quads), (std::vector<uint32>{0, Bits(0.0f), 0, Bits(1.0f), Bits(0), Bits(0), Bits(100), Bits(0), Bits(100), Bits(50), Bits(0),
								 Bits(50), Bits(0.25f)}));
	EXPECT_EQ(Actor()->InstancedStaticMeshMap.Num(), 1) << "nothing for the reserved kind";
	ASSERT_EQ(Actor()->LineGroups.size(), 1u);
	EXPECT_EQ(Actor()->LineGroups[0].Lines, std::vector<FBFRepresentationLine>{Line});
	EXPECT_EQ(Actor()->LineGroups[0].Transform.GetTranslation(), FVector(0, 0, 10));
	ASSERT_EQ(Actor()->PointGroups.size(), 1u);
	ASSERT_EQ(Actor()->Labels.size(), 1u);
	EXPECT_EQ(Actor()->Labels[0].Index, 4) << "the label's place among the gathered entries";
	EXPECT_EQ(Actor()->Labels[0].Label.Text, "Depth 1, Width 2");
}
