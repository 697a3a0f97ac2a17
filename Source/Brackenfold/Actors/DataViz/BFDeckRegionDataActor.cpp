/*
 * Shows a deck region by moving and turning one shared arrow mesh. Setup binds to the region's
 * changes and the level's selection event, poses the arrow and then requests the mesh. Later
 * region changes only pose the arrow again, because nothing in the mesh request's key depends on
 * the region. The level and DeckRegion must be set before PostInitializeComponents, which
 * otherwise returns with nothing bound.
 */
#include "Source/Brackenfold/Actors/DataViz/BFDeckRegionDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCaches.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

namespace
{
	// Shared with the cosmetic roof actor; the source paths make the keys differ.
	const FGuid RoofOrRegionKey(0x61D4B2A9u, 0x7E3C5F08u, 0x94A1D6B3u, 0x00000001u);
	constexpr uint16 GeometryMask = 32;
	constexpr uint8 ShownFocusStates = 1;
	constexpr double ArrowHeight = 1.0;
}

UBFBaseDataObject* ABFDeckRegionDataActor::GetData() const { return DeckRegion.Get(); }

void ABFDeckRegionDataActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UBFLevelData* Level = GetLevelData();
	if (!IsValid(Level) || !IsValid(DeckRegion))
	{
		return;
	}
	ApplyStyleMaterial(&FBFTheme::DeckRegionMeshSelectionByDisplayMode);
	if (UBFDataObjectChangeBroker* Broker = BFWorldAccess::GetChangeBroker(this))
	{
		// The callback is UpdateDirectionArrow itself, so a change matching the mask costs a new
		// transform and no mesh request.
		Broker->Subscribe(this, BFSubscriptionKeys::Make(__FILE__, RoofOrRegionKey))
			.WithObjectFilter(DeckRegion)
			.OnChangeTypes(GeometryMask)
			.SetCallback(&ThisClass::UpdateDirectionArrow)
			.Done();
	}
	// Selection is heard through the level, not the region. Clearing old bindings first keeps
	// repeated setup from handling an event twice.
	Level->OnSelectionStateChanged.RemoveAll(this);
	Level->OnSelectionStateChanged.AddUObject(this, &ThisClass::HandleLevelSelectionStateChanged);
	VisibleFocusStates = ShownFocusStates;
	LineSides = BFSegmentSides::Centre;
	// Called by hand once, since the subscription reports later changes and not the present state.
	UpdateDirectionArrow(DeckRegion);
	RebuildMesh();
	if (DynamicMeshComponent != nullptr)
	{
		DynamicMeshComponent->SetCastShadow(false);
	}
}

void ABFDeckRegionDataActor::HandleLevelSelectionStateChanged(const FBFSelectionKey& Key, EBFSelectionState State)
{
	// The level passes on keys whose main object is the level: the region is then the first
	// sub-object.
	const UBFDeckRegion* Shown = DeckRegion.Get();
	// Both forms of key are accepted: the region as main object, or as first sub-object under its
	// level. The null check stops an actor without a region from matching a key whose sub-object
	// is empty.
	if (Shown != nullptr && (Key.MainObject.Get() == Shown || Key.SubObject1.Get() == Shown))
	{
		SetSelectionState(static_cast<int32>(State));
	}
}

void ABFDeckRegionDataActor::RebuildMesh()
{
	UBFLevelData* Level = GetLevelData();
	if (!BFDataUtils::IsValidAndNotDeleted(DeckRegion) || !BFDataUtils::IsValidAndNotDeleted(Level))
	{
		return;
	}
	FBFDeckRegionMeshPostProcessor PostProcessor;
	PostProcessor.Level = Level;
	PostProcessor.Subject = DeckRegion.Get();
	// The default-built key is the same for each region, so they share one cache entry; the level
	// and region travel in the post-processor instead.
	BFMeshCacheUtils::GetDeckRegionMeshCache().RequestNewMesh(FBFDeckRegionMeshCacheKey{}, MakeMeshCallback(), PostProcessor);
}

void ABFDeckRegionDataActor::UpdateDirectionArrow(UBFDeckRegion* Region)
{
	if (Region == nullptr || DynamicMeshComponent == nullptr)
	{
		return;
	}
	// Only X and Y come from the label; Z is the fixed arrow height, relative to the parent.
	DynamicMeshComponent->SetRelativeLocation(FVector(Region->CalculatedLabelLocation.X, Region->CalculatedLabelLocation.Y, ArrowHeight));
	const FVector2D Direction = Region->GetPanelizationDirection();
	FRotator Rotation = FVector(Direction.X, Direction.Y, 0.0).Rotation();
	// The quarter turn fits an arrow mesh that points along its own +Y. A direction of (0, 1) has
	// yaw 90 and ends at 0, leaving the mesh unturned; (1, 0) has yaw 0 and ends at -90.
	Rotation.Yaw -= 90.0;
	DynamicMeshComponent->SetRelativeRotation(Rotation);
}

void ABFDeckRegionDataActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState /*FocusState*/, bool bShownInFocusState)
{
	// One visible layer among the actor's layers is enough, provided the focus state shows it too.
	const bool bShown = bShownInFocusState && State.Layers.AnyVisible(GetVisibilityLayers());
	bDataVizVisible = bShown;
	if (DynamicMeshComponent != nullptr)
	{
		DynamicMeshComponent->SetVisibility(bShown, /*bPropagateToChildren=*/true);
	}
	bShown ? (void)ShowContent() : HideContent();
	// These settings are written on each pass, whether the region ends up shown or hidden.
	ForEachPolyLineComponent([](UBFPolyLineRenderComponent* Component) {
		Component->bDefaultDrawLines = true;
		Component->bDefaultDrawPoints = true;
		Component->RenderFlagsOverride = static_cast<uint8>(EBFPrimitiveRenderFlags::DrawWithDepthTest);
	});
}

IMPLEMENT_CLASS(ABFDeckRegionDataActor, "/Script/Brackenfold")
{
	Class.Property("DeckRegion", &ThisClass::DeckRegion);
}
