// ABFRepresentationManagerActor: shows the committed representations of the representation
// manager. When the manager is dirty, the visibility state changed or the product meshes are to be
// reloaded, it gathers every representation, sorts the entries into instance groups of streamed
// product meshes, lines, points and labels, drops what focus and layers hide, applies the installed
// style and keeps one streamed instanced mesh component per group, updated by id so the renderer
// hears only changes. Lines, points and labels are drawn every frame. The data owner hands it the
// manager, weakly, before the spawn finishes. It ticks in the last tick group, after everything
// that queues lines and points in the frame.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Source/Brackenfold/Actors/BFBaseDataActor.h"
#include "Source/Brackenfold/Actors/BFRepresentationOverlayRecords.h"
#include "Source/Brackenfold/Actors/BFRepresentationVisibilityFilter.h"
#include "Source/Brackenfold/Components/BFInstanceRenderGroup.h"
#include "Source/Brackenfold/Data/Structures/BFBaseRenderType.h"
#include "Source/Brackenfold/Data/Structures/BFInstancedRenderStreamableAssetType.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"

#include <memory>
#include <optional>
#include <vector>

class FBFRepresentationManager;
class UClass;
class UDynamicMeshComponent;
struct FBFCursorContext;
struct FBFRepresentationInstanceGroup;

class ABFRepresentationManagerActor : public ABFBaseDataActor
{
	DECLARE_CLASS(ABFRepresentationManagerActor, ABFBaseDataActor)

public:
	using FInstanceGroupMap = TMap<FBFInstancedRenderStreamableAssetType, FBFRepresentationInstanceGroup>;

	ABFRepresentationManagerActor();
	~ABFRepresentationManagerActor() override;

	void BeginPlay() override;
	void EndPlay(EEndPlayReason Reason) override;
	void Tick(float DeltaSeconds) override;

	// The manager is dirty, the visibility state differs from the one of the last comparison, or a
	// mesh reload is pending.
	bool ShouldRebuild();
	void HandleAssetReload() { bAssetReloadPending = true; }

	std::weak_ptr<FBFRepresentationManager> RepresentationManager;
	bool bAssetReloadPending = false;
	TMap<const UClass*, FBFRepresentationVisibilityFilter> VisibilityFilters;
	TMap<FBFInstancedRenderStreamableAssetType, FBFInstanceRenderGroup> InstancedStaticMeshMap;
	// Declared for dynamic-mesh groups; nothing fills it.
	TMap<FBFRenderProceduralKey, TObjectPtr<UDynamicMeshComponent>> DynamicMeshGroups;
	std::optional<FBFVisibilityState> LastVisibilityState;
	std::vector<FBFRepresentationLabel> Labels;
	std::vector<FBFRepresentationLineGroup> LineGroups;
	std::vector<FBFRepresentationPointGroup> PointGroups;

private:
	void Rebuild(FBFRepresentationManager& Manager, float DeltaSeconds);
	void DrawOverlay(const FBFCursorContext* CursorContext);
	// One streamed instanced mesh component per final group, fed through UpdateInstancesById; the
	// components of keys no group uses any more are destroyed.
	void UpdateInstanceComponents(const FInstanceGroupMap& FinalGroups, const FBFVisibilityState& State, double Time);
	UBFStreamedInstancedStaticMeshComponent* CreateInstanceComponent(const FBFInstancedRenderStreamableAssetType& Key);
};
