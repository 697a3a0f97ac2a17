#include "Source/Brackenfold/Data/BFBuildingData.h"

#include "Platform/Core/Hash/Crc.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialCacheHook.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCache.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"

#include <vector>

void UBFBuildingData::UpdateGravityHash()
{
	if (IsStashed())
	{
		return;
	}
	IBFHasSpatialCacheHook* Hook = BFSpatialUtils::FindSpatialCacheHook(this);
	if (Hook == nullptr)
	{
		return;
	}
	// The ids a query of a rebuilt cache would give, in its order, without rebuilding it: the
	// elements are gathered afresh (a key plan whose edits do not reach the cache through bound
	// events would otherwise keep the hash of its old elements) and put in the order the cache's
	// tree would walk them. The kept cache is only marked, for its next reader to rebuild.
	Hook->MarkSpatialCacheForRebuild();
	const FBFSpatialGraph Graph = BFSpatialGraph::Build(Hook->GetHookedSpatialData(), -1, /*bFollowReferences=*/true);
	const std::vector<FBFSpatialCacheElement> Elements = FBFSpatialCache::GatherElements(Graph, /*bRaiseTopOfLevel=*/false);
	const uint64 Feeds = static_cast<uint64>(EBFPolylineAttributes::ContributesToGravityHash);
	// A key plan shared by several levels gives its elements once per level: each id counts once.
	TSet<FGuid> Seen;
	std::vector<FGuid> Ids;
	for (const int32 Index : FBFSpatialCache::WalkOrder(Elements))
	{
		const FBFSpatialCacheElement& Element = Elements[static_cast<std::size_t>(Index)];
		if ((Element.Attributes & Feeds) == 0)
		{
			continue;
		}
		bool bAlreadySeen = false;
		Seen.Add(Element.ObjectId, &bAlreadySeen);
		if (!bAlreadySeen)
		{
			Ids.push_back(Element.ObjectId);
		}
	}
	if (Ids.empty())
	{
		return;
	}
	// LastGravityResultsHash is the hash of the last gravity results, set by the run that made them.
	uint32 Hash = 0;
	for (const FGuid& Id : Ids)
	{
		// The CRC of the id's bytes, not the GUID hash: stored hashes depend on it.
		Hash = HashCombine(Hash, FCrc::MemCrc32(&Id, sizeof(FGuid)));
	}
	CurrentGravityHash = static_cast<int32>(Hash);
}
