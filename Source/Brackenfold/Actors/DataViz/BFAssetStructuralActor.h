// ABFAssetStructuralActor: shows a structural product's mesh asset, streamed by its GUID from the
// player controller's mesh asset cache into its mesh component, which is its root.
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

protected:
	// Asks the mesh asset cache for AssetGuidToStream; the mesh goes into AssetMeshComponent.
	void StreamAsset();
	void HandleMeshStreamed(UStaticMesh* Mesh, const FGuid& AssetId);

	FGuid AssetGuidToStream;
	EBFVisibilityLayerName VisibilityLayer = EBFVisibilityLayerName::StructuralConnection;
	TObjectPtr<UStaticMeshComponent> AssetMeshComponent;
};
