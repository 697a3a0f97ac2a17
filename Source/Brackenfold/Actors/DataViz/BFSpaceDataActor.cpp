/*
 * Keeps a space's slab mesh, colour and visibility in step with its data. Initialization applies
 * the material, subscribes to the space and its level, then colours and requests the mesh once;
 * later changes come back through the same two methods. A mesh request goes through a key made of
 * the space, its key plan and three thicknesses, and the shared space mesh cache answers through a
 * callback. Visibility changes decide separately whether the slab is shown and whether its lines
 * are drawn.
 */
#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"

#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineRenderFlags.h"
#include "Source/Brackenfold/Actors/DataViz/BFVisibilityLayers.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCaches.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

namespace
{
	constexpr uint8 ShownFocusStates = 45;
	const FName BaseColorParameter("BaseColor");
}

UBFBaseDataObject* ABFSpaceDataActor::GetData() const { return SpaceData.Get(); }

void ABFSpaceDataActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UBFLevelData* Level = GetLevelData();
	// Without both objects nothing is subscribed, coloured or requested, and this method does not
	// try again later.
	if (!IsValid(Level) || !IsValid(SpaceData))
	{
		return;
	}
	// Must come before UpdateSpaceColor below, which writes the colour into the material held by
	// the actor.
	ApplyStyleMaterial(&FBFTheme::SpaceMeshSelectionByDisplayMode);
	SpaceData->OnChanged.RemoveAll(this);
	// The lambda drops the event's argument, which RebuildMesh does not take. The weak binding
	// keeps it from running on an actor that is gone.
	SpaceData->OnChanged.AddWeakLambda(this, [this](UBFBaseDataObject*) { RebuildMesh(); });
	SpaceData->OnSpaceTypeChanged.RemoveAll(this);
	SpaceData->OnSpaceTypeChanged.AddUObject(this, &ThisClass::UpdateSpaceColor);
	Level->OnSelectionStateChanged.RemoveAll(this);
	Level->OnSelectionStateChanged.AddUObject(this, &ThisClass::HandleLevelSelectionStateChanged);
	VisibleFocusStates = ShownFocusStates;
	LineSides = BFSegmentSides::Second;
	const UBFBuildingData* Building = GetBuildingData();
	LineThickness = Building != nullptr ? Building->StructuralData.LegacyDefaultPartitionWallThickness : 0.0f;
	// Called directly because the subscriptions above report only later changes, not the present
	// colour or shape.
	UpdateSpaceColor();
	RebuildMesh();
}

void ABFSpaceDataActor::HandleLevelSelectionStateChanged(const FBFSelectionKey& Key, EBFSelectionState State)
{
	// The level passes on keys whose main object is the level: the space is then the first
	// sub-object.
	const UBFSpaceData* Shown = SpaceData.Get();
	// The null test matters: without it, a key with an empty main object or first sub-object would
	// match an actor that has no space.
	if (Shown != nullptr && (Key.MainObject.Get() == Shown || Key.SubObject1.Get() == Shown))
	{
		SetSelectionState(static_cast<int32>(State));
	}
}

std::optional<FBFSpaceCacheKey> ABFSpaceDataActor::MakeSpaceMeshKey() const
{
	UBFLevelData* Level = GetLevelData();
	// Stricter than the validity check at initialization: an object marked deleted gives no key
	// either, so RebuildMesh returns without a request and whatever mesh is shown stays.
	if (!BFDataUtils::IsValidAndNotDeleted(SpaceData) || !BFDataUtils::IsValidAndNotDeleted(Level))
	{
		return std::nullopt;
	}
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	FBFSpaceCacheKey Key;
	Key.Space = SpaceData.Get();
	Key.KeyPlan = Level->KeyPlan.Get();
	Key.FloorThickness = Level->GetFloorThickness();
	// Without tuneables this thickness and the next become 0, and the key is still returned.
	Key.BoundaryThickness = Tuneables != nullptr ? Tuneables->DefaultBoundaryThickness : 0.0f;
	Key.SlabThickness = Tuneables != nullptr ? Tuneables->ZFightingPushback : 0.0f;
	return Key;
}

void ABFSpaceDataActor::RebuildMesh()
{
	const std::optional<FBFSpaceCacheKey> Key = MakeSpaceMeshKey();
	if (!Key)
	{
		return;
	}
	FBFSpaceMeshPostProcessor PostProcessor;
	PostProcessor.Level = GetLevelData();
	// The mesh arrives through the callback, so code after this call must not assume that the new
	// slab is already in place.
	BFMeshCacheUtils::GetSpaceMeshCache().RequestNewMesh(*Key, MakeMeshCallback(), PostProcessor);
}

void ABFSpaceDataActor::UpdateSpaceColor()
{
	UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Material.Get());
	// An invalid space keeps the colour set before, as the parameter is left untouched.
	if (Instance != nullptr && SpaceData != nullptr && SpaceData->bIsValid)
	{
		Instance->SetVectorParameterValue(BaseColorParameter, SpaceData->GetSpaceColor());
	}
}

void ABFSpaceDataActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState)
{
	// Both conditions must hold: a space in a suitable focus state stays hidden while none of its
	// layers is visible.
	bool bShown = bShownInFocusState && State.Layers.AnyVisible(GetVisibilityLayers());
	// The spaces of a focused building hide behind its visible envelope.
	if (FocusState == EBFFocusState::DescendantOfFocused && BFVisibilityLayers::IsVisible(State, EBFVisibilityLayerName::Envelope))
	{
		bShown = false;
	}
	// Applies to the slab as decided above; the lines below follow their own rule, which looks at
	// neither the layers nor the envelope.
	SetDataVizVisibility(bShown, /*bUpdateContent=*/true);
	// Its lines show only on the focused level seen from above, drawn without depth test.
	const bool bDrawn = FocusState == EBFFocusState::ImmediatelyFocused && State.CameraMode == static_cast<int32>(EBFCameraMode::Plan);
	ForEachPolyLineComponent([bDrawn](UBFPolyLineRenderComponent* Component) {
		if (Component == nullptr)
		{
			return;
		}
		// Lines and points are switched together, so leaving plan view or losing the focus turns
		// both defaults off again.
		Component->bDefaultDrawLines = bDrawn;
		Component->bDefaultDrawPoints = bDrawn;
		// The flags are overridden only for drawing. They are not reset afterwards, since the two
		// defaults above already switch the drawing off.
		if (bDrawn)
		{
			Component->SetRenderFlagsOverride(BFPolyLineRenderFlags::ToByte(EBFPrimitiveRenderFlags::DrawBaseNonDepthTested));
		}
	});
}

IMPLEMENT_CLASS(ABFSpaceDataActor, "/Script/Brackenfold")
{
	Class.Property("SpaceData", &ThisClass::SpaceData);
	Class.Property("bShowDebugLines", &ThisClass::bShowDebugLines, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
