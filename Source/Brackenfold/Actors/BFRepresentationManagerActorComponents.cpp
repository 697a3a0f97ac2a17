// ABFRepresentationManagerActor: one streamed instanced mesh component per final instance group,
// with the per-instance custom words the product materials read: the selection id and the packed
// colour as integer bit patterns, the hatching pattern and the opacity as floats and, for
// procedural instances, the nine parameters of the extruded quad.
#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"

#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Actors/BFRepresentationInstanceGroup.h"
#include "Source/Brackenfold/Components/BFStreamedInstancedStaticMeshComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFMaterialStyleFlags.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationContent.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyleStrategy.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <bit>

namespace
{
	// Words per instance: selection id, hatching pattern, colour, opacity.
	// UpdateInstanceComponents must push exactly this many, in this order.
	constexpr int32 StreamedCustomFloats = 4;
	// The 4 common words, then 8 for the X and Y of four corners and 1 for the turn, which makes
	// 13.
	constexpr int32 ProceduralCustomFloats = 13;

	// Red takes the highest byte and alpha the lowest: R 255, G 128, B 0, A 255 gives 0xFF8000FF.
	// The casts come before the shifts because a uint8 is promoted to a signed int, which a red of
	// 128 or more would overflow.
	uint32 PackColor(const FColor& Color)
	{
		return (static_cast<uint32>(Color.R) << 24) | (static_cast<uint32>(Color.G) << 16) | (static_cast<uint32>(Color.B) << 8) | Color.A;
	}

	// Built from the type, the flags, the GUID and the texture setting, so groups that differ in
	// one of these get different object names under this actor.
	std::string MakeComponentName(const FBFInstancedRenderStreamableAssetType& Key)
	{
		std::string Name = "MeshDescriptorType" + std::to_string(Key.MeshDescriptorType) + "_" +
						   FBFMaterialStyleFlags::ToMaterialName(Key.GetMaterialStyleFlags()) + "_" + Key.AssetGuid.ToString(EGuidFormats::Digits);
		if (Key.bOldProceduralTextureHack)
		{
			Name += "_OldProceduralTextureHack";
		}
		return Name;
	}

	// The four corners' coordinates, then the pattern's turn, as raw words.
	void AppendProceduralParameters(const FBFRepresentationExtrudedQuad& Quad, std::vector<uint32>& Words)
	{
		for (const FVector2f& Corner : Quad.Corners)
		{
			Words.push_back(std::bit_cast<uint32>(Corner.X));
			Words.push_back(std::bit_cast<uint32>(Corner.Y));
		}
		// The bits of the float are kept, not its value: 0.25 becomes 0x3E800000, whereas a plain
		// conversion to an integer would give 0.
		Words.push_back(std::bit_cast<uint32>(Quad.RotationTurns));
	}
}

// Sets up the component completely before registering it, so it enters the world with its flags,
// word count and collision settings in place.
UBFStreamedInstancedStaticMeshComponent* ABFRepresentationManagerActor::CreateInstanceComponent(const FBFInstancedRenderStreamableAssetType& Key)
{
	auto* Component = NewObject<UBFStreamedInstancedStaticMeshComponent>(this, FName(MakeComponentName(Key)));
	Component->AttachToComponent(GetRootComponent(), FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	Component->bAlwaysCreatePhysicsState = false;
	Component->SetCollisionProfileName(FName("NoCollision"));
	Component->SetGenerateOverlapEvents(false);
	const ABFPlayerControllerV2* Controller = Cast<ABFPlayerControllerV2>(GetWorld()->GetFirstPlayerController());
	// May be null when there is no matching controller; the component then has no cache to load
	// from.
	Component->MeshAssetCache = Controller ? Controller->MeshAssetCache.Get() : nullptr;
	Component->SetRenderFlags(Key);
	// The word count is fixed here by the key's type, and UpdateInstanceComponents tests the same
	// value when it appends the nine extra words. The two tests must stay in step.
	if (Key.MeshDescriptorType == 1)
	{
		Component->SetNumCustomDataFloats(ProceduralCustomFloats);
		Component->SetQuadDistortionEnabled(true);
		Component->bIsProcedural = true;
	}
	else
	{
		Component->SetNumCustomDataFloats(StreamedCustomFloats);
	}
	Component->SetProceduralTangentTextureScalingEnabled(!Key.bOldProceduralTextureHack);
	// Compares with the GUID the new component starts with; a key with that same GUID requests no
	// mesh.
	if (Key.AssetGuid != Component->StreamedAssetGuid)
	{
		Component->StreamedAssetGuid = Key.AssetGuid;
		Component->bMeshLoaded = false;
		// A zero GUID is refused (and reported) by the cache: the group then shows nothing.
		Component->RequestStreamedMesh(/*bForceReload=*/false);
	}
	Component->SetRenderCustomDepth(true);
	Component->RegisterComponent();
	AddOwnedComponent(Component);
	return Component;
}

// Goes through the final groups, creating or reusing a component for each, and afterwards removes
// those whose key did not come up. It must run while the combined set that the groups point to
// still exists.
void ABFRepresentationManagerActor::UpdateInstanceComponents(const FInstanceGroupMap& FinalGroups, const FBFVisibilityState& State, double Time)
{
	UBFDataOwner* Owner = BFWorldAccess::GetDataOwnerOrNull(this);
	UBFSelectionData* Selection = Owner ? Owner->GetSelectionData() : nullptr;
	FBFSelectionIdRegistry* Ids = Selection ? Selection->SelectionIdRegistry.get() : nullptr;
	if (Ids != nullptr)
	{
		// Ids are handed out anew in the loop below, so a selection id holds just until the next
		// rebuild and must not be kept.
		Ids->ResetProductIds();
	}
	const bool bProductSelection = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::ProductSelection);

	TSet<FBFInstancedRenderStreamableAssetType> Used;
	for (auto It = FinalGroups.begin(); It != FinalGroups.end(); ++It)
	{
		const FBFInstancedRenderStreamableAssetType& Key = It.Key();
		const FBFRepresentationInstanceGroup& Group = It.Value();
		FBFInstanceRenderGroup* Stored = InstancedStaticMeshMap.Find(Key);
		if (Stored == nullptr || Stored->InstancedGroup == nullptr)
		{
			InstancedStaticMeshMap.Add(Key, FBFInstanceRenderGroup{CreateInstanceComponent(Key), {}});
			// Looked up again because the earlier pointer was null or pointed to an entry that has
			// just been replaced.
			Stored = InstancedStaticMeshMap.Find(Key);
		}
		UBFStreamedInstancedStaticMeshComponent* Component = Stored->InstancedGroup.Get();
		if (bAssetReloadPending)
		{
			// The old mesh is taken off first, so it is not shown while the forced request is
			// under way.
			Component->SetStaticMesh(nullptr);
			Component->RequestStreamedMesh(/*bForceReload=*/true);
		}

		const FBFRepresentationContent& Set = *Group.Set;
		std::vector<FTransform> Transforms;
		Transforms.reserve(Group.Members.size());
		std::vector<uint32> Words;
		Words.reserve(Group.Members.size() * static_cast<std::size_t>(Component->GetNumCustomDataFloats()));
		for (const int32 Member : Group.Members)
		{
			const FBFRepresentationEntry& Entry = Set.Entries[static_cast<std::size_t>(Member)];
			const FBFRepresentationStyle& Descriptor = Set.Styles[static_cast<std::size_t>(Entry.StyleIndex)];
			Transforms.push_back(Set.Transforms[static_cast<std::size_t>(Entry.TransformIndex)]);
			// Find returns a pointer to the stored strategy pointer, hence the double dereference
			// below. Null means the member is unstyled: no effect and an opacity of 1.
			const FBFRepresentationStyleStrategy* const* Style = Group.StyleAssignments.Find(Member);
			const std::optional<FBFRepresentationMeshEffect> Effect = Style ? (*Style)->GetMeshEffect(Time, Descriptor, State.Layers) : std::nullopt;
			const float Opacity = (Style ? (*Style)->GetOpacity(Time, Descriptor, State.Layers) : std::nullopt).value_or(1.0f);
			const std::optional<FBFProductInstanceKey>& ProductKey = Set.Keys[static_cast<std::size_t>(Entry.KeyIndex)];
			// 0 stands for no selection id: the feature is off, the entry has no product key, or
			// there is no registry.
			const uint16 SelectionId = bProductSelection && ProductKey && Ids ? Ids->GetProductId(*ProductKey) : 0;
			// The push order is the layout described at the word counts. An unstyled member
			// without an id yields 0, 0, 0 and 0x3F800000, the bits of 1.0.
			Words.push_back(SelectionId);
			Words.push_back(std::bit_cast<uint32>(Effect ? static_cast<float>(static_cast<uint8>(Effect->HatchingPattern)) : 0.0f));
			Words.push_back(Effect ? PackColor(Effect->Color) : 0u);
			Words.push_back(std::bit_cast<uint32>(Opacity));
			if (Key.MeshDescriptorType == 1)
			{
				const auto* Quad = std::get_if<FBFRepresentationExtrudedQuad>(&Set.GetElement(Entry));
				// A default quad fills in if the element is of another type. Nine words must
				// follow in any case, or the data of all later instances in the group would shift.
				AppendProceduralParameters(Quad ? *Quad : FBFRepresentationExtrudedQuad(), Words);
			}
		}

		// Brings the previous transforms to the new member count, with identity in added slots, so
		// that both transform lists passed to the update have the same length.
		Stored->Transforms.resize(Group.Members.size(), FTransform::Identity);
		std::vector<int32> MemberIds(Group.Members.begin(), Group.Members.end());
		Component->UpdateInstancesById(MemberIds, Transforms, Stored->Transforms, Component->GetNumCustomDataFloats(), Words);
		// Stored after the update, since the call still needs the old transforms; these become the
		// previous ones for the next rebuild.
		Stored->Transforms = std::move(Transforms);
		Used.Add(Key);
	}

	// Keys are collected first because removing entries while iterating over the map would disturb
	// the iteration.
	std::vector<FBFInstancedRenderStreamableAssetType> Unused;
	for (auto It = InstancedStaticMeshMap.begin(); It != InstancedStaticMeshMap.end(); ++It)
	{
		if (!Used.Contains(It.Key()))
		{
			Unused.push_back(It.Key());
		}
	}
	for (const FBFInstancedRenderStreamableAssetType& Key : Unused)
	{
		// Find cannot return null here: the key was just read from this map and is removed only at
		// the end of its own pass.
		if (UBFStreamedInstancedStaticMeshComponent* Component = InstancedStaticMeshMap.Find(Key)->InstancedGroup.Get())
		{
			Component->DestroyComponent(/*bPromoteChildren=*/false);
		}
		InstancedStaticMeshMap.Remove(Key);
	}
}
