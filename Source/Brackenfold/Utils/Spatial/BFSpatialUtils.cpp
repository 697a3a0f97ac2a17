/*
 * Finds the object that owns the spatial cache for a given object and makes queries over that
 * cache. The search first climbs the outer chain, then, for project data only, looks among the
 * inners of each object on the same chain. MakeSpatialQueryContext builds on that search, so both
 * a missing hook and a null object lead to an empty query.
 */
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialCacheHook.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCache.h"

namespace BFSpatialUtils
{

	namespace
	{
		IBFHasSpatialCacheHook* AsHook(const UObject* Object)
		{
			return ImplementsSpatialCacheHook(Object) ? Cast<IBFHasSpatialCacheHook>(const_cast<UObject*>(Object)) : nullptr;
		}

		IBFHasSpatialCacheHook* FindAmongInners(const UObject* Outer)
		{
			IBFHasSpatialCacheHook* Found = nullptr;
			// Returning false stops the enumeration, so Found keeps the first hook instead of
			// being overwritten by the next inner.
			ForEachObjectWithOuterBreakable(Outer, [&Found](UObject* Inner) {
				Found = AsHook(Inner);
				return Found == nullptr;
			});
			return Found;
		}

		bool BelongsToProject(const UObject* Object)
		{
			const UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(const_cast<UObject*>(Object));
			return DataObject != nullptr && DataObject->GetProjectData(false) != nullptr;
		}
	} // namespace

	bool ImplementsSpatialCacheHook(const UObject* Object)
	{
		return Object != nullptr && Cast<IBFHasSpatialCacheHook>(const_cast<UObject*>(Object)) != nullptr;
	}

	IBFHasSpatialCacheHook* FindSpatialCacheHook(const UObject* Object)
	{
		for (const UObject* Outer = Object; Outer != nullptr; Outer = Outer->GetOuter())
		{
			if (IBFHasSpatialCacheHook* Hook = AsHook(Outer))
			{
				return Hook;
			}
		}
		if (!BelongsToProject(Object))
		{
			return nullptr;
		}
		// A second full climb, run only after the first found nothing: a hook on a distant outer
		// therefore wins over one among the object's own inners.
		for (const UObject* Outer = Object; Outer != nullptr; Outer = Outer->GetOuter())
		{
			if (IBFHasSpatialCacheHook* Hook = FindAmongInners(Outer))
			{
				return Hook;
			}
		}
		return nullptr;
	}

	bool HasSpatialCacheHook(const UObject* Object) { return FindSpatialCacheHook(Object) != nullptr; }

	FBFSpatialCacheQuery MakeSpatialQueryContext(const UObject* Object, bool bTopOfLevel, bool bRebuild)
	{
		IBFHasSpatialCacheHook* Hook = FindSpatialCacheHook(Object);
		if (Hook == nullptr)
		{
			return FBFSpatialCacheQuery();
		}
		if (bRebuild)
		{
			// Marked before the cache is fetched below; a later mark would come too late for this
			// query.
			Hook->MarkSpatialCacheForRebuild();
		}
		const std::shared_ptr<FBFSpatialCache> Cache = Hook->GetSpatialCache();
		return FBFSpatialCacheQuery(Cache->Graph, Object, bTopOfLevel ? Cache->TopOfLevelElements : Cache->Elements);
	}

} // namespace BFSpatialUtils
