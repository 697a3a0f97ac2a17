// UBFMeshAssetCache: the product meshes imported from the page's glTF and GLB assets, one per
// asset, handed to everybody who asked for the asset. Decoding and parsing run on workers, the
// mesh build in the import plug-in; the maps and every callback stay on the game thread.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFPendingMeshRequest.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubGltfAssetGet.h"

#include <memory>

class FglTFRuntimeParser;

class UBFMeshAssetCache : public UObject
{
	DECLARE_CLASS(UBFMeshAssetCache, UObject)

public:
	// Mode 0 answers from the cache, 1 asks the page again with reload, any other value asks again
	// without reload. False (and reported) for the zero GUID.
	bool RequestMesh(const FGuid& AssetId, FBFMeshRequestDelegate Callback, uint8 Mode);
	// Tells the listeners to ask for their meshes again; the cache itself keeps everything.
	void ReloadAssets();
	// Starts importing a delivered asset and returns at once. The requesters hear the mesh, or
	// null with the asset's GUID when it could not be imported.
	void FulfillMeshAssetRequest(FBFLocalhubGltfAssetGet Message);

	// The requests waiting for an asset; null when it was never asked for.
	const FBFPendingMeshRequest* FindPendingRequest(const FGuid& AssetId) const { return PendingMeshRequests.Find(AssetId); }
	FBFPendingMeshRequest& FindOrAddPendingRequest(const FGuid& AssetId) { return PendingMeshRequests.FindOrAdd(AssetId); }
	// The mesh of an imported asset (null for a failed import); none before the first delivery.
	const TObjectPtr<UStaticMesh>* FindCachedMesh(const FGuid& AssetId) const { return CachedMeshes.Find(AssetId); }

	TBFNamedEvent<> OnAssetReload;

private:
	void ImportParsedAsset(const FGuid& AssetId, std::shared_ptr<FglTFRuntimeParser> Parser);
	void StoreMesh(const FGuid& AssetId, UStaticMesh* Mesh);

	// Entries stay while the cache lives: every requester hears every later delivery.
	TMap<FGuid, FBFPendingMeshRequest> PendingMeshRequests;
	TMap<FGuid, TObjectPtr<UStaticMesh>> CachedMeshes;
};
