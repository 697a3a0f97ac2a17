// ABFBaseDataVizActor: the base of every actor that shows one data object: its cached mesh in a
// dynamic mesh component, its polylines through polyline render components styled from the theme,
// its visibility by focus state and layer, and its selection state in the mesh's stencil value.
// The concrete classes supply what the pure operations answer.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Guid.h"
#include "Platform/Framework/Components/DynamicMeshComponent.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/GameFramework/DynamicMeshBaseActor.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFSegmentGroup.h"
#include "Source/Brackenfold/Enums/BFFocusState.h"
#include "Source/Brackenfold/Enums/BFModelDisplayMode.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCacheResult.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFNamedDelegate.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <functional>
#include <memory>
#include <vector>

class UBFBaseDataObject;
class UBFBuildingData;
class UBFBuildingPlacementData;
class UBFFocusableDataObject;
class UBFLevelData;
class UBFNodeData;
class UBFPolyLineData;
class UBFPolyLineRenderComponent;
class UBFTopLevelDesignOptionData;
struct FBFSelectionMeshDisplayData;
struct FBFTheme;
struct FBFVisibilityState;

class ABFBaseDataVizActor : public ADynamicMeshBaseActor
{
	DECLARE_CLASS(ABFBaseDataVizActor, ADynamicMeshBaseActor)

public:
	ABFBaseDataVizActor();

	// The mesh hooks of the base that this framework never uses stay empty.
	void EditMesh(const std::function<void(FDynamicMesh3&)>& EditFunction) override;
	void RebuildMesh() override {}
	void RegenerateSourceMesh(FDynamicMesh3& OutMesh) override;
	// Applies the pending mesh, then tells the mesh-modified listeners.
	void NotifyMeshChanged() override;

	// Shifts the stencil value by the change of state (clamped to 0..255) and keeps the state.
	virtual void SetSelectionState(int32 NewSelectionState);
	virtual UBFBaseDataObject* GetData() const;
	virtual UBFPolyLineData* GetPolyLineFromData() const;
	virtual std::vector<FBFSegmentGroup> GetSegmentsFromData() const;
	virtual void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState);
	// The tuneables' layers of the actor's class, else Undefined alone.
	virtual std::vector<EBFVisibilityLayerName> GetVisibilityLayers() const;
	// Attaches and registers the component, styles it from the theme and turns its lines and points on.
	virtual void SetupPolyLineComponent(UBFPolyLineRenderComponent* Component);

	void PostInitializeComponents() override;
	void BeginPlay() override;
	void EndPlay(EEndPlayReason Reason) override;

	// Keys of the owners; null objects give the zero key. Called before post-initialisation.
	void SetOwningDataKeys(
		const UBFBaseDataObject* DesignOption, const UBFBaseDataObject* BuildingPlacement, const UBFBaseDataObject* Level);
	// Null while the shown object is missing or dying, or the key does not resolve.
	UBFLevelData* GetLevelData() const;
	UBFBuildingPlacementData* GetBuildingPlacementData() const;
	UBFTopLevelDesignOptionData* GetDesignOptionData() const;
	UBFBuildingData* GetBuildingData() const;
	// The design option, building placement and level whose keys resolve, in that order.
	virtual std::vector<UBFFocusableDataObject*> GetProjectFocusables() const;
	bool IsOnReferenceLevel() const { return bIsOnReferenceLevel; }

	void HandleVisibilityStateChanged();
	void SetDataVizVisibility(bool bVisible, bool bUpdateContent);
	bool IsDataVizVisible() const { return bDataVizVisible; }
	// The component of the shown polyline, made on first use; null while hidden or without one.
	UBFPolyLineRenderComponent* ShowContent();
	void HideContent();
	void RemovePolyLineComponent(const UBFPolyLineData* PolyLine);
	void ForEachPolyLineComponent(const std::function<void(UBFPolyLineRenderComponent*)>& Function) const;
	void RestylePolyLineComponents();

	// The delivery of a mesh-cache request: dropped once the actor is gone.
	using FMeshDelivery = TBFNamedDelegate<void(const std::shared_ptr<FBFMeshCacheResult>&)>;
	FMeshDelivery MakeMeshCallback();
	void ReceiveMesh(const std::shared_ptr<FBFMeshCacheResult>& Result);
	// Copies the pending mesh into the component unless it is the mesh applied last. False unless
	// there is no component.
	bool ApplyPendingMesh();
	EBFPolylineAttributes GetPolyLineAttributes() const;
	// The selection id of the segment between two nodes, as the level's wall mesh carries it (the
	// polyline itself stands in for a missing level); 0 without both nodes.
	uint16 LookupEdgeSelectionId(UBFPolyLineData* PolyLine, UBFNodeData* First, UBFNodeData* Second) const;
	// Lets the component's drawn segments carry those selection ids, for as long as this actor lives.
	void BindEdgeSelectionIds(UBFPolyLineRenderComponent* Component);
	// 2 when the first hovered driver key has the object as its main object, else 1 when a
	// selected (or hovered and selected) driver key has, else 0.
	uint16 GetHoverPriority(const UObject* Object) const;
	// The polyline's hover priority for every one of its segments.
	uint16 GetSegmentHoverPriority(UBFPolyLineData* PolyLine, UBFNodeData* First, UBFNodeData* Second) const;
	// Lets the component's lines carry the polyline's hover priority, for as long as this actor lives.
	void BindHoverPriority(UBFPolyLineRenderComponent* Component);

	int32 GetSelectionState() const { return SelectionState; }

	TObjectPtr<USceneComponent> RootSceneComponent;
	TObjectPtr<UDynamicMeshComponent> DynamicMeshComponent;
	TMap<FGuid, TObjectPtr<UBFPolyLineRenderComponent>> PolyLineComponents;

protected:
	using FThemeMeshDisplayMap = TMap<EBFModelDisplayMode, FBFSelectionMeshDisplayData> FBFTheme::*;
	// The material of the theme's entry (in the given map) for the current display mode, as a
	// dynamic instance styled Unselected; without an entry the material stays as it is.
	void ApplyStyleMaterial(FThemeMeshDisplayMap DisplayMap);
	void BindToVisibilityAndStyle();
	bool IsShownDataAlive() const;

	bool bIsOnReferenceLevel = false;
	// The focus states of the owning focusable in which the actor is shown.
	uint8 VisibleFocusStates = 0;
	bool bDataVizVisible = true;
	int32 SelectionState = 0;
	FBFDataObjectKey LevelKey;
	FBFDataObjectKey BuildingPlacementKey;
	FBFDataObjectKey DesignOptionKey;
	std::shared_ptr<FDynamicMesh3> PendingMesh;
	std::weak_ptr<FDynamicMesh3> AppliedMesh;
};
