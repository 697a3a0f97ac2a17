// ABFAssetStructuralActor: shows a structural product's mesh asset, streamed by its GUID from the
// player controller's mesh asset cache into its mesh component, which is its root, under one
// visibility layer. Placed and configured by content; it attaches itself to the project on the
// first tick at which a project exists, and restyles its materials when the layer changes.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Framework/Components/StaticMeshComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"

class UStaticMesh;

class ABFAssetStructuralActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFAssetStructuralActor, ABFBaseDataVizActor)

public:
	ABFAssetStructuralActor();

	// Skips the data-visualisation base's start: the first tick's set-up makes the bindings.
	void BeginPlay() override;
	// Retries the set-up every tick until it succeeds; nothing afterwards.
	void Tick(float DeltaSeconds) override;
	// Shows or hides the mesh by the layer and, when shown, gives every mapped dynamic material the
	// permutation of the layer's draw-on-top answer.
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;

	// The actor shows an asset, no data object.
	UBFBaseDataObject* GetData() const override { return nullptr; }
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override { return {}; }

	bool IsSetUp() const { return bSetUpDone; }

protected:
	// Asks the mesh asset cache for AssetGuidToStream; the mesh goes into AssetMeshComponent.
	void StreamAsset();
	void HandleMeshStreamed(UStaticMesh* Mesh, const FGuid& AssetId);
	// False, changing nothing, while there is no project or no tools manager.
	bool TrySetUp();

	FGuid AssetGuidToStream;
	EBFVisibilityLayerName VisibilityLayer = EBFVisibilityLayerName::StructuralConnection;
	TObjectPtr<UStaticMeshComponent> AssetMeshComponent;

private:
	bool bSetUpDone = false;
};
