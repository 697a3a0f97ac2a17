/*
 * Draws one polyline of a level as a line and, for a key polyline, as walls requested from a mesh
 * cache. Post-initialisation binds the actor to polyline changes, level selection and level
 * height. Polyline and height changes lead back to RebuildMesh, while selection changes set the
 * actor's selection state. Visibility is a separate path: it shows or hides the actor and sets the
 * default drawing of lines and points, beside the per-state overrides made in
 * SetupPolyLineComponent.
 */
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"

#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineRenderFlags.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibility.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCaches.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyle.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

namespace
{
	// Added, removed, geometry and shape changes.
	constexpr uint16 LevelPolyLineChangeMask = 1 | 4 | 32 | 64;
	constexpr uint8 ShownFocusStates = static_cast<uint8>(EBFFocusState::ImmediatelyFocused)
		| static_cast<uint8>(EBFFocusState::DescendantOfFocused) | static_cast<uint8>(EBFFocusState::BeforeFocused);
}

ABFPolyLineActor::ABFPolyLineActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
}

UBFBaseDataObject* ABFPolyLineActor::GetData() const { return PolyLineData.Get(); }

UBFPolyLineData* ABFPolyLineActor::GetPolyLineFromData() const { return PolyLineData.Get(); }

std::vector<FBFSegmentGroup> ABFPolyLineActor::GetSegmentsFromData() const
{
	return {FBFSegmentGroup::CentreOfSpatialSegments(PolyLineData.Get())};
}

bool ABFPolyLineActor::HasLiveLevelAndPolyLine() const
{
	return BFDataUtils::IsValidAndNotDeleted(GetLevelData()) && BFDataUtils::IsValidAndNotDeleted(PolyLineData.Get());
}

std::optional<FBFInteriorPolyLineCacheKey> ABFPolyLineActor::MakeInteriorMeshKey() const
{
	UBFLevelData* Level = GetLevelData();
	// The level must be known to be live before the building is fetched through it below.
	if (!bIsKeyPolyline || !BFDataUtils::IsValidAndNotDeleted(Level) || !BFDataUtils::IsValidAndNotDeleted(PolyLineData.Get()))
	{
		return std::nullopt;
	}
	const UBFBuildingData* Building = Level->GetBuilding();
	if (!BFDataUtils::IsValidAndNotDeleted(Building))
	{
		return std::nullopt;
	}
	FBFInteriorPolyLineCacheKey Key;
	Key.Polyline = PolyLineData.Get();
	Key.Container = Level->KeyPlan.Get();
	// Height is part of the key, so a new level height needs a new request, which the height
	// binding in PostInitializeComponents makes.
	Key.Height = Level->GetLevelHeight();
	Key.Thickness = Building->StructuralData.LegacyDefaultPartitionWallThickness;
	return Key;
}

void ABFPolyLineActor::RebuildMesh()
{
	const std::optional<FBFInteriorPolyLineCacheKey> Key = MakeInteriorMeshKey();
	// Without a key nothing is requested, and a mesh that is already shown is not touched here.
	if (!Key)
	{
		return;
	}
	TBFSelectionPostProcessor<UBFLevelData> PostProcessor;
	PostProcessor.Level = GetLevelData();
	BFMeshCacheUtils::GetInteriorPolyLineMeshCache().RequestNewMesh(*Key, MakeMeshCallback(), PostProcessor);
}

void ABFPolyLineActor::HandleVisibilityStateChangedInternal(
	const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState)
{
	const std::vector<EBFVisibilityLayerName> Layers = GetVisibilityLayers();
	// The reference level replaces only the focus condition, not the layer condition: on it, a
	// polyline out of focus shows if its layer is visible and stays hidden if not.
	const bool bShown = (bShownInFocusState || IsOnReferenceLevel()) && State.Layers.AnyVisible(Layers);
	SetDataVizVisibility(bShown, /*bUpdateContent=*/true);
	// Narrower than bShown: off the reference level, a polyline whose state is DescendantOfFocused
	// can be shown while its lines and points are off by default.
	const bool bDrawn = FocusState == EBFFocusState::ImmediatelyFocused || IsOnReferenceLevel();
	ForEachPolyLineComponent([bDrawn](UBFPolyLineRenderComponent* Component) {
		if (Component != nullptr)
		{
			Component->bDefaultDrawLines = bDrawn;
			Component->bDefaultDrawPoints = bDrawn;
		}
	});
}

std::vector<EBFVisibilityLayerName> ABFPolyLineActor::GetVisibilityLayers() const { return GetLayersOfAttributes(GetPolyLineAttributes()); }

std::vector<EBFVisibilityLayerName> ABFPolyLineActor::GetLayersOfAttributes(EBFPolylineAttributes Attributes)
{
	if (const std::optional<EBFVisibilityLayerName> Layer = BFVisibility::FindPolylineLayer(static_cast<uint64>(Attributes)))
	{
		return {*Layer};
	}
	// Reported where the attribute table lives, as every polyline without a layer is reported.
	BF::ReportFailedAssertion(ESentryLevel::Error, "BFPolylineAttributes", 144, "Unexpected Code Entry");
	// Callers still get one layer, never an empty list.
	return {EBFVisibilityLayerName::Undefined};
}

void ABFPolyLineActor::SetupPolyLineComponent(UBFPolyLineRenderComponent* Component)
{
	Super::SetupPolyLineComponent(Component);
	if (Component == nullptr)
	{
		return;
	}
	for (const EBFSelectionState State : {EBFSelectionState::Hovered, EBFSelectionState::Selected, EBFSelectionState::HoveredAndSelected})
	{
		Component->OverrideSelectionStateToRenderFlags.Add(
			State, BFPolyLineRenderFlags::ToByte(EBFPrimitiveRenderFlags::DrawOnTopWithDepth));
	}
	// The other states get no draw override here; for them this class sets only the defaults, in
	// HandleVisibilityStateChangedInternal.
	Component->OverrideSelectionStateToDrawPoints.Add(EBFSelectionState::Unselected, false);
	Component->OverrideSelectionStateToDrawLines.Add(EBFSelectionState::Unselected, false);
}

void ABFPolyLineActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Level is dereferenced without a check below. If this test fails, the actor gets no bindings,
	// no mesh request and no focus states from here.
	if (!HasLiveLevelAndPolyLine())
	{
		return;
	}
	UBFLevelData* Level = GetLevelData();
	ApplyStyleMaterial(&FBFTheme::WallMeshSelectionByDisplayMode);
	UBFDataObjectChangeBroker* Broker = BFWorldAccess::GetChangeBroker(this);
	// Other polylines have no mesh key, so a rebuild on these changes would do nothing for them.
	if (bIsKeyPolyline && Broker != nullptr)
	{
		using namespace BFSubscriptionKeys;
		// The filter takes in every polyline under the level, not just this one, as the mesh key
		// names the whole key plan as its container. The mask 1 + 4 + 32 + 64 is 101, and changes
		// outside those bits are not delivered.
		Broker->Subscribe(this, Make(__FILE__, PolyLineLevelPolylines))
			.WithDescendantFilter(Level)
			.WithClassFilter<UBFPolyLineData>()
			.OnChangeTypes(LevelPolyLineChangeMask)
			.WithPriority(0)
			.SetCallback(&ThisClass::HandleLevelPolyLineChanged)
			.Done();
	}
	// Removing this actor's bindings before adding one keeps a repeated call from binding the
	// handler twice. The height delegate below follows the same pattern.
	Level->OnSelectionStateChanged.RemoveAll(this);
	Level->OnSelectionStateChanged.AddUObject(this, &ThisClass::HandleLevelSelectionStateChanged);
	Level->OnOverriddenLevelHeightChanged.RemoveAll(this);
	Level->OnOverriddenLevelHeightChanged.AddWeakLambda(this, [this](UBFLevelData*) { RebuildMesh(); });
	RebuildMesh();
	VisibleFocusStates = ShownFocusStates;
	ShowContent();
}

void ABFPolyLineActor::HandleLevelPolyLineChanged(UBFPolyLineData* /*PolyLine*/) { RebuildMesh(); }

bool ABFPolyLineActor::IsKeyOfPolyLine(const FBFSelectionKey& Key) const
{
	// The level only passes on keys whose main object is the level itself; the polyline is then
	// the key's first sub-object.
	const UBFPolyLineData* Shown = PolyLineData.Get();
	// The null test matters: without it, an actor with no polyline would match every key whose
	// first sub-object is empty.
	return Shown != nullptr && (Key.MainObject.Get() == Shown || Key.SubObject1.Get() == Shown);
}

void ABFPolyLineActor::HandleLevelSelectionStateChanged(const FBFSelectionKey& Key, EBFSelectionState State)
{
	// Keys that name another polyline of the level leave this actor's state unchanged.
	if (IsKeyOfPolyLine(Key))
	{
		SetSelectionState(static_cast<int32>(State));
	}
}

void ABFPolyLineActor::SetVerticalOffsetOfComponents(float Offset)
{
	ForEachPolyLineComponent([Offset](UBFPolyLineRenderComponent* Component) {
		if (Component != nullptr)
		{
			Component->VerticalOffset = Offset;
		}
	});
}

void ABFPolyLineActor::FollowLevelHeight(const std::function<float()>& Offset)
{
	if (!HasLiveLevelAndPolyLine())
	{
		return;
	}
	UBFLevelData* Level = GetLevelData();
	// Drops the rebuild binding made in PostInitializeComponents, so call this after it. In the
	// opposite order, post-initialisation would remove the binding made here.
	Level->OnOverriddenLevelHeightChanged.RemoveAll(this);
	// Offset is captured by copy because the binding outlives this call; whatever the function
	// itself refers to must live as long. The weak binding does not run once the actor is gone.
	Level->OnOverriddenLevelHeightChanged.AddWeakLambda(this, [this, Offset](UBFLevelData*) { SetVerticalOffsetOfComponents(Offset()); });
	SetVerticalOffsetOfComponents(Offset());
}

// Only PolyLineData is registered; bIsKeyPolyline stays a plain member that reflection does not
// see.
IMPLEMENT_CLASS(ABFPolyLineActor, "/Script/Brackenfold") { Class.Property("PolyLineData", &ThisClass::PolyLineData); }
