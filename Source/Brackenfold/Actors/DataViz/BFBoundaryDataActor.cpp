/*
 * Shows one boundary polyline as a mesh from the boundary mesh cache together with drawn lines.
 * Post-initialisation needs the polyline and a level that resolves; it then subscribes, requests
 * the mesh and shows the lines. A polyline change requests a new mesh, while a change of the
 * building, its levels or the level height also recomputes the line elevation. LineSides and
 * LineThickness are shared state: component setup and the visibility handler write to them, and
 * GetSegmentsFromData reads whatever they hold when it is called.
 */
#include "Source/Brackenfold/Actors/DataViz/BFBoundaryDataActor.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Actors/DataViz/BFHierarchyFilter.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCaches.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdRegistry.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include <memory>

namespace
{
	// The keys differ in their last word alone, which gives each of the actor's three
	// subscriptions an identity of its own.
	const FGuid PolylineChangedKey(0x5C0A77E1u, 0x3B2F4D19u, 0x8E6A1C42u, 0x00000001u);
	const FGuid LevelsChangedKey(0x5C0A77E1u, 0x3B2F4D19u, 0x8E6A1C42u, 0x00000002u);
	const FGuid BuildingChangedKey(0x5C0A77E1u, 0x3B2F4D19u, 0x8E6A1C42u, 0x00000003u);
	constexpr uint16 PolylineMask = 1 | 4 | 32;
	constexpr uint16 LevelsMask = 1 | 4;
	constexpr uint16 BuildingMask = 32 | 64;
	// 45 is binary 101101, so bits 0, 2, 3 and 5 are set; it becomes VisibleFocusStates at the end
	// of post-initialisation.
	constexpr uint8 ShownFocusStates = 45;
	constexpr float ParapetHeight = 100.0f;
	const uint8 DepthTestedOnMatchedIds = static_cast<uint8>(EBFPrimitiveRenderFlags::DrawDepthTestedOnMatchedSelectionIds);

	constexpr EBFSelectionState AllStates[] = {
		EBFSelectionState::Unselected, EBFSelectionState::Hovered, EBFSelectionState::Selected, EBFSelectionState::HoveredAndSelected};

	// Unselected takes the first value, the three other states the second.
	void SetRenderFlags(UBFPolyLineRenderComponent* Component, uint8 Unselected, uint8 Others)
	{
		// Emptied first so that no earlier override survives, then filled for all four states.
		// With flags (F, 0), Unselected maps to F and the other three to 0.
		Component->OverrideSelectionStateToRenderFlags.Empty();
		for (const EBFSelectionState State : AllStates)
		{
			Component->OverrideSelectionStateToRenderFlags.Add(State, State == EBFSelectionState::Unselected ? Unselected : Others);
		}
	}
}

UBFBaseDataObject* ABFBoundaryDataActor::GetData() const { return BoundaryPolyline.Get(); }

UBFPolyLineData* ABFBoundaryDataActor::GetPolyLineFromData() const { return BoundaryPolyline.Get(); }

void ABFBoundaryDataActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UBFLevelData* Level = GetLevelData();
	// The level comes from the owner keys, so SetOwningDataKeys has to run before this. If either
	// object is not valid, the actor makes no subscription and requests no mesh.
	if (!IsValid(BoundaryPolyline) || !IsValid(Level))
	{
		return;
	}
	ApplyStyleMaterial(&FBFTheme::BoundaryMeshSelectionByDisplayMode);
	UBFBuildingData* Building = GetBuildingData();
	if (UBFDataObjectChangeBroker* Broker = BFWorldAccess::GetChangeBroker(this))
	{
		using BFSubscriptionKeys::Make;
		Broker->Subscribe(this, Make(__FILE__, PolylineChangedKey))
			.AddFilter(BFHierarchyFilter::Make(BoundaryPolyline))
			.OnChangeTypes(PolylineMask)
			.WithPriority(0)
			.SetCallback(&ThisClass::HandlePolylineChanged)
			.Done();
		// The building is optional: without it the actor still follows its polyline and the
		// level's height delegate.
		if (Building != nullptr)
		{
			Broker->Subscribe(this, Make(__FILE__, LevelsChangedKey))
				.AddFilter(BFHierarchyFilter::Make(Building))
				.WithClassFilter<UBFLevelData>()
				.OnChangeTypes(LevelsMask)
				.WithPriority(0)
				.SetCallback(&ThisClass::HandleBuildingChanged)
				.Done();
			Broker->Subscribe(this, Make(__FILE__, BuildingChangedKey))
				.WithObjectFilter(Building)
				.OnChangeTypes(BuildingMask)
				.WithPriority(0)
				.SetCallback(&ThisClass::HandleBuildingChanged)
				.Done();
		}
	}
	// Removing first keeps a single handler per actor if this runs again. The weak lambda is not
	// called once the actor is gone, and the null it passes on is fine because
	// HandleBuildingChanged ignores its argument.
	Level->OnOverriddenLevelHeightChanged.RemoveAll(this);
	Level->OnOverriddenLevelHeightChanged.AddWeakLambda(this, [this](UBFLevelData*) { HandleBuildingChanged(nullptr); });
	VisibleFocusStates = ShownFocusStates;
	RebuildMesh();
	ShowContent();
}

// The line elevation depends on the level and building, not on the polyline, so only the mesh is
// requested again.
void ABFBoundaryDataActor::HandlePolylineChanged(UBFBaseDataObject* /*Object*/) { RebuildMesh(); }

void ABFBoundaryDataActor::HandleBuildingChanged(UBFBaseDataObject* /*Object*/)
{
	UpdateLineElevation();
	RebuildMesh();
}

void ABFBoundaryDataActor::RebuildMesh()
{
	UBFLevelData* Level = GetLevelData();
	if (!BFDataUtils::IsValidAndNotDeleted(BoundaryPolyline) || Level == nullptr)
	{
		// No request goes out for a deleted polyline or a level that no longer resolves; the mesh
		// already shown is left alone.
		return;
	}
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	// The key holds the values that tell one boundary mesh from another: polyline, level height
	// and thickness, the last being 0 without tuneables. A new input that alters the cached shape
	// belongs here too. The level and subject for post-processing travel beside the key.
	FBFBoundaryCacheKey Key;
	Key.Polyline = BoundaryPolyline.Get();
	Key.LevelHeight = Level->GetLevelHeight();
	Key.Thickness = Tuneables != nullptr ? Tuneables->DefaultBoundaryThickness : 0.0f;
	FBFBoundaryMeshPostProcessor PostProcessor;
	PostProcessor.Level = Level;
	PostProcessor.Subject = BoundaryPolyline.Get();
	BFMeshCacheUtils::GetBoundaryMeshCache().RequestNewMesh(Key, MakeMeshCallback(), PostProcessor);
}

void ABFBoundaryDataActor::UpdateLineElevation()
{
	UBFLevelData* Level = GetLevelData();
	if (Level == nullptr)
	{
		return;
	}
	float Elevation = Level->GetLevelHeight();
	UBFBuildingData* Building = Level->GetBuilding();
	// The emptiness test must come before back(), which is undefined on an empty list. Only the
	// last level in the list gets the addition: height 300 and floor thickness 30 give 300 + 30 +
	// 100 = 430, while any other level stays at 300.
	if (Building != nullptr && !Building->GetLevels().empty() && Building->GetLevels().back() == Level)
	{
		Elevation += Level->GetFloorThickness() + ParapetHeight;
	}
	if (Elevation != LineElevation)
	{
		LineElevation = Elevation;
	}
}

std::vector<FBFSegmentGroup> ABFBoundaryDataActor::GetSegmentsFromData() const
{
	std::vector<FBFKeyedLineSegment> Segments;
	if (IBFHasSpatialData* SpatialData = Cast<IBFHasSpatialData>(BoundaryPolyline.Get()))
	{
		for (const BFSpatialGraph::FSegmentRecord& Record : BFSpatialGraph::GatherSegments(SpatialData, 1, ~0ull))
		{
			Segments.push_back(FBFKeyedLineSegment::FromNodes(Record.First, Record.Second));
		}
	}
	// One group is returned even when the polyline is null or has no spatial data; its segment
	// list is then empty.
	return {FBFSegmentGroup::FromSegments(Segments, LineSides, LineThickness)};
}

void ABFBoundaryDataActor::SetupPolyLineComponent(UBFPolyLineRenderComponent* Component)
{
	// The base goes first because it styles the component and turns its points on; the overrides
	// below would otherwise be at risk of being overwritten.
	Super::SetupPolyLineComponent(Component);
	if (Component == nullptr)
	{
		return;
	}
	SetRenderFlags(Component, DepthTestedOnMatchedIds, DepthTestedOnMatchedIds);
	Component->OverrideSelectionStateToDrawPoints.Add(EBFSelectionState::Unselected, false);
	// Refreshes LineElevation before the next line copies it into the component.
	UpdateLineElevation();
	Component->EdgeHeight = LineElevation;
	Component->SelectionIdLookup.BindUObject(this, &ThisClass::LookupBoundaryEdgeSelectionId);
	LineSides = BFSegmentSides::First;
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	// Half the thickness used for the mesh: a default of 20 gives lines of 10, and missing
	// tuneables give 0.
	LineThickness = (Tuneables != nullptr ? Tuneables->DefaultBoundaryThickness : 0.0f) * 0.5f;
}

uint16 ABFBoundaryDataActor::LookupBoundaryEdgeSelectionId(UBFPolyLineData* /*PolyLine*/, UBFNodeData* First, UBFNodeData* Second) const
{
	const UWorld* World = GetWorld();
	const ABFPlayerControllerV2* Controller = World != nullptr ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
	const UBFToolsManagerComponent* ToolsManager = Controller != nullptr ? Controller->ToolsManager.Get() : nullptr;
	const UBFSelectionData* Selection = ToolsManager != nullptr ? ToolsManager->SelectionData.Get() : nullptr;
	// The registry is reached through the first player controller's tools manager; a null anywhere
	// along that chain ends in id 0.
	if (Selection == nullptr || Selection->SelectionIdRegistry == nullptr)
	{
		return 0;
	}
	// The key uses the actor's own boundary polyline, not the one passed in, so the argument has
	// no influence on the id.
	return Selection->SelectionIdRegistry->FindId(FBFSelectionIdKey(GetLevelData(), First, Second, BoundaryPolyline.Get()));
}

void ABFBoundaryDataActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState)
{
	if (GetProjectFocusables().empty())
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return;
	}
	const bool bShown = bShownInFocusState && State.Layers.AnyVisible(GetVisibilityLayers());
	// Set before ShowContent, which returns null while the actor counts as hidden.
	bDataVizVisible = bShown;
	if (DynamicMeshComponent != nullptr)
	{
		DynamicMeshComponent->SetVisibility(bShown, /*bPropagateToChildren=*/true);
	}
	// The cast to void is needed because HideContent returns nothing and both branches of the
	// conditional must have the same type.
	bShown ? (void)ShowContent() : HideContent();

	const bool bFocused = FocusState == EBFFocusState::ImmediatelyFocused;
	const bool bPlan = State.CameraMode == static_cast<int32>(EBFCameraMode::Plan);
	const UBFLevelData* Level = GetLevelData();
	const float LevelHeight = Level != nullptr ? Level->GetLevelHeight() : 0.0f;
	ForEachPolyLineComponent([&](UBFPolyLineRenderComponent* Component) {
		if (Component == nullptr)
		{
			return;
		}
		if (bFocused)
		{
			Component->bUseUnfocusedLineSize = false;
			Component->bUseUnfocusedLineColor = false;
			if (bPlan)
			{
				LineSides = BFSegmentSides::First;
				// In plan view all four states get 0, which drops the depth-tested flag that setup
				// gave them.
				SetRenderFlags(Component, 0, 0);
			}
			else
			{
				// Outside plan view only unselected lines keep the depth-tested flag. The edges
				// also move to the plain level height, so on the last level of the example above
				// they go from 430 to 300.
				SetRenderFlags(Component, DepthTestedOnMatchedIds, 0);
				Component->bDefaultDrawPoints = true;
				LineSides = BFSegmentSides::Centre;
				Component->EdgeHeight = LevelHeight;
				Component->bEdgesAdaptiveThickness = true;
			}
			return;
		}
		// Losing focus brings back the sides, elevation and flags chosen in
		// SetupPolyLineComponent, undoing what the focused branches changed.
		Component->bUseUnfocusedLineSize = true;
		Component->bUseUnfocusedLineColor = true;
		Component->bDefaultDrawPoints = false;
		LineSides = BFSegmentSides::First;
		Component->EdgeHeight = LineElevation;
		Component->bEdgesAdaptiveThickness = true;
		SetRenderFlags(Component, DepthTestedOnMatchedIds, DepthTestedOnMatchedIds);
	});
}

IMPLEMENT_CLASS(ABFBoundaryDataActor, "/Script/Brackenfold")
{
	Class.Property("BoundaryPolyline", &ThisClass::BoundaryPolyline);
	Class.Property("LineElevation", &ThisClass::LineElevation);
}
