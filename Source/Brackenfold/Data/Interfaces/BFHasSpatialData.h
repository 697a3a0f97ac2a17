// IBFHasSpatialData: what the spatial cache indexes: an object's own plan geometry, the spatial
// objects below it and the transform that places it.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Object/Interface.h"

#include <vector>

struct FBFSpatialCacheResult;

class UBFHasSpatialData : public UInterface
{
	DECLARE_CLASS(UBFHasSpatialData, UInterface)
};

class IBFHasSpatialData
{
	DECLARE_INTERFACE(IBFHasSpatialData, UBFHasSpatialData)

public:
	// The answers of GetSpatialChildren.
	static constexpr uint8 HasSpatialChildren = 1;
	static constexpr uint8 NoSpatialChildren = 2;

	virtual bool GetSpatialGeometry(std::vector<FBFSpatialCacheResult>& OutGeometry) const
	{
		(void)OutGeometry;
		return true;
	}
	// NoSpatialChildren: the object keeps no list, and the spatial graph gathers its default
	// children (its inner objects, or with references followed the objects it references).
	virtual uint8 GetSpatialChildren(std::vector<IBFHasSpatialData*>& OutChildren, bool bFollowReferences) const
	{
		(void)OutChildren;
		(void)bFollowReferences;
		return NoSpatialChildren;
	}
	virtual bool GetSpatialTransform(FTransform& OutTransform) const
	{
		(void)OutTransform;
		return false;
	}
};
