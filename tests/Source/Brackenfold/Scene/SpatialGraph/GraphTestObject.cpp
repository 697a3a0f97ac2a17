/*
 * Feeds the spatial graph from plain fields a test sets: an optional child list, an optional
 * transform and chains of nodes that become geometry records.
 */
#include "GraphTestObject.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResult.h"

IMPLEMENT_CLASS(UBFGraphTestObject, "/Script/BrackenfoldTests")
{
	Class.Interface<IBFHasSpatialData>();
	Class.Interface<IBFDeleteableData>();
	Class.Property("References", &ThisClass::References);
}

uint8 UBFGraphTestObject::GetSpatialChildren(std::vector<IBFHasSpatialData*>& OutChildren, bool /*bFollowReferences*/) const
{
	// Only an unset list leaves the children to the default gather; a list that is set but empty
	// still reports HasSpatialChildren and adds nothing.
	if (!Listed)
	{
		return NoSpatialChildren;
	}
	OutChildren.insert(OutChildren.end(), Listed->begin(), Listed->end());
	return HasSpatialChildren;
}

bool UBFGraphTestObject::GetSpatialTransform(FTransform& OutTransform) const
{
	if (Transform)
	{
		OutTransform = *Transform;
	}
	return Transform.has_value();
}

bool UBFGraphTestObject::GetSpatialGeometry(std::vector<FBFSpatialCacheResult>& OutGeometry) const
{
	for (const FChain& Chain : Chains)
	{
		FBFSpatialCacheResult& Record = OutGeometry.emplace_back();
		// The cast is needed because this method is const while the record's owner is a non-const
		// object.
		Record.Owner = const_cast<UBFGraphTestObject*>(this);
		Record.OwnerId = GetObjectId();
		Record.Attributes = Chain.Attributes;
		for (int32 Index = 0; Index < static_cast<int32>(Chain.Nodes.size()); ++Index)
		{
			Record.Entries.push_back(FBFSpatialCacheEntry{Chain.Nodes[Index], Index});
		}
	}
	// True is returned even when there are no chains and nothing was appended.
	return true;
}
