#include "RepresentationSceneFixture.h"

#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Framework/Engine/StaticMesh.h"

namespace
{
const FName QuadSwitch("EnableQuadDistortion_ExpensiveBranchShouldBePermutation");
const FName TangentSwitch("EnableProcederualTangentTextureScaling");
}

// A component in the scene's world whose one slot holds a dynamic instance of the standard uber
// material, with the mapping of its three permutations in the tuneables.
class StreamedMeshArrival : public RepresentationScene
{
public:
	StreamedMeshArrival()
	{
		InstallUberMaterials(Standard, OnTop, Glass);
		Component = NewObject<UBFStreamedInstancedStaticMeshComponent>(Actor());
		Component->StreamedAssetGuid = BeamAsset();
		UMaterialInstanceDynamic* Slot = UMaterialInstanceDynamic::Create(Standard, Component);
		Slot->SetVectorParameterValue(FName("BaseColor"), FLinearColor(0.2f, 0.4f, 0.6f, 1.0f));
		Component->SetMaterial(0, Slot);
	}

	UMaterialInterface* SlotParent() const
	{
		const auto* Slot = Cast<UMaterialInstanceDynamic>(Component->GetMaterial(0));
		return Slot ? Slot->Parent.Get() : nullptr;
	}

	const float* SlotScalar(const FName& Name) const
	{
		const auto* Slot = Cast<UMaterialInstanceDynamic>(Component->GetMaterial(0));
		return Slot ? Slot->ScalarParameterValues.Find(Name) : nullptr;
	}

	UMaterialInterface* Standard = NewObject<UMaterialInterface>(nullptr, FName("M_UberStandard"));
	UMaterialInterface* OnTop = NewObject<UMaterialInterface>(nullptr, FName("M_UberOnTop"));
	UMaterialInterface* Glass = NewObject<UMaterialInterface>(nullptr, FName("M_UberGlass"));
	UStaticMesh* Mesh = NewObject<UStaticMesh>();
	UBFStreamedInstancedStaticMeshComponent* Component = nullptr;
};

TEST_F(StreamedMeshArrival, SwitchesSetBeforeTheMeshApplyOnArrivalAndALateAnswerIsIgnored)
{
	Component->SetQuadDistortionEnabled(true);
	Component->SetProceduralTangentTextureScalingEnabled(false);
	EXPECT_EQ(SlotScalar(QuadSwitch), nullptr) << "no material changes before the mesh";

	Component->OnStreamedMeshLoaded(Mesh, FGuid(1, 2, 3, 4));
	EXPECT_FALSE(Component->bMeshLoaded) << "an answer for another asset";
	EXPECT_EQ(Component->GetStaticMesh(), nullptr);

	Component->OnStreamedMeshLoaded(Mesh, BeamAsset());
	EXPECT_TRUE(Component->bMeshLoaded);
	EXPECT_EQ(Component->GetStaticMesh(), Mesh);
	ASSERT_NE(SlotScalar(QuadSwitch), nullptr);
	EXPECT_EQ(*SlotScalar(QuadSwitch), 1.0f);
	EXPECT_EQ(*SlotScalar(TangentSwitch), 0.0f);
	Component->SetQuadDistortionEnabled(false);
	EXPECT_EQ(*SlotScalar(QuadSwitch), 0.0f) << "once loaded, a switch applies at once";
}

TEST_F(StreamedMeshArrival, TheFlagsChooseThePermutationAndKeepTheSlotsParameters)
{
	struct FCase
	{
		const char* Name;
		bool bTransparent;
		bool bDrawOnTop;
		UMaterialInterface* StreamedMeshArrival::*Expected;
	};
	for (const FCase& Case : std::vector<FCase>{
			 {"opaque", false, false, &StreamedMeshArrival::Standard},
			 {"drawn on top", false, true, &StreamedMeshArrival::OnTop},
			 {"transparent and on top", true, true, &StreamedMeshArrival::Glass},
		 })
	{
		SCOPED_TRACE(Case.Name);
		Component->SetMaterial(0, UMaterialInstanceDynamic::Create(Standard, Component));
		Cast<UMaterialInstanceDynamic>(Component->GetMaterial(0))->SetVectorParameterValue(FName("BaseColor"), FLinearColor(0.2f, 0.4f, 0.6f, 1.0f));
		Component->bMeshLoaded = false;
		Component->SetRenderFlags(MeshKey(BeamAsset(), Case.bTransparent, Case.bDrawOnTop));
		Component->OnStreamedMeshLoaded(Mesh, BeamAsset());
		EXPECT_EQ(SlotParent(), this->*Case.Expected);
		const auto* Slot = Cast<UMaterialInstanceDynamic>(Component->GetMaterial(0));
		ASSERT_NE(Slot->VectorParameterValues.Find(FName("BaseColor")), nullptr);
		EXPECT_EQ(*Slot->VectorParameterValues.Find(FName("BaseColor")), FLinearColor(0.2f, 0.4f, 0.6f, 1.0f));
		EXPECT_EQ(Component->GetCustomDepthStencilValue(), Case.bDrawOnTop ? 255 : 0);
		EXPECT_EQ(Component->GetTranslucentSortPriority(), Case.bDrawOnTop ? -1 : 0);
	}
}

TEST_F(StreamedMeshArrival, ASlotWithoutAMappedMaterialKeepsItsOwn)
{
	UMaterialInterface* Unmapped = NewObject<UMaterialInterface>(nullptr, FName("M_Unmapped"));
	UMaterialInterface* Plain = NewObject<UMaterialInterface>(nullptr, FName("M_Plain"));
	Component->SetMaterial(0, UMaterialInstanceDynamic::Create(Unmapped, Component));
	Component->SetMaterial(1, Plain);
	UMaterialInterface* Before = Component->GetMaterial(0);
	Component->SetRenderFlags(MeshKey(BeamAsset(), /*bTransparent=*/true));
	Component->OnStreamedMeshLoaded(Mesh, BeamAsset());
	EXPECT_EQ(Component->GetMaterial(0), Before);
	EXPECT_EQ(Component->GetMaterial(1), Plain);
}

TEST_F(StreamedMeshArrival, ProceduralOnTopAndOutlinedGroupsAreNeverCulledAndTheSharedMeshKeepsItsBounds)
{
	FStaticMeshData Data;
	Data.Positions = {FVector(0, 0, 0), FVector(10, 0, 0), FVector(0, 10, 0)};
	Data.Indices = {0, 1, 2};
	Mesh->SetMeshData(Data);
	Component->OnStreamedMeshLoaded(Mesh, BeamAsset());
	Component->AddInstance(FTransform(FVector(100, 0, 0)));
	const FBoxSphereBounds Engine = Component->CalcBounds(FTransform());
	EXPECT_EQ(Engine.Origin, FVector(105, 5, 0)) << "the instances' own box";
	const FBoxSphereBounds Unculled(FVector::ZeroVector, FVector(9999999, 9999999, 9999999), 9999999);

	FBFInstancedRenderStreamableAssetType Outlined = MeshKey(BeamAsset());
	Outlined.bOutlined = 1;
	Component->SetRenderFlags(Outlined);
	EXPECT_EQ(Component->CalcBounds(FTransform()), Unculled);
	Component->SetRenderFlags(MeshKey(BeamAsset(), false, /*bDrawOnTop=*/true));
	EXPECT_EQ(Component->CalcBounds(FTransform()), Unculled);
	Component->SetRenderFlags(MeshKey(BeamAsset()));
	Component->bIsProcedural = true;
	EXPECT_EQ(Component->CalcBounds(FTransform()), Unculled);

	// The cache hands this mesh to every group of the asset: a plain group that shares it keeps
	// the bounds of its own instances after a procedural group received it.
	Component->OnStreamedMeshLoaded(Mesh, BeamAsset());
	auto* Plain = NewObject<UBFStreamedInstancedStaticMeshComponent>(Actor());
	Plain->StreamedAssetGuid = BeamAsset();
	Plain->OnStreamedMeshLoaded(Mesh, BeamAsset());
	Plain->AddInstance(FTransform(FVector(100, 0, 0)));
	EXPECT_EQ(Plain->CalcBounds(FTransform()), Engine);
}
