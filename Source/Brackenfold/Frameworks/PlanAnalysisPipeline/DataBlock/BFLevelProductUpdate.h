// FBFLevelProductUpdate: what one products run publishes to a level.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"

#include <vector>

struct FBFLevelProductUpdate
{
	// The level's merged instances.
	FBFProductInstancePool Instances;
	std::vector<FGuid> ChangedInstanceIds;
	TSet<FGuid> InstancesWithNewConnections;
	TSet<FGuid> InstancesWithLostConnections;
};
