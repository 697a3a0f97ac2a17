/*
 * Ties an actor to a data object of the project: it keeps keys of the owning design option,
 * building placement and level, and resolves them on each use. Visibility broadcasts look up the
 * deepest of these owners, take its focus state and pass both to the subclass's handler. Meshes
 * arrive through a callback, wait in PendingMesh and are then applied to the mesh component with
 * the current material. Polylines get one render component each, held in a map by object id.
 * Subclasses supply the data, the polyline, the segments and the visibility reaction.
 */
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Framework/Engine/Material.h"
#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshSelectionIds.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyle.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"

#include <algorithm>

namespace
{
	// Null for an invalid key, a missing project or an object the project does not find under that
	// GUID, so callers need only one null check.
	template <typename T> T* FindByKey(const UObject* WorldContext, const FBFDataObjectKey& Key)
	{
		if (!Key.IsValid())
		{
			return nullptr;
		}
		const UBFProjectData* Project = BFWorldAccess::GetProjectData(WorldContext);
		return Project != nullptr ? Project->FindObjectByGuid<T>(Key.GetGuid()) : nullptr;
	}
}

ABFBaseDataVizActor::ABFBaseDataVizActor()
{
	RootSceneComponent = CreateDefaultSubobject<USceneComponent>("RootSceneComponent");
	SetRootComponent(RootSceneComponent);
	DynamicMeshComponent = CreateDefaultSubobject<UDynamicMeshComponent>("DynamicMeshComponent");
	DynamicMeshComponent->SetupAttachment(RootSceneComponent);
}

// The mesh comes whole through ReceiveMesh, so the edit function is never called.
void ABFBaseDataVizActor::EditMesh(const std::function<void(FDynamicMesh3&)>& /*EditFunction*/) {}

void ABFBaseDataVizActor::RegenerateSourceMesh(FDynamicMesh3& /*OutMesh*/) {}

// The pending mesh goes in first, so whatever the base notifies finds the new mesh in the
// component.
void ABFBaseDataVizActor::NotifyMeshChanged()
{
	ApplyPendingMesh();
	Super::NotifyMeshChanged();
}

void ABFBaseDataVizActor::SetSelectionState(int32 NewSelectionState)
{
	if (NewSelectionState == SelectionState)
	{
		return;
	}
	if (DynamicMeshComponent != nullptr)
	{
		// The stencil value moves by the difference between the states, which keeps an offset set
		// elsewhere: at value 10, going from state 0 to 2 gives 12, and going back gives 10. The
		// clamp keeps it within eight bits.
		const int32 Shifted = DynamicMeshComponent->GetCustomDepthStencilValue() + (NewSelectionState - SelectionState);
		DynamicMeshComponent->SetCustomDepthStencilValue(std::clamp(Shifted, 0, 255));
	}
	SelectionState = NewSelectionState;
}

// Fatal here and in the three functions below: a concrete subclass must override each of them,
// since the base calls them itself. The returns only satisfy the signatures.
UBFBaseDataObject* ABFBaseDataVizActor::GetData() const
{
	LowLevelFatalError("Pure virtual not implemented (%s)", "ABFBaseDataVizActor::GetData");
	return nullptr;
}

UBFPolyLineData* ABFBaseDataVizActor::GetPolyLineFromData() const
{
	LowLevelFatalError("Pure virtual not implemented (%s)", "ABFBaseDataVizActor::GetPolyLineFromData");
	return nullptr;
}

std::vector<FBFSegmentGroup> ABFBaseDataVizActor::GetSegmentsFromData() const
{
	LowLevelFatalError("Pure virtual not implemented (%s)", "ABFBaseDataVizActor::GetSegmentsFromData");
	return {};
}

void ABFBaseDataVizActor::HandleVisibilityStateChangedInternal(
	const FBFVisibilityState& /*State*/, EBFFocusState /*FocusState*/, bool /*bShownInFocusState*/)
{
	LowLevelFatalError("Pure virtual not implemented (%s)", "BFBaseDataVizActor::HandleVisibilityStateChangedInternal");
}

std::vector<EBFVisibilityLayerName> ABFBaseDataVizActor::GetVisibilityLayers() const
{
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	// The lookup uses the actor's exact class, so a subclass needs its own entry. A class without
	// one yields a single Undefined, but an entry may hold an empty list, which is why callers
	// test for empty before front().
	const FBFLayerSet* Layers = Tuneables != nullptr ? Tuneables->ActorToVisibilityLayer.Find(GetClass()) : nullptr;
	if (Layers == nullptr)
	{
		return {EBFVisibilityLayerName::Undefined};
	}
	return Layers->Layers;
}

void ABFBaseDataVizActor::SetupPolyLineComponent(UBFPolyLineRenderComponent* Component)
{
	if (Component == nullptr)
	{
		return;
	}
	// Attached before it is registered, so the component enters the scene already placed at the
	// root.
	Component->AttachToComponent(GetRootComponent(), FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	Component->RegisterComponent();
	const FBFTheme* Theme = BFWorldAccess::GetTheme(this);
	if (Theme != nullptr && !Theme->VisibilityLayerToLineStyle.IsEmpty())
	{
		const std::vector<EBFVisibilityLayerName> Layers = GetVisibilityLayers();
		const FBFLineActorSettings* Style = Layers.empty() ? nullptr : Theme->VisibilityLayerToLineStyle.Find(Layers.front());
		// Without a theme, a layer or a style for the first layer, the component keeps its own
		// settings; drawing is still switched on below.
		if (Style != nullptr)
		{
			Component->Settings = *Style;
			Component->VerticalOffset = Style->LineVerticalOffset;
		}
	}
	Component->bDefaultDrawLines = true;
	Component->bDefaultDrawPoints = true;
}

void ABFBaseDataVizActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (DynamicMeshComponent != nullptr)
	{
		// Without the custom depth pass, the stencil value that SetSelectionState changes would
		// not be rendered.
		DynamicMeshComponent->SetRenderCustomDepth(true);
	}
}

void ABFBaseDataVizActor::BeginPlay()
{
	// The first mesh request comes before the first visibility evaluation.
	Super::BeginPlay();
	HandleVisibilityStateChanged();
	if (UBFDataOwner* Owner = BFWorldAccess::GetDataOwner(this))
	{
		// A replaced project calls for fresh bindings. The weak lambda lapses with the actor, so
		// EndPlay need not remove it.
		Owner->OnProjectDataChanged.AddWeakLambda(this, [this](UBFProjectData*, UBFProjectData*) { BindToVisibilityAndStyle(); });
	}
	BindToVisibilityAndStyle();
}

void ABFBaseDataVizActor::EndPlay(EEndPlayReason Reason)
{
	Super::EndPlay(Reason);
	// The manager may already be gone at shutdown, hence the pinned pointer. Only this binding is
	// removed by hand.
	if (const std::shared_ptr<FBFVisibilityManager> Manager = BFInitializedSingleton<FBFVisibilityManager>::Pin())
	{
		Manager->OnVisibilityPossiblyChanged.RemoveAll(this);
	}
}

// DisplayMap is a pointer to a member of the theme, so the caller chooses which of its maps is
// searched by model display mode. Without a match the previous Material stays. The new one is only
// stored here; ApplyPendingMesh puts it on the component together with the next new mesh.
void ABFBaseDataVizActor::ApplyStyleMaterial(FThemeMeshDisplayMap DisplayMap)
{
	const FBFTheme* Theme = BFWorldAccess::GetTheme(this);
	const FBFSelectionMeshDisplayData* Display = Theme != nullptr ? (Theme->*DisplayMap).Find(BFWorldAccess::GetModelDisplayMode(this)) : nullptr;
	if (Display == nullptr)
	{
		return;
	}
	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Display->SelectionMaterial.Get(), this);
	Material = Instance;
	BFStyle::SetMaterialParameters(*Display, Instance, EBFSelectionState::Unselected);
}

void ABFBaseDataVizActor::BindToVisibilityAndStyle()
{
	if (const std::shared_ptr<FBFVisibilityManager> Manager = BFInitializedSingleton<FBFVisibilityManager>::Pin())
	{
		// Removing first makes repeated calls harmless; otherwise every project change would add
		// another call per broadcast. RemoveAll drops all of this actor's bindings on the
		// delegate, so a subclass that adds its own here must add it again after each call.
		Manager->OnVisibilityPossiblyChanged.RemoveAll(this);
		Manager->OnVisibilityPossiblyChanged.AddUObject(this, &ThisClass::HandleVisibilityStateChanged);
	}
	if (UBFStyleManager* StyleManager = BFWorldAccess::GetStyleManager(this))
	{
		StyleManager->OnDarkModeChanged.RemoveAll(this);
		StyleManager->OnDarkModeChanged.AddWeakLambda(this, [this](bool) { RestylePolyLineComponents(); });
	}
}

// Keys are kept instead of pointers, so an object that is replaced under the same GUID is still
// found. They must be set before the first visibility evaluation, which reports a failed assertion
// when the design option cannot be found.
void ABFBaseDataVizActor::SetOwningDataKeys(
	const UBFBaseDataObject* DesignOption, const UBFBaseDataObject* BuildingPlacement, const UBFBaseDataObject* Level)
{
	DesignOptionKey = FBFDataObjectKey(DesignOption);
	BuildingPlacementKey = FBFDataObjectKey(BuildingPlacement);
	LevelKey = FBFDataObjectKey(Level);
}

bool ABFBaseDataVizActor::IsShownDataAlive() const
{
	const UBFBaseDataObject* Data = GetData();
	// IsValid also rejects an object already marked for destruction. When GetData returns null,
	// the three owner getters below return null even if their keys are set.
	return IsValid(Data);
}

UBFLevelData* ABFBaseDataVizActor::GetLevelData() const { return IsShownDataAlive() ? FindByKey<UBFLevelData>(this, LevelKey) : nullptr; }

UBFBuildingPlacementData* ABFBaseDataVizActor::GetBuildingPlacementData() const
{
	return IsShownDataAlive() ? FindByKey<UBFBuildingPlacementData>(this, BuildingPlacementKey) : nullptr;
}

UBFTopLevelDesignOptionData* ABFBaseDataVizActor::GetDesignOptionData() const
{
	return IsShownDataAlive() ? FindByKey<UBFTopLevelDesignOptionData>(this, DesignOptionKey) : nullptr;
}

UBFBuildingData* ABFBaseDataVizActor::GetBuildingData() const
{
	const UBFBuildingPlacementData* Placement = GetBuildingPlacementData();
	return Placement != nullptr ? Placement->BuildingDesign.Get() : nullptr;
}

// Ordered from the outermost owner to the innermost, which HandleVisibilityStateChanged relies on
// when it takes the last one. The keys are resolved directly rather than through the getters
// above, so an actor without a data object still gets its owners.
std::vector<UBFFocusableDataObject*> ABFBaseDataVizActor::GetProjectFocusables() const
{
	std::vector<UBFFocusableDataObject*> Focusables;
	if (UBFTopLevelDesignOptionData* Option = FindByKey<UBFTopLevelDesignOptionData>(this, DesignOptionKey))
	{
		Focusables.push_back(Option);
	}
	else
	{
		// A missing design option is reported, yet a placement or level that can be found is still
		// returned.
		BF_REPORT_FAILED_ASSERTION(
			"A data viz actor is trying to retrieve its focusables from the project but its root focusable does not exist.");
	}
	if (UBFBuildingPlacementData* Placement = FindByKey<UBFBuildingPlacementData>(this, BuildingPlacementKey))
	{
		Focusables.push_back(Placement);
	}
	if (UBFLevelData* Level = FindByKey<UBFLevelData>(this, LevelKey))
	{
		Focusables.push_back(Level);
	}
	return Focusables;
}

void ABFBaseDataVizActor::HandleVisibilityStateChanged()
{
	const std::vector<UBFFocusableDataObject*> Focusables = GetProjectFocusables();
	if (Focusables.empty())
	{
		return;
	}
	// The level if there is one, else the placement, else the design option.
	const UBFFocusableDataObject* Deepest = Focusables.back();
	if (!BFDataUtils::IsValidAndNotDeleted(Deepest))
	{
		return;
	}
	const std::shared_ptr<FBFVisibilityManager> Manager = BFInitializedSingleton<FBFVisibilityManager>::Pin();
	if (Manager == nullptr)
	{
		return;
	}
	const FBFVisibilityState State = FBFVisibilityManager::GetVisibilityState();
	const EBFFocusState FocusState = State.FocusChain.GetFocusState(Deepest);
	// The focus states are bits, so one mask holds all the states that count as visible; the last
	// argument is true when the current state is among them.
	HandleVisibilityStateChangedInternal(State, FocusState, (static_cast<uint8>(FocusState) & VisibleFocusStates) != 0);

	// Reset on each evaluation, so the flag falls back to false when the polyline, the placement
	// or the level is missing.
	bIsOnReferenceLevel = false;
	if (GetPolyLineFromData() != nullptr && BuildingPlacementKey.IsValid() && LevelKey.IsValid())
	{
		if (const UBFBuildingPlacementData* Placement = FindByKey<UBFBuildingPlacementData>(this, BuildingPlacementKey))
		{
			bIsOnReferenceLevel = std::any_of(Placement->ReferenceLevels.begin(), Placement->ReferenceLevels.end(),
				[this](const FBFDataObjectKey& Key) { return Key.GetHash() == LevelKey.GetHash(); });
		}
	}
}

void ABFBaseDataVizActor::SetDataVizVisibility(bool bVisible, bool bUpdateContent)
{
	// Stored before the content is updated, because ShowContent does nothing while this is false.
	bDataVizVisible = bVisible;
	if (DynamicMeshComponent != nullptr)
	{
		DynamicMeshComponent->SetVisibility(bVisible, /*bPropagateToChildren=*/false);
	}
	if (!bUpdateContent)
	{
		// Without a content update only the mesh component changes; existing polyline components
		// stay as they are.
		return;
	}
	if (bVisible)
	{
		ShowContent();
	}
	else
	{
		HideContent();
	}
}

UBFPolyLineRenderComponent* ABFBaseDataVizActor::ShowContent()
{
	if (GetData() == nullptr || !bDataVizVisible)
	{
		return nullptr;
	}
	UBFPolyLineData* PolyLine = GetPolyLineFromData();
	if (!IsValid(PolyLine))
	{
		return nullptr;
	}
	// Calling this again returns the component already made for the polyline, so there is at most
	// one per object id.
	if (const TObjectPtr<UBFPolyLineRenderComponent>* Existing = PolyLineComponents.Find(PolyLine->GetObjectId()))
	{
		return Existing->Get();
	}
	UBFPolyLineRenderComponent* Component = NewObject<UBFPolyLineRenderComponent>(this);
	Component->SetPolyLine(PolyLine);
	// The map entry is what later restyles and removes the component; one that is not in it would
	// be missed by HideContent.
	PolyLineComponents.Add(PolyLine->GetObjectId(), Component);
	SetupPolyLineComponent(Component);
	return Component;
}

void ABFBaseDataVizActor::HideContent()
{
	// The polylines are copied out first, because RemovePolyLineComponent erases from the map and
	// would invalidate a loop running over it.
	std::vector<const UBFPolyLineData*> PolyLines;
	for (const auto& [Id, Component] : PolyLineComponents)
	{
		PolyLines.push_back(Component != nullptr ? Component->GetPolyLine() : nullptr);
	}
	for (const UBFPolyLineData* PolyLine : PolyLines)
	{
		RemovePolyLineComponent(PolyLine);
	}
	// Components whose polyline went away have no id to be found by: they go too.
	for (const auto& [Id, Component] : PolyLineComponents)
	{
		if (Component != nullptr)
		{
			Component->DestroyComponent();
		}
	}
	PolyLineComponents.Empty();
}

void ABFBaseDataVizActor::RemovePolyLineComponent(const UBFPolyLineData* PolyLine)
{
	if (PolyLine == nullptr)
	{
		return;
	}
	const FGuid Id = PolyLine->GetObjectId();
	if (const TObjectPtr<UBFPolyLineRenderComponent>* Component = PolyLineComponents.Find(Id))
	{
		// An entry may hold a null component; it is removed all the same.
		if (*Component != nullptr)
		{
			(*Component)->DestroyComponent();
		}
		PolyLineComponents.Remove(Id);
	}
}

// The function may be handed null, and it must not add or remove polyline components while the
// loop runs.
void ABFBaseDataVizActor::ForEachPolyLineComponent(const std::function<void(UBFPolyLineRenderComponent*)>& Function) const
{
	for (const auto& [Id, Component] : PolyLineComponents)
	{
		Function(Component.Get());
	}
}

void ABFBaseDataVizActor::RestylePolyLineComponents()
{
	const FBFTheme* Theme = BFWorldAccess::GetTheme(this);
	const std::vector<EBFVisibilityLayerName> Layers = GetVisibilityLayers();
	const FBFLineActorSettings* Style =
		Theme != nullptr && !Layers.empty() ? Theme->VisibilityLayerToLineStyle.Find(Layers.front()) : nullptr;
	// Without a style the components keep the look they have.
	if (Style == nullptr)
	{
		return;
	}
	for (const auto& [Id, Component] : PolyLineComponents)
	{
		if (Component != nullptr)
		{
			Component->Settings = *Style;
		}
	}
}

ABFBaseDataVizActor::FMeshDelivery ABFBaseDataVizActor::MakeMeshCallback()
{
	FMeshDelivery Delivery;
	// The actor is bound weakly, so an outstanding mesh request does not extend its life.
	Delivery.Delegate.BindUObject(this, &ThisClass::ReceiveMesh);
	return Delivery;
}

void ABFBaseDataVizActor::ReceiveMesh(const std::shared_ptr<FBFMeshCacheResult>& Result)
{
	// A null result clears the pending mesh, and the component is then given an empty one.
	PendingMesh = Result != nullptr ? Result->Mesh : nullptr;
	NotifyMeshChanged();
}

bool ABFBaseDataVizActor::ApplyPendingMesh()
{
	if (DynamicMeshComponent == nullptr)
	{
		return true;
	}
	// AppliedMesh is a weak reference that only remembers which mesh was set last. Once that mesh
	// is freed the lock yields null, so a new mesh at the same address is not mistaken for it.
	const std::shared_ptr<FDynamicMesh3> Applied = AppliedMesh.lock();
	if (Applied != nullptr && Applied == PendingMesh)
	{
		return false;
	}
	// The conditional expression produces a copy, so the component never takes over the shared
	// mesh itself.
	DynamicMeshComponent->SetMesh(PendingMesh != nullptr ? *PendingMesh : FDynamicMesh3());
	AppliedMesh = PendingMesh;
	DynamicMeshComponent->SetMaterial(0, Material != nullptr ? Material.Get() : UMaterial::GetDefaultMaterial());
	return false;
}

EBFPolylineAttributes ABFBaseDataVizActor::GetPolyLineAttributes() const
{
	const UBFPolyLineData* PolyLine = GetPolyLineFromData();
	return PolyLine != nullptr ? PolyLine->GetAttributes() : EBFPolylineAttributes{};
}

uint16 ABFBaseDataVizActor::LookupEdgeSelectionId(UBFPolyLineData* PolyLine, UBFNodeData* First, UBFNodeData* Second) const
{
	// Ids are assigned under the level, or under the polyline itself when no level can be
	// resolved.
	const UBFBaseDataObject* Owner = GetLevelData();
	if (Owner == nullptr)
	{
		Owner = PolyLine;
	}
	if (Owner == nullptr || First == nullptr || Second == nullptr)
	{
		// Zero is returned when the owner or either node is missing, and no id is assigned.
		return 0;
	}
	std::optional<FGuid> NoMain;
	return BFMeshSelectionIds::GetOrAssignId(Owner, FBFSelectionIdKey(Owner, First->GetObjectId(), Second->GetObjectId(), NoMain));
}

void ABFBaseDataVizActor::BindEdgeSelectionIds(UBFPolyLineRenderComponent* Component)
{
	if (Component != nullptr)
	{
		Component->SelectionIdLookup.BindUObject(this, &ThisClass::LookupEdgeSelectionId);
	}
}

uint16 ABFBaseDataVizActor::GetHoverPriority(const UObject* Object) const
{
	const UBFDataOwner* Owner = BFWorldAccess::GetDataOwnerOrNull(this);
	const UBFSelectionData* Selection = Owner != nullptr ? Owner->GetSelectionData() : nullptr;
	if (Selection == nullptr || Object == nullptr)
	{
		return 0;
	}
	FBFSelectionKey Hovered;
	// Hover is tested before selection, so an object that is both hovered first and selected gets
	// 2, not 1.
	if (Selection->GetFirstHoveredKey(Hovered) && Hovered.MainObject.Get() == Object)
	{
		return 2;
	}
	for (const auto& [Key, Driver] : Selection->GetDriverStates())
	{
		// An object in state HoveredAndSelected that is not the first hovered one still counts as
		// selected and gets 1.
		const bool bSelected = Driver.State == EBFSelectionState::Selected || Driver.State == EBFSelectionState::HoveredAndSelected;
		if (bSelected && Key.MainObject.Get() == Object)
		{
			return 1;
		}
	}
	return 0;
}

uint16 ABFBaseDataVizActor::GetSegmentHoverPriority(UBFPolyLineData* PolyLine, UBFNodeData* /*First*/, UBFNodeData* /*Second*/) const
{
	// The nodes play no part, so every segment of a polyline has the same priority.
	return GetHoverPriority(PolyLine);
}

void ABFBaseDataVizActor::BindHoverPriority(UBFPolyLineRenderComponent* Component)
{
	if (Component != nullptr)
	{
		// This is the same delegate that BindEdgeSelectionIds sets, so a component answers with
		// either ids or priorities, whichever was bound last.
		Component->SelectionIdLookup.BindUObject(this, &ThisClass::GetSegmentHoverPriority);
	}
}

IMPLEMENT_CLASS(ABFBaseDataVizActor, "/Script/Brackenfold")
{
	// Marks the class as not to be spawned itself, in keeping with the fatal bodies above.
	Class.Flags(CLASS_Abstract);
	constexpr uint64 Visible = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	Class.Property("RootSceneComponent", &ThisClass::RootSceneComponent, Visible);
	Class.Property("DynamicMeshComponent", &ThisClass::DynamicMeshComponent, Visible);
	// Registered without edit flags: reflection knows the map and the components it refers to, but
	// editors do not show it.
	Class.Property("PolyLineComponents", &ThisClass::PolyLineComponents);
}
