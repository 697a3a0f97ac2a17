/*
 * Turns a delivered glTF or GLB asset from encoded text into a cached mesh and tells those who
 * asked for it. FulfillMeshAssetRequest has the data URL decoded, a background task parses the
 * bytes, and ImportParsedAsset, then back on the game thread, starts the mesh build, which ends in
 * StoreMesh. A null parser stands for an asset that could not be decoded or parsed. The
 * asynchronous steps hold the cache by weak pointer, so an import that outlasts it ends without
 * effect.
 */
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Tasks/Async.h"
#include "Plugins/glTFRuntime/glTFRuntimeParser.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCacheSetting.h"
#include "Source/Brackenfold/Utils/BFUtilsDataUrl.h"

#include <utility>
#include <vector>

bool UBFMeshAssetCache::RequestMesh(const FGuid& AssetId, FBFMeshRequestDelegate Callback, uint8 Mode)
{
	return FBFMeshAssetCacheSetting::RequestMesh(*this, AssetId, std::move(Callback), Mode);
}

void UBFMeshAssetCache::ReloadAssets()
{
	OnAssetReload.Broadcast("UBFMeshAssetCache::ReloadAssets::OnAssetReload");
}

void UBFMeshAssetCache::FulfillMeshAssetRequest(FBFLocalhubGltfAssetGet Message)
{
	const TWeakObjectPtr<UBFMeshAssetCache> WeakThis(this);
	// A message without an asset ID goes on under the zero GUID. RequestMesh refuses that GUID, so
	// it has filed no callback there.
	const FGuid AssetId = Message.AssetId != nullptr ? Message.AssetId->Id : FGuid();
	BFUtils::DecodeBase64DataUrlAsync(
		std::move(Message.EncodedAsset),
		[WeakThis, AssetId](std::optional<std::vector<uint8>> Bytes) {
			UBFMeshAssetCache* Cache = WeakThis.Get();
			if (Cache == nullptr)
			{
				return;
			}
			if (!Bytes)
			{
				Cache->ImportParsedAsset(AssetId, nullptr);
				return;
			}
			// Page data is parsed on a worker: a large model must not stall the frame.
			AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask, [WeakThis, AssetId, Bytes = std::move(*Bytes)] {
				std::shared_ptr<FglTFRuntimeParser> Parser = FglTFRuntimeParser::FromData(Bytes, FglTFRuntimeConfig());
				AsyncTask(ENamedThreads::GameThread, [WeakThis, AssetId, Parser = std::move(Parser)]() mutable {
					if (UBFMeshAssetCache* Cache = WeakThis.Get())
					{
						Cache->ImportParsedAsset(AssetId, std::move(Parser));
					}
				});
			});
		},
		ENamedThreads::AnyBackgroundThreadNormalTask);
}

void UBFMeshAssetCache::ImportParsedAsset(const FGuid& AssetId, std::shared_ptr<FglTFRuntimeParser> Parser)
{
	if (Parser == nullptr)
	{
		// Requesters hear which asset failed; nothing is cached, so the next request asks again.
		if (FBFPendingMeshRequest* Pending = PendingMeshRequests.Find(AssetId))
		{
			Pending->Broadcast("UBFMeshAssetCache::FulfillMeshAssetRequest::Delegate", nullptr, AssetId);
		}
		return;
	}
	FglTFRuntimeStaticMeshConfig MeshConfig;
	MeshConfig.Outer = this;
	MeshConfig.MaterialsConfig.bGeneratesMipMaps = true;
	const TWeakObjectPtr<UBFMeshAssetCache> WeakThis(this);
	Parser->LoadStaticMeshRecursiveAsync(
		"", {},
		[WeakThis, AssetId](UStaticMesh* Mesh) {
			if (UBFMeshAssetCache* Cache = WeakThis.Get())
			{
				Cache->StoreMesh(AssetId, Mesh);
			}
		},
		MeshConfig);
}

void UBFMeshAssetCache::StoreMesh(const FGuid& AssetId, UStaticMesh* Mesh)
{
	// Stored before the broadcast, so a callback that asks again with mode 0 is answered from the
	// map. A null mesh is stored too and counts as cached: mode 0 then gets null until a later
	// delivery replaces it, whereas a null parser leaves the map as it was.
	CachedMeshes.Add(AssetId, Mesh);
	if (FBFPendingMeshRequest* Pending = PendingMeshRequests.Find(AssetId))
	{
		Pending->Broadcast("UBFMeshAssetCache::FulfillMeshAssetRequest::Delegate", Mesh, AssetId);
	}
}

IMPLEMENT_CLASS(UBFMeshAssetCache, "/Script/Brackenfold")
{
	Class.Property("CachedMeshes", &ThisClass::CachedMeshes, CPF_NativeAccessSpecifierPrivate);
}
