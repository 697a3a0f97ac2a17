// FBFSpatialCacheResult: one record of a spatial query or of a spatial object's own geometry: the
// nodes of a segment (start first) or of a chain, with the placement they were found under.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <vector>

class UBFBaseDataObject;
class UBFNodeData;

struct FBFSpatialCacheEntry
{
	// None when the node is not in the project.
	TWeakObjectPtr<UBFNodeData> Node;
	int32 Index = 0;
};

struct FBFSpatialCacheResult
{
	std::vector<FBFSpatialCacheEntry> Entries;
	uint64 Attributes = 0;
	int32 PlacementIndex = -1;
	FTransform Transform;
	float Height = 0.0f;
	// The object whose geometry the record is: set by the spatial objects that make records, and
	// by Execute from the element's owner id.
	TWeakObjectPtr<UBFBaseDataObject> Owner;
	FGuid OwnerId;
};
