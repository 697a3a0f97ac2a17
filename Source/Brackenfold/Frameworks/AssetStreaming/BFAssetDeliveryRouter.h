// FBFAssetDeliveryRouter: where an asset the page delivered ("gltfAssetGet") goes: the project's
// asset types send images to the image cache and models to the mesh cache; other and unknown
// assets are ignored.
#pragma once

#include "Platform/Core/CoreTypes.h"

class UBFImageAssetCache;
class UBFMeshAssetCache;
class UBFProjectData;
struct FBFLocalhubGltfAssetGet;

enum class EBFAssetDeliveryRoute : uint8
{
	Ignored,
	ImageCache,
	MeshCache,
};

struct FBFAssetDeliveryRouter
{
	static EBFAssetDeliveryRoute HandleAssetFulfillment(const UBFProjectData* Project, const FBFLocalhubGltfAssetGet& Message,
		UBFImageAssetCache* ImageCache, UBFMeshAssetCache* MeshCache);

	// After a garbage collection: drops the textures the project no longer uses. The meshes are not
	// reloaded here: the engine loop collects every frame, and a reload asks the page for every
	// shown model again.
	static void HandlePostGarbageCollect(const UBFProjectData* Project, UBFImageAssetCache* ImageCache);
};
