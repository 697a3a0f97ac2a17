// The representation tests' scene: the camera's test scene with its representation manager actor,
// a test producer that commits entries of every kind through an update, and a test style pair
// whose filter styles every keyed entry with one colour, opacity and draw-on-top answer.
#pragma once

#include "../CameraSceneFixture.h"
#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"
#include "Source/Brackenfold/Components/BFStreamedInstancedStaticMeshComponent.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyleFilter.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyleStrategy.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFglTFMaterialMappingData.h"
#include "Source/Brackenfold/Data/glTFRuntimeUberMaterialMap.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <functional>
#include <string>
#include <string_view>

class FTestStyleFilter : public FBFRepresentationStyleFilter
{
public:
	bool ShouldApplyStyle(double, std::optional<int32>&, const FBFVisibleLayers&, const FBFRepresentationStyle& Style) const override
	{
		return Style.ProductInstanceKey.has_value();
	}
};

class FTestStyleStrategy : public FBFRepresentationStyleStrategy
{
public:
	std::optional<FBFRepresentationMeshEffect> GetMeshEffect(double, const FBFRepresentationStyle&, const FBFVisibleLayers&) const override
	{
		return Effect;
	}
	std::optional<float> GetOpacity(double, const FBFRepresentationStyle&, const FBFVisibleLayers&) const override { return Opacity; }
	std::optional<bool> GetDrawOnTop(double, const FBFRepresentationStyle&, const FBFVisibleLayers&) const override { return bDrawOnTop; }
	std::optional<bool> GetOutlined(double, const FBFRepresentationStyle&, const FBFVisibleLayers&) const override { return std::nullopt; }

	std::optional<FBFRepresentationMeshEffect> Effect;
	std::optional<float> Opacity;
	std::optional<bool> bDrawOnTop;
};

inline const FGuid& BeamAsset()
{
	static const FGuid Guid(0x0A0B0C0Du, 0x11223344u, 0x55667788u, 0x99AABBCCu);
	return Guid;
}

inline const FGuid& DeckMaterial()
{
	static const FGuid Guid(0xDEC0DEC0u, 1u, 2u, 3u);
	return Guid;
}

class RepresentationScene : public CameraScene
{
public:
	explicit RepresentationScene(std::string_view Flags = {})
		: CameraScene(Flags)
	{
		// The project's visibility state owner, which the visibility manager reads.
		BFWorldAccess::GetFocusManager(Controller)->ResetFocusForDefaultProject(Project);
	}

	ABFRepresentationManagerActor* Actor() const { return Controller->ProjectDataOwner->RepresentationManagerActor; }
	FBFRepresentationManager& Manager() const { return *Controller->ProjectDataOwner->GetRepresentationManager().lock(); }

	// The tuneables' glTF mapping: one uber material whose three permutations are the given ones.
	void InstallUberMaterials(UMaterialInterface* Standard, UMaterialInterface* OnTop, UMaterialInterface* Glass) const
	{
		UBFglTFMaterialMappingData* Mapping = NewObject<UBFglTFMaterialMappingData>(Tuneables());
		Tuneables()->glTFMaterialMapping = Mapping;
		const std::vector<std::pair<EBFUberMaterialPermutationType, UMaterialInterface*>> Tables = {
			{EBFUberMaterialPermutationType::Standard, Standard},
			{EBFUberMaterialPermutationType::DepthTestDisabled, OnTop},
			{EBFUberMaterialPermutationType::Translucent, Glass},
		};
		for (const auto& [Permutation, Material] : Tables)
		{
			auto* Table = NewObject<UglTFRuntimeUberMaterialMap>(Mapping);
			Table->UberMaterials.Add(FName("Opaque"), FSoftObjectPath(Material));
			Mapping->SetMaterialMapAsset(Permutation, Table);
		}
		Mapping->PostLoad();
	}

	// Replaces the named representation's content with what Fill adds.
	void Commit(std::string_view Name, const std::function<void(FBFRepresentationUpdate&)>& Fill) const
	{
		FBFRepresentationUpdate Update = Manager().BeginUpdate(Manager().GetOrCreateRepresentation(Name, {}));
		Fill(Update);
		Update.Commit();
	}

	static void AddMesh(FBFRepresentationUpdate& Update, const FTransform& Transform, const FGuid& Asset,
		const std::optional<FBFProductInstanceKey>& Key = std::nullopt, const FBFRepresentationStyle& Style = FBFRepresentationStyle())
	{
		const int32 Element = Update.AddElement(FBFRepresentationMeshInstance{Asset, FGuid(), false});
		Update.AddEntry(Transform, Key, EBFRepresentationElementKind::MeshInstance, Element, Style);
	}

	static void AddQuad(FBFRepresentationUpdate& Update, const FTransform& Transform, const std::array<FVector2f, 4>& Corners)
	{
		FBFRepresentationExtrudedQuad Quad;
		Quad.MaterialAssetId = DeckMaterial();
		Quad.SecondMaterialAssetId = DeckMaterial();
		Quad.Corners = Corners;
		Quad.RotationTurns = 0.25f;
		const int32 Element = Update.AddElement(Quad);
		Update.AddEntry(Transform, std::nullopt, EBFRepresentationElementKind::ExtrudedQuad, Element, FBFRepresentationStyle());
	}

	static void AddText(FBFRepresentationUpdate& Update, const FVector& Position, FBFRepresentationText Text)
	{
		const int32 Element = Update.AddElement(std::move(Text));
		Update.AddEntry(FTransform(Position), std::nullopt, EBFRepresentationElementKind::Text, Element, FBFRepresentationStyle());
	}

	// The group's component; null when the actor has none for the key.
	UBFStreamedInstancedStaticMeshComponent* ComponentOf(const FBFInstancedRenderStreamableAssetType& Key) const
	{
		const FBFInstanceRenderGroup* Group = Actor()->InstancedStaticMeshMap.Find(Key);
		return Group ? Group->InstancedGroup.Get() : nullptr;
	}

	static FBFInstancedRenderStreamableAssetType MeshKey(const FGuid& Asset, bool bTransparent = false, bool bDrawOnTop = false)
	{
		FBFInstancedRenderStreamableAssetType Key;
		Key.AssetGuid = Asset;
		Key.bTransparent = bTransparent ? 1 : 0;
		Key.bDrawOnTop = bDrawOnTop ? 1 : 0;
		return Key;
	}

	static FBFProductInstanceKey ProductKey(uint32 Word)
	{
		return FBFProductInstanceKey{FGuid(Word, Word, Word, Word), FGuid(7u, 7u, 7u, 7u)};
	}

	static FBFRepresentationStyle KeyedStyle(const FBFProductInstanceKey& Key)
	{
		FBFRepresentationStyle Style;
		Style.ProductInstanceKey = Key;
		return Style;
	}
};
