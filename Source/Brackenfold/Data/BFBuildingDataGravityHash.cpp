#include "Source/Brackenfold/Data/BFBuildingData.h"

#include "Platform/Core/Hash/Crc.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"

#include <vector>

void UBFBuildingData::UpdateGravityHash()
{
	if (IsStashed())
	{
		return;
	}
	const uint64 Feeds = static_cast<uint64>(EBFPolylineAttributes::ContributesToGravityHash);
	// The cache is brought up to date first: a key plan whose edits do not reach it through bound
	// events would otherwise keep the hash of its old elements.
	const FBFSpatialCacheResultSet Results =
		BFSpatialUtils::MakeSpatialQueryContext(this, /*bTopOfLevel=*/false, /*bRebuild=*/true).WithAttributes(Feeds).Execute(this, -1);
	// A key plan shared by several levels gives its elements once per level: each id counts once.
	TSet<FGuid> Seen;
	std::vector<FGuid> Ids;
	for (const FBFSpatialCacheResult& Record : Results.Records)
	{
		bool bAlreadySeen = false;
		Seen.Add(Record.OwnerId, &bAlreadySeen);
		if (!bAlreadySeen)
		{
			Ids.push_back(Record.OwnerId);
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
