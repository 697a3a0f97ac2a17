/*
 * Requests the roof mesh of one level through the mesh cache and keeps its height, selection and
 * visibility in step with the building. Setup subscribes to facade and building changes and to the
 * placement's selection events; both change handlers lead to RebuildMesh, which requests the mesh
 * and also sets the component's height. Visibility is decided apart from the mesh, by comparing
 * key plans with the level above. BuildingData and the level have to be set before
 * PostInitializeComponents runs, since without them it binds nothing and requests nothing.
 */
#include "Source/Brackenfold/Actors/DataViz/BFCosmeticRoofActor.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFVisibilityLayers.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFPolylineRoleType.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCaches.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <algorithm>
#include <memory>

namespace
{
	// Shared with the deck region actor; the source paths make the keys differ.
	const FGuid RoofOrRegionKey(0x61D4B2A9u, 0x7E3C5F08u, 0x94A1D6B3u, 0x00000001u);
	const FGuid RoofBuildingKey(0x61D4B2A9u, 0x7E3C5F08u, 0x94A1D6B3u, 0x00000002u);
	constexpr uint16 FacadeMask = 1 | 4 | 32 | 64;
	constexpr uint16 BuildingMask = 8 | 32 | 64;
	constexpr uint8 ShownFocusStates = 44;
	constexpr float BandHeight = 100.0f;
}

UBFBaseDataObject* ABFCosmeticRoofActor::GetData() const { return BuildingData.Get(); }

void ABFCosmeticRoofActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	const UWorld* World = GetWorld();
	UBFLevelData* Level = GetLevelData();
	if (World == nullptr || !World->IsGameWorld() || !IsValid(BuildingData) || !IsValid(Level))
	{
		return;
	}
	ApplyStyleMaterial(&FBFTheme::RoofMeshSelectionByDisplayMode);
	if (UBFDataObjectChangeBroker* Broker = BFWorldAccess::GetChangeBroker(this))
	{
		using BFSubscriptionKeys::Make;
		// The filter covers facades under the whole building, not just this level's, because the
		// outline of the level above also decides how much roof is left here.
		Broker->Subscribe(this, Make(__FILE__, RoofOrRegionKey))
			.AddFilter(std::make_shared<FBFPolylineRoleFilter>(static_cast<uint8>(EBFPolylineRoleType::Facade)))
			.WithDescendantFilter(BuildingData)
			.OnChangeTypes(FacadeMask)
			.WithPriority(0)
			.SetCallback(&ThisClass::HandleRoofInputChanged)
			.Done();
		// Changes to the building itself get their own handler, which re-evaluates visibility
		// after the mesh: a changed level list can give this roof another level above, or none.
		Broker->Subscribe(this, Make(__FILE__, RoofBuildingKey))
			.WithObjectFilter(BuildingData)
			.OnChangeTypes(BuildingMask)
			.WithPriority(0)
			.SetCallback(&ThisClass::HandleBuildingChanged)
			.Done();
	}
	if (UBFBuildingPlacementData* Placement = GetBuildingPlacementData())
	{
		// Removing first keeps one binding per event if setup runs again on the same actor.
		Placement->OnLevelSelectionStateChanged.RemoveAll(this);
		Placement->OnLevelSelectionStateChanged.AddUObject(this, &ThisClass::HandleLevelSelectionStateChanged);
		Placement->OnBuildingSelectionStateChanged.RemoveAll(this);
		Placement->OnBuildingSelectionStateChanged.AddUObject(this, &ThisClass::HandleBuildingSelectionStateChanged);
	}
	VisibleFocusStates = ShownFocusStates;
	RebuildMesh();
}

void ABFCosmeticRoofActor::HandleRoofInputChanged(UBFBaseDataObject* /*Object*/) { RebuildMesh(); }

void ABFCosmeticRoofActor::HandleBuildingChanged(UBFBaseDataObject* /*Object*/)
{
	RebuildMesh();
	HandleVisibilityStateChanged();
}

void ABFCosmeticRoofActor::HandleLevelSelectionStateChanged(UBFBuildingPlacementData* /*Placement*/, UBFLevelData* Level, EBFSelectionState State)
{
	// The event names one level of the placement, so other levels are filtered out. The null check
	// matters because a null Level would otherwise equal the missing level of an actor that has
	// none.
	if (Level != nullptr && Level == GetLevelData())
	{
		SetSelectionState(static_cast<int32>(State));
	}
}

void ABFCosmeticRoofActor::HandleBuildingSelectionStateChanged(UBFBuildingPlacementData* /*Placement*/, EBFSelectionState State)
{
	// No level is compared here: a building's selection state applies to the roof whichever level
	// it belongs to.
	SetSelectionState(static_cast<int32>(State));
}

// "Above" means next in the building's list; heights are not compared. With levels A, B, C, asking
// for A gives B, and asking for C gives null. The list must therefore stay ordered from bottom to
// top.
UBFLevelData* ABFCosmeticRoofActor::GetLevelAbove(const UBFLevelData* Level) const
{
	if (BuildingData == nullptr)
	{
		return nullptr;
	}
	const std::vector<TObjectPtr<UBFLevelData>>& Levels = BuildingData->GetLevels();
	const auto Found = std::find(Levels.begin(), Levels.end(), Level);
	// The first test has to come first, since stepping past end() is undefined for a level that
	// was not found.
	if (Found == Levels.end() || Found + 1 == Levels.end())
	{
		return nullptr;
	}
	return (Found + 1)->Get();
}

void ABFCosmeticRoofActor::RebuildMesh()
{
	UBFLevelData* Level = GetLevelData();
	if (!BFDataUtils::IsValidAndNotDeleted(BuildingData) || !BFDataUtils::IsValidAndNotDeleted(Level))
	{
		return;
	}
	// Keep this ahead of the reads below: the level list and the structural data are both taken
	// from the building after it.
	BuildingData->EnsureUnstashed();
	const std::vector<TObjectPtr<UBFLevelData>>& Levels = BuildingData->GetLevels();
	// A level that is not listed requests nothing: it has no place in the stack to cap.
	if (std::find(Levels.begin(), Levels.end(), Level) == Levels.end())
	{
		return;
	}
	UBFLevelData* Above = GetLevelAbove(Level);
	// Only the top level gets a cap. With a level height of 300 and a floor thickness of 30, the
	// top roof is lifted to 330, while a lower level's roof stays at 300 with no cap.
	const float CapThickness = Above == nullptr ? Level->GetFloorThickness() : 0.0f;

	// The level above is part of the key, so inserting a storey over this one makes a different
	// key even when the level itself is unchanged.
	FBFCosmeticHorizontalAssemblyCacheKey Key;
	Key.LevelAbove = Above;
	Key.Level = Level;
	Key.Building = BuildingData.Get();
	Key.CapThickness = CapThickness;
	Key.BandHeight = BandHeight;
	Key.BandThickness = BuildingData->StructuralData.LegacyDefaultFacadeThickness - 1.0f;
	Key.bBuildBand = false;
	FBFCosmeticRoofMeshPostProcessor PostProcessor;
	PostProcessor.Level = Level;
	// A level without a key plan still sends its request, with a null subject.
	PostProcessor.Subject = Level->KeyPlan != nullptr ? Level->KeyPlan->GetBoundaryPolyline() : nullptr;
	BFMeshCacheUtils::GetCosmeticRoofMeshCache().RequestNewMesh(Key, MakeMeshCallback(), PostProcessor);

	// The lift is set here, not in the mesh callback, and is relative to the actor, so the actor
	// itself stays where it was spawned.
	if (DynamicMeshComponent != nullptr)
	{
		DynamicMeshComponent->SetRelativeLocation(FVector(0.0, 0.0, Level->GetLevelHeight() + CapThickness));
	}
}

void ABFCosmeticRoofActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState /*FocusState*/, bool bShownInFocusState)
{
	bool bShown = bShownInFocusState && BFVisibilityLayers::IsVisible(State, EBFVisibilityLayerName::Envelope);
	if (bShownInFocusState)
	{
		UBFLevelData* Level = GetLevelData();
		// Without a level the method leaves early, and the visibility from the previous call stays
		// in force. A focus state that hides the roof skips this block and hides it regardless.
		if (Level == nullptr)
		{
			return;
		}
		// No roof between the storeys of one key plan.
		const UBFLevelData* Above = GetLevelAbove(Level);
		// Key plans are compared by pointer, so two levels that both lack one also count as
		// sharing it. This overrides a visible Envelope layer.
		if (Above != nullptr && Above->KeyPlan == Level->KeyPlan)
		{
			bShown = false;
		}
	}
	bDataVizVisible = bShown;
	if (DynamicMeshComponent != nullptr)
	{
		DynamicMeshComponent->SetVisibility(bShown, /*bPropagateToChildren=*/true);
	}
	// ShowContent's result is cast to void so that both branches of the conditional have the same
	// type.
	bShown ? (void)ShowContent() : HideContent();
}

IMPLEMENT_CLASS(ABFCosmeticRoofActor, "/Script/Brackenfold")
{
	Class.Property("BuildingData", &ThisClass::BuildingData);
}
