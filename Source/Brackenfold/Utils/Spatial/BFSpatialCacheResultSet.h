// FBFSpatialCacheResultSet: the records a spatial query executes to, and the helpers that filter
// them and gather their node coordinates.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/FunctionRef.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResult.h"

#include <memory>
#include <optional>
#include <vector>

class UBFNodeData;
struct FBFSpatialGraph;

struct FBFSpatialCacheResultSet
{
	std::vector<FBFSpatialCacheResult> Records;
	// The graph of the cache the records came from (owner chains), when made by a query.
	std::shared_ptr<const FBFSpatialGraph> Source;

	int32 Num() const { return static_cast<int32>(Records.size()); }
	bool IsEmpty() const { return Records.empty(); }
	int32 CountEntries() const;

	// Keeps, in order, the records whose attributes share a bit with the include mask (a mask
	// whose low 32 bits are all set includes every record), none with the exclude mask, and
	// that hold at least one entry.
	void FilterByAttributes(uint64 IncludeMask, uint64 ExcludeMask);
	void SetPlacement(int32 PlacementIndex, const FTransform& Transform);

	struct FCollectOptions
	{
		// Records to read; -1 for all.
		int32 RecordLimit = -1;
		bool bReserve = false;
	};
	// Appends the entries' node coordinates in record and entry order, skipping a node equal to
	// the one just appended and dropping the last when it equals the first (a closed chain gives
	// its corners once). False when there are no records.
	bool CollectNodeCoords(std::vector<FVector2D>& OutCoords, const FCollectOptions& Options) const;
	bool CollectNodeCoords(std::vector<FVector2D>& OutCoords) const { return CollectNodeCoords(OutCoords, FCollectOptions()); }
	// The record nearest to the point, each record taken as the segment from its first entry's node
	// to its last's. Among records equally near, those that start or end at the nearest point found
	// first are compared one unit along themselves from that point (the line leaving the shared end
	// towards the point wins); else, and on further ties, the first. Unset for an empty set.
	std::optional<FBFSpatialCacheResult> FindClosestToPoint(const FVector2D& Point) const;
	// The same with the record's ends given by EndPoints (false: the record is passed over); false
	// when no record was taken.
	bool FindClosestRecord(const FVector2D& Point, FBFSpatialCacheResult& OutRecord,
		TFunctionRef<bool(const FBFSpatialCacheResult& Record, FVector2D& OutStart, FVector2D& OutEnd)> EndPoints) const;

	// The nodes under the same rules (entries whose node is gone are passed over).
	bool CollectNodes(std::vector<const UBFNodeData*>& OutNodes, int32 RecordLimit = -1) const;
};
