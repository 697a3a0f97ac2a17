/*
 * Drives a structural asset actor through the test scene's frames and checks its set-up, its mesh
 * streaming and its answer to the StructuralConnection visibility layer. Frame() gives the actor
 * its chance to set itself up. Set-up needs project data, and once done it leaves a request in the
 * controller's mesh cache. The tests then deliver the mesh by hand through HandleMeshStreamed, or
 * change the layer state, which is shared through static functions of the visibility manager.
 */
#include "RepresentationSceneFixture.h"

#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFAssetStructuralActor.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"

// The actor as content configures it.
class ATestAssetStructuralActor : public ABFAssetStructuralActor
{
	// Adds no behaviour: the using-declarations below only make inherited members public, so the
	// tests run the base class's own code.
	DECLARE_CLASS(ATestAssetStructuralActor, ABFAssetStructuralActor)

public:
	using ABFAssetStructuralActor::AssetGuidToStream;
	using ABFAssetStructuralActor::AssetMeshComponent;
	using ABFAssetStructuralActor::DesignOptionKey;
	using ABFAssetStructuralActor::HandleMeshStreamed;
	using ABFAssetStructuralActor::StreamAsset;
};

IMPLEMENT_CLASS(ATestAssetStructuralActor, "/Script/BrackenfoldTests")
{
}

// The three materials are created after the base scene is constructed and released before it is
// torn down.
class AssetStructuralActor : public RepresentationScene
{
public:
	~AssetStructuralActor() override
	{
		// Balances the AddToRoot in MakeMaterial; otherwise the materials would stay rooted after
		// the test.
		for (UMaterialInterface* Material : {Standard, OnTop, Glass})
		{
			Material->RemoveFromRoot();
		}
	}

	// The id is assigned after spawning but before the next Frame(), because set-up reads it
	// there.
	ATestAssetStructuralActor* Spawn(const FGuid& Asset = BeamAsset())
	{
		auto* Spawned = Loop.GetWorld()->SpawnActor<ATestAssetStructuralActor>();
		Spawned->AssetGuidToStream = Asset;
		return Spawned;
	}

	void SetLayer(bool bVisible, bool bDrawOnTop)
	{
		// Starts from the current layers so that only this one changes. The actor reacts during
		// SetVisibleLayers; the tests run no frame afterwards.
		FBFVisibleLayers Layers = FBFVisibilityManager::GetVisibilityState().Layers;
		Layers.GetLayer(EBFVisibilityLayerName::StructuralConnection)->bVisible = bVisible;
		Layers.GetLayer(EBFVisibilityLayerName::StructuralConnection)->SetDrawOnTop(bDrawOnTop);
		FBFVisibilityManager::SetVisibleLayers(Layers);
	}

	// Content that the mapping names only by path: kept from the collector like loaded assets.
	static UMaterialInterface* MakeMaterial(const char* Name)
	{
		UMaterialInterface* Material = NewObject<UMaterialInterface>(nullptr, FName(Name));
		Material->AddToRoot();
		return Material;
	}

	UMaterialInterface* Standard = MakeMaterial("M_AssetStandard");
	UMaterialInterface* OnTop = MakeMaterial("M_AssetOnTop");
	UMaterialInterface* Glass = MakeMaterial("M_AssetGlass");
};

TEST_F(AssetStructuralActor, TheSetUpWaitsForAProjectThenBindsAndStreams)
{
	// The project is removed before the spawn, so the first frame finds none, and kept so that it
	// can be put back.
	UBFProjectData* Kept = Controller->ProjectDataOwner->ProjectData;
	Controller->ProjectDataOwner->ProjectData = nullptr;
	ATestAssetStructuralActor* Actor = Spawn();
	Frame();
	EXPECT_FALSE(Actor->IsSetUp()) << "no project yet";
	EXPECT_EQ(Controller->MeshAssetCache->FindPendingRequest(BeamAsset()), nullptr);

	// The same actor is used again: waiting must end by itself in a later frame.
	Controller->ProjectDataOwner->ProjectData = Kept;
	Frame();
	EXPECT_TRUE(Actor->IsSetUp());
	// The test sets no design option, so set-up falls back to the project's first.
	EXPECT_EQ(Actor->DesignOptionKey.GetGuid(), Kept->GetDesignOptions().front()->GetObjectId());
	ASSERT_NE(Controller->MeshAssetCache->FindPendingRequest(BeamAsset()), nullptr) << "the set-up streams the asset";

	UStaticMesh* Mesh = NewObject<UStaticMesh>(nullptr, FName("SharedProductMesh"));
	Actor->HandleMeshStreamed(Mesh, BeamAsset());
	EXPECT_EQ(Actor->AssetMeshComponent->GetStaticMesh(), Mesh);
	EXPECT_EQ(Mesh->GetName(), "SharedProductMesh") << "the cache's shared mesh keeps its name";
	// A null mesh with the matching id stands for the failed load.
	Actor->HandleMeshStreamed(nullptr, BeamAsset());
	EXPECT_EQ(Actor->AssetMeshComponent->GetStaticMesh(), Mesh) << "a failed load changes nothing";
}

TEST_F(AssetStructuralActor, AZeroGuidIsNotStreamedAtSetUp)
{
	ATestAssetStructuralActor* Actor = Spawn(FGuid());
	Frame();
	// Checked first, since a missing request would prove nothing if set-up had not run.
	EXPECT_TRUE(Actor->IsSetUp());
	EXPECT_EQ(Controller->MeshAssetCache->FindPendingRequest(FGuid()), nullptr);
}

TEST_F(AssetStructuralActor, TheLayerHidesOrRestylesTheMapped)
{
	InstallUberMaterials(Standard, OnTop, Glass);
	ATestAssetStructuralActor* Actor = Spawn();
	UMaterialInterface* Plain = NewObject<UMaterialInterface>(nullptr, FName("M_NotDynamic"));
	UMaterialInstanceDynamic* Mapped = UMaterialInstanceDynamic::Create(Standard, Actor);
	// This value must survive the later change of parent material.
	Mapped->SetScalarParameterValue(FName("Roughness"), 0.25f);
	Actor->AssetMeshComponent->SetMaterial(0, Mapped);
	Actor->AssetMeshComponent->SetMaterial(1, Plain);
	Frame();
	ASSERT_TRUE(Actor->IsSetUp());

	// Hidden and on top together: hiding wins, and slot 0 keeps the very same object.
	SetLayer(/*bVisible=*/false, /*bDrawOnTop=*/true);
	EXPECT_FALSE(Actor->AssetMeshComponent->IsVisible());
	EXPECT_EQ(Actor->AssetMeshComponent->GetMaterial(0), Mapped) << "a hidden layer keeps the materials";

	SetLayer(/*bVisible=*/true, /*bDrawOnTop=*/true);
	EXPECT_TRUE(Actor->AssetMeshComponent->IsVisible());
	const auto* Restyled = Cast<UMaterialInstanceDynamic>(Actor->AssetMeshComponent->GetMaterial(0));
	ASSERT_NE(Restyled, nullptr);
	// Compared by parent and parameter, not by pointer, so the actor may replace the instance in
	// the slot.
	EXPECT_EQ(Restyled->Parent, OnTop);
	ASSERT_NE(Restyled->ScalarParameterValues.Find(FName("Roughness")), nullptr);
	EXPECT_EQ(*Restyled->ScalarParameterValues.Find(FName("Roughness")), 0.25f);
	EXPECT_EQ(Actor->AssetMeshComponent->GetMaterial(1), Plain) << "not a dynamic material";
	EXPECT_TRUE(Actor->AssetMeshComponent->GetRenderCustomDepth());
	// 255 sets all eight stencil bits.
	EXPECT_EQ(Actor->AssetMeshComponent->GetCustomDepthStencilValue(), 255);
	EXPECT_EQ(Actor->AssetMeshComponent->GetCustomDepthStencilWriteMask(), ERendererStencilMask::ERSM_255);

	// The mapping must also work backwards, from on-top to standard.
	SetLayer(/*bVisible=*/true, /*bDrawOnTop=*/false);
	EXPECT_EQ(Cast<UMaterialInstanceDynamic>(Actor->AssetMeshComponent->GetMaterial(0))->Parent, Standard);
	EXPECT_FALSE(Actor->AssetMeshComponent->GetRenderCustomDepth());
}
