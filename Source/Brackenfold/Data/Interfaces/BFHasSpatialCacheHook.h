// IBFHasSpatialCacheHook: keeps an object's spatial cache current: every change of the object marks
// the cache for a rebuild, which runs the next time the cache is asked for.
#pragma once

#include "Source/Brackenfold/Data/Interfaces/BFLifecycleEventHook.h"

#include <memory>

class FBFSpatialCache;
class UBFBaseDataObject;

class UBFHasSpatialCacheHook : public UBFLifecycleEventHook
{
	DECLARE_CLASS(UBFHasSpatialCacheHook, UBFLifecycleEventHook)
};

class IBFHasSpatialCacheHook : public IBFLifecycleEventHook
{
	DECLARE_INTERFACE(IBFHasSpatialCacheHook, UBFHasSpatialCacheHook)

public:
	// Binds one handler to the object's OnChanged, after removing every binding the object holds
	// on its own OnChanged.
	void BindHookEvents() override;
	IBFHasSpatialData* GetHookedSpatialData() override;

	void MarkSpatialCacheForRebuild() { bRebuildSpatialCache = true; }
	bool NeedsSpatialCacheRebuild() const { return bRebuildSpatialCache; }
	// The kept cache; a marked hook first replaces it by a new one, rebuilt, and clears the mark.
	std::shared_ptr<FBFSpatialCache> GetSpatialCache();

	std::shared_ptr<FBFSpatialCache> SpatialCache;

protected:
	bool bRebuildSpatialCache = false;
};
