/*
 * Rebuilds a spatial cache lazily: changes only set a mark, and GetSpatialCache does the work when
 * asked, so several changes in a row cost one rebuild.
 */
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialCacheHook.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSpatialCacheKeptScope.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCache.h"

void IBFHasSpatialCacheHook::BindHookEvents()
{
	UBFBaseDataObject* Object = Cast<UBFBaseDataObject>(CastDetail::ToObject(this));
	if (Object == nullptr)
	{
		return;
	}
	// Every binding the object holds on itself goes, so binding again leaves one marker.
	Object->OnChanged.RemoveAll(static_cast<const UObject*>(Object));
	// The hook is part of Object, so binding weakly to Object also covers the captured this.
	// Changes made while a kept scope is open leave the mark as it is.
	Object->OnChanged.AddWeakLambda(Object, [this](UBFBaseDataObject*) {
		if (!FBFSpatialCacheKeptScope::IsOpen())
		{
			MarkSpatialCacheForRebuild();
		}
	});
	if (Cast<IBFHasSpatialData>(Object) != nullptr)
	{
		MarkSpatialCacheForRebuild();
	}
}

IBFHasSpatialData* IBFHasSpatialCacheHook::GetHookedSpatialData() { return Cast<IBFHasSpatialData>(CastDetail::ToObject(this)); }

std::shared_ptr<FBFSpatialCache> IBFHasSpatialCacheHook::GetSpatialCache()
{
	// A missing cache is built even when no mark is set.
	if (bRebuildSpatialCache || !SpatialCache)
	{
		// A new cache is made instead of refreshing the old one, so callers still holding the old
		// pointer keep their contents.
		auto Cache = std::make_shared<FBFSpatialCache>(GetHookedSpatialData());
		Cache->Rebuild();
		SpatialCache = std::move(Cache);
		bRebuildSpatialCache = false;
	}
	return SpatialCache;
}

IMPLEMENT_CLASS(UBFHasSpatialCacheHook, "/Script/Brackenfold") {}
